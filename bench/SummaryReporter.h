// SPDX-License-Identifier: MIT
#pragma once
// Collects the median of every benchmark and prints one table at the end:
// each case beside its floor and its SQLite reference, the two ratios, and
// whether its target is met. Progress goes to stderr while the suite runs.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace qv::bench {

class SummaryReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  struct Result {
    double micros = 0;
    double hits = -1;
    double megabytes = -1;
    std::string error;
  };
  void PrintRow(const std::string& name);

  std::map<std::string, Result> results_;
};

}  // namespace qv::bench
