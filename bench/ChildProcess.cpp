// SPDX-License-Identifier: MIT
#include "ChildProcess.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

namespace qv::bench {

int RunChild(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
             const std::string& input, double* cpuSeconds) {
  // In the child (fork returned 0) the environment, arguments and standard streams are set up
  // before exec; the parent skips to the wait.
  const pid_t child = fork();
  if (child == 0) {
    // The child's copy of the caller's vectors stays alive until execv replaces the image, so the
    // pointers that putenv keeps stay valid.
    for (const auto& assignment : environment) putenv(const_cast<char*>(assignment.c_str()));
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const int in = open(input.empty() ? "/dev/null" : input.c_str(), O_RDONLY);
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(in, STDIN_FILENO);
    dup2(devNull, STDOUT_FILENO);
    dup2(devNull, STDERR_FILENO);
    // execv takes a path and does no PATH search or shell parsing; 127 is reached only if exec
    // returns.
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  // wait4 blocks until the child ends and fills `usage`. A failed fork or wait gives -1 and adds
  // no time.
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return -1;
  if (cpuSeconds) {
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    *cpuSeconds += seconds(usage.ru_utime) + seconds(usage.ru_stime);
  }
  // A child killed by a signal also gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

double ThreadCpuSeconds() {
  timespec now{};
  // This clock counts only the calling thread, not the process.
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace qv::bench
