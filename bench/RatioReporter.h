#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Console output plus, at the end, each named pair of runs as a ratio measured in the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // ratio of run `subject` over run `baseline`, printed with a label
    void AddRatio(std::string label, std::string subject, std::string baseline) {
        ratios_.push_back({std::move(label), std::move(subject), std::move(baseline)});
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                seconds_[r.benchmark_name()] =
                    r.real_accumulated_time / static_cast<double>(r.iterations);
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& r : ratios_) {
            auto s = seconds_.find(r.subject), b = seconds_.find(r.baseline);
            if (s == seconds_.end() || b == seconds_.end() || b->second <= 0) continue;
            std::printf("%s: %.2fx (%s %.1f us vs %s %.1f us)\n", r.label.c_str(),
                        s->second / b->second, r.subject.c_str(), s->second * 1e6,
                        r.baseline.c_str(), b->second * 1e6);
        }
    }

private:
    struct Ratio {
        std::string label, subject, baseline;
    };
    std::vector<Ratio> ratios_;
    std::map<std::string, double> seconds_;
};
