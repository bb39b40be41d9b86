#pragma once
// The main of a benchmark program whose goals are ratios: runs the registered
// benchmarks with the usual table, then prints each subject's time per
// iteration over its baseline's, both measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace bench {

struct Ratio {
  std::string subject;
  std::string baseline;
  // How many times the baseline's work the subject does (objects, elements):
  // the ratio compares the cost per unit of work.
  double subjectWork = 1.0;
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // Seconds per iteration, whatever unit the table shows.
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && run.iterations > 0)
        seconds_[run.run_name.function_name] = run.real_accumulated_time / static_cast<double>(run.iterations);
  }

  void print(const std::vector<Ratio>& ratios) const {
    std::printf("\nratios (same run):\n");
    for (const Ratio& r : ratios) {
      auto subject = seconds_.find(r.subject);
      auto baseline = seconds_.find(r.baseline);
      if (subject == seconds_.end() || baseline == seconds_.end() || baseline->second <= 0.0) continue;
      std::printf("  %-32s / %-24s %8.2f\n", r.subject.c_str(), r.baseline.c_str(),
                  subject->second / r.subjectWork / baseline->second);
    }
  }

 private:
  std::map<std::string, double> seconds_;
};

inline int runWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios) {
  engine::Log::setConsoleOutput(false);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.print(ratios);
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
