#include <cstdlib>

#include "engine/scene/Scenes.h"
#include "playtest/Console.h"
#include "playtest/ContentCheck.h"

namespace minnow {
namespace {

bool Watch(const Options& options) {
    Console console(options);
    console.PowerOn();
    if (!options.scene.empty()) {
        console.world().scenes().LoadNow(options.scene);
    }
    while (console.seconds() < options.goalCount) {
        console.Step();
    }
    console.Photograph("end");
    return console.errors() == 0;
}

}  // namespace
}  // namespace minnow

int main(int argc, char** argv) {
    using namespace minnow;
    Options options;
    try {
        options = Options::Parse({argv + 1, argv + argc});
    } catch (const std::invalid_argument& mistake) {
        fmt::print(stderr, "{}\n\n{}", mistake.what(), Options::kUsage);
        return 2;
    }
    try {
        return (options.check ? CheckContent(options) : Watch(options)) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}
