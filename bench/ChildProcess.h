// SPDX-License-Identifier: MIT
#pragma once
// Running a program as a child process, the way a user starts it: no shell,
// its output thrown away.

#include <string>
#include <vector>

namespace qv::bench {

// Runs argv[0] with `argv`, the `environment` assignments added to this
// process's own, stdin from `input` (a file; /dev/null when empty). Returns
// its exit status, or -1 when it did not exit normally; adds the processor
// time it used (user and system, all its threads) to `cpuSeconds` when given.
int RunChild(const std::vector<std::string>& argv, const std::vector<std::string>& environment = {},
             const std::string& input = {}, double* cpuSeconds = nullptr);

// The processor time this thread has used so far.
double ThreadCpuSeconds();

}  // namespace qv::bench
