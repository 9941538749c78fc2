#include "playtest/ContentCheck.h"

#include <set>

#include "app/GameRegistry.h"
#include "engine/content/Assets.h"
#include "engine/scene/Scenes.h"
#include "playtest/Console.h"

namespace minnow {
namespace {

constexpr std::string_view kScenes = "scenes/";

/// Gives the scenes that loaded.
std::vector<std::string> LoadEverything(Host& host, std::set<std::string>& errors) {
    World world(host, GameRegistry(), 0);
    std::vector<std::string> scenes;
    for (const std::string& name : world.assets().List("")) {
        try {
            if (name.starts_with(kScenes)) {
                world.assets().LoadTemplate(name);
                scenes.push_back(name.substr(kScenes.size()));
            } else if (name.starts_with("templates/")) {
                world.assets().LoadTemplate(name);
            } else {
                world.assets().LoadData(name);
            }
        } catch (const ContentError& failure) {
            errors.insert(failure.errors().begin(), failure.errors().end());
        }
    }
    return scenes;
}

}  // namespace

bool CheckContent(const Options& options) {
    Console console(options);
    std::set<std::string> errors;
    for (const std::string& scene : LoadEverything(console.host, errors)) {
        const int errorsBefore = console.errors();
        try {
            console.PowerOn();
            console.world().scenes().LoadNow(scene);
            for (int frame = 0; frame < options.fps; ++frame) {
                console.Step();
            }
        } catch (const ContentError& failure) {
            errors.insert(failure.errors().begin(), failure.errors().end());
        }
        if (console.errors() > errorsBefore) {
            errors.insert(fmt::format("scenes/{}.yaml:1: logged errors as it started", scene));
        }
    }
    for (const std::string& error : errors) {
        fmt::print("{}\n", error);
    }
    fmt::print("{} errors\n", errors.size());
    return errors.empty();
}

}  // namespace minnow
