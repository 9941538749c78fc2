#include <ostream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace {

/// Prints the usual table, then one "name value unit" line for each figure.
///
/// A benchmark's figure is its CPU time, or its wall time if it asks for real time. A counter named
/// "name unit" is a figure of its own.
class FigureReporter final : public benchmark::ConsoleReporter {
public:
    FigureReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) {
                failed = true;
                continue;
            }
            const double time =
                run.run_name.time_type.empty() ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
            Add(run.run_name.function_name, time, benchmark::GetTimeUnitString(run.time_unit));
            for (const auto& [label, counter] : run.counters) {
                const std::size_t space = label.find(' ');
                Add(label.substr(0, space), counter.value,
                    space == std::string::npos ? "count" : label.substr(space + 1));
            }
        }
    }

    void Finalize() override { GetOutputStream() << '\n' << _figures; }

    bool failed = false;

private:
    void Add(const std::string& name, double value, const std::string& unit) {
        _figures += fmt::format("{} {:.{}f} {}\n", name, value, value < 100 ? 2 : 0, unit);
    }

    std::string _figures;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.failed ? 1 : 0;
}
