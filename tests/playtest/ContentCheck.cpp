/*
 * Checks content in two passes that add to one set of errors. Load reads the chosen assets in a
 * world that is never started, and returns the names that can be run. Start then powers the
 * console on afresh for each of them, goes to the scene, or to a test bed built around the
 * template, and plays about a second. The set sorts the errors and drops repeats before they are
 * printed.
 */
#include "playtest/ContentCheck.h"

#include <set>

#include "app/GameRegistry.h"
#include "core/modules/IModule.h"
#include "engine/content/Assets.h"
#include "engine/inject/Installer.h"
#include "engine/ui/RectTransform.h"
#include "playtest/Console.h"

namespace minnow {
namespace {

constexpr std::string_view kScenes = "scenes/";
constexpr std::string_view kTemplates = "templates/";
constexpr const char* kTestBed = "test_bed";

using Errors = std::set<std::string>;

/// A piece of the interface, or one of the things that a scene has only once, starts with its own scenes.
bool CanStandAlone(const Object& root) {
    return !root.GetComponent<RectTransform>() && !root.GetComponentInChildren<ISceneModule>(true) &&
           !root.GetComponentInChildren<Installer>(true);
}

/// Gives the scenes and templates that loaded and can be started.
std::vector<std::string> Load(Host& host, const std::vector<std::string>& chosen, Errors& errors) {
    World world(host, GameRegistry(), 0);
    std::vector<std::string> loaded;
    for (const std::string& name : world.assets().List("")) {
        if (!chosen.empty() && std::ranges::find(chosen, name) == chosen.end()) {
            continue;
        }
        // Caught for each asset, so that one broken file does not hide the errors of the next.
        try {
            if (name.starts_with(kScenes) || name.starts_with(kTemplates)) {
                // LoadTemplate has to stay on the left: scenes are kept whatever CanStandAlone
                // says, but with the operands swapped they would no longer be loaded here.
                if (CanStandAlone(world.assets().LoadTemplate(name)) || name.starts_with(kScenes)) {
                    loaded.push_back(name);
                }
            } else {
                world.assets().LoadData(name);
            }
        } catch (const ContentError& failure) {
            errors.insert(failure.errors().begin(), failure.errors().end());
        }
    }
    return loaded;
}

/// Adds a scene that places the template beside the player, and gives its name.
std::string BuildTestBed(Assets& assets, const std::string& name) {
    // Doubled braces come out of fmt as single ones; only the lone pair after "extends:" takes the
    // template's name.
    assets.AddText(fmt::format("{}{}", kScenes, kTestBed), fmt::format(R"(
extends: templates/levels/arena
children:
  Grid: {{position: [0, 1, 0], components: {{NavigationGrid: {{size: [40, 40]}}}}}}
  FishPopup: {{extends: templates/tutorial/fish_popup}}
  Hud: {{children: {{NewFishes: {{extends: templates/tutorial/fish_info}}}}}}
  Subject: {{extends: {}, position: [0, 1, 3]}}
)",
                                                                       name));
    return kTestBed;
}

void Start(Console& console, const std::string& name, Errors& errors) {
    // The console counts errors over all its runs, so only the difference belongs to this asset.
    const int errorsBefore = console.errors();
    try {
        console.PowerOn();
        console.SkipTo(name.starts_with(kScenes) ? name.substr(kScenes.size())
                                                 : BuildTestBed(console.world().assets(), name));
        for (const double end = console.seconds() + 1; console.seconds() < end;) {
            console.Step();
        }
        // Plain steps have no renderer, so one composed step brings out errors in building meshes
        // and pictures.
        console.StepAndCompose();
    } catch (const ContentError& failure) {
        errors.insert(failure.errors().begin(), failure.errors().end());
    }
    if (console.errors() > errorsBefore) {
        errors.insert(fmt::format("{}.yaml:1: logged errors as it started", name));
    }
}

}  // namespace

bool CheckContent(const Options& options) {
    Console console(options);
    Errors errors;
    for (const std::string& name : Load(console.host, options.assets, errors)) {
        Start(console, name, errors);
    }
    for (const std::string& error : errors) {
        fmt::print("{}\n", error);
    }
    fmt::print("{} errors\n", errors.size());
    return errors.empty();
}

}  // namespace minnow
