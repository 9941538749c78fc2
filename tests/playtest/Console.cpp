#include "playtest/Console.h"

#include "app/GameRegistry.h"
#include "core/scenes/LoadingScreen.h"
#include "engine/graphics/Graphics.h"
#include "engine/host/Frame.h"
#include "engine/scene/Scenes.h"
#include "flow/levels/progress/LevelManager.h"

namespace minnow {
namespace {

constexpr int kErrorsShown = 40;

/// Has the level manager select the level whose scene this is, as the menu would have before loading it, so
/// that a win there counts for that level and not for the one that the saves have reached. The level that
/// the saves have reached comes first, as it may share its scene with another.
void SelectLevelOf(const std::string& scene) {
    const Ref<LevelManager> levels = LevelManager::instance();
    if (!levels) {
        return;
    }
    std::vector<Ref<LevelConfig>> candidates{levels->GetCurrentLevelConfig()};
    for (const auto& configs : {levels->mainLevelConfigs(), levels->loopLevelConfigs()}) {
        candidates.insert(candidates.end(), configs.begin(), configs.end());
    }
    for (const Ref<LevelConfig>& level : candidates) {
        if (level && level->sceneConfig->sceneName == scene) {
            levels->SelectLevel(level);
            return;
        }
    }
}

class BlindRenderer final : public Renderer {
public:
    void Draw(const Frame&) override {}
};

}  // namespace

Console::Console(const Options& options)
    : _frameTime(1.0f / static_cast<float>(options.fps)),
      _seed(options.seed),
      _shotFolder(options.shots),
      _listener([this](LogLevel level, std::string_view line) {
          if (level == LogLevel::Error && ++_errors <= kErrorsShown) {
              fmt::print("{:.1f} s: error: {}\n", _seconds, line);
          }
      }),
      _font(ResourceFolder() / kGameFontFile) {
    host.devices.typesetter = &_font;
    host.Resize(options.size);
    if (!options.saves.empty()) {
        host.dataFolder = options.saves;
    }
    if (!options.content.empty()) {
        host.contentFolder = options.content;
    }
    if (!_shotFolder.empty()) {
        create_directories(_shotFolder);
        _renderer.emplace(host.contentFolder);
    }
}

void Console::PowerOn() {
    _world.emplace(host, GameRegistry(), _seed++).Start();
}

void Console::SkipTo(const std::string& scene) {
    SelectLevelOf(scene);
    _world->scenes().LoadNow(scene);
    if (const Ref<LoadingScreen> cover =
            _world->scenes().keptStage().GetComponentInChildren<LoadingScreen>()) {
        cover->Hide(false);
    }
}

void Console::PowerOff() {
    _world->Quit();
    _world.reset();
}

void Console::Step() {
    host.PassTime(_frameTime);
    _seconds += _frameTime;
    if (_watcher) {
        Graphics::current().setNamingDrawers(true);
        host.devices.renderer = _watcher;
    }
    _world->RunFrame(_frameTime);
    host.devices.renderer = nullptr;
}

void Console::StepAndCompose() {
    BlindRenderer renderer;
    host.devices.renderer = &renderer;
    Step();
    host.devices.renderer = nullptr;
}

void Console::Photograph(const std::string& name) {
    if (!_renderer) {
        return;
    }
    // The renderer is plugged in only for this moment: drawing every frame would slow the run a hundredfold.
    host.devices.renderer = &*_renderer;
    _renderer->Draw(Graphics::current().Compose());
    host.devices.renderer = nullptr;
    _renderer->SavePng(_shotFolder / (name + ".png"));
}

}  // namespace minnow
