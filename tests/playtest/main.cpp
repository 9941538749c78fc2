/*
 * Turns the command line into one of three runs and the run's outcome into the exit code, with 2
 * kept for a command line that can't be parsed.
 */
#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>

#include "playtest/ContentCheck.h"
#include "playtest/LevelTour.h"
#include "playtest/Playtest.h"

namespace minnow {
namespace {

bool Play(const Options& options) {
    const Report report = RunPlaytest(options);
    // Printed before the verdict is returned, so that a run that failed still leaves its report.
    fmt::print("{}\n", report.ToJson());
    return report.passed();
}

}  // namespace
}  // namespace minnow

int main(int argc, char** argv) {
    using namespace minnow;
    // A line that was printed must outlive a kill or a crash.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Options options;
    try {
        options = Options::Parse({argv + 1, argv + argc});
    } catch (const std::invalid_argument& mistake) {
        fmt::print(stderr, "{}\n\n{}", mistake.what(), Options::kUsage);
        return 2;
    }
    try {
        // `check` wins over `loads`. The three functions must share one signature for this to
        // yield a single pointer.
        const auto run = options.check ? CheckContent : options.loads > 0 ? TourLevels : Play;
        return run(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}
