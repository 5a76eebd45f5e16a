// SPDX-License-Identifier: MIT
#pragma once
// Running qorvanta-cli, as a process or in this one, and the fixture files it
// reads.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/data/ClassTable.h"
#include "core/data/DrugTable.h"
#include "support/UserDataVariable.h"

namespace qv::test {

struct CliResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs qorvanta-cli (or a copy of it) with `arguments` passed as raw bytes
// (no shell, no conversion; on Windows as UTF-16), stdin empty.
// kUserDataVariable names a folder that does not exist, so that a per-user
// database of whoever runs the tests is not read, unless `environment` sets it.
using Environment = std::vector<std::pair<std::string, std::string>>;
CliResult RunCli(const std::vector<std::string>& arguments, const std::filesystem::path& program = QORVANTA_CLI,
                 const Environment& environment = {});
// The same with stdout going to `stdoutFile` (a device such as /dev/full),
// which `out` of the result then does not hold.
CliResult RunCliWritingTo(const std::vector<std::string>& arguments, const std::filesystem::path& stdoutFile);
// The same with `input` on stdin.
CliResult RunCliWithInput(const std::vector<std::string>& arguments, const std::string& input,
                          const std::filesystem::path& program = QORVANTA_CLI, const Environment& environment = {});

// The environment RunCli gives qorvanta-cli: this process's, with the
// variables of `environment` (and kUserDataVariable) in place.
std::vector<std::string> CliEnvironment(const Environment& environment = {});

// Runs the function main of qorvanta-cli calls, in this process, with
// `arguments` taken as UTF-8 (main refuses any other before that call) and
// stdout and stderr captured; kUserDataVariable as RunCli sets it for the length
// of the call. The data folder beside the program is the one beside the test
// program. No process to start: the way to run the rules many times over.
CliResult RunCliInProcess(const std::vector<std::string>& arguments);

// A path as UTF-8, as the program takes it as an argument and prints it
// (path::string() is the ANSI code page on Windows, which has no Arabic).
std::string Utf8Path(const std::filesystem::path& path);

// Lines of a text, without their "\n".
std::vector<std::string> Lines(const std::string& text);

// The sample database (data/sample) as `qorvanta-cli import` writes it
// without --sample, imported by the build; tests read it and never write it.
const std::filesystem::path& SampleDataFolder();
std::filesystem::path SampleCsv(const std::string& name);

// Both data files of a folder, read with the core loaders.
DrugTable LoadDrugs(const std::filesystem::path& folder);
ClassTable LoadClasses(const std::filesystem::path& folder);

// Writes a fixture table (and an empty or given class list) as a data folder.
void SaveDataFolder(const std::filesystem::path& folder, const DrugTable& drugs, const ClassTable& classes = {});

}  // namespace qv::test
