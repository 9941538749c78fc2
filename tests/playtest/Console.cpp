#include "playtest/Console.h"

#include "app/GameRegistry.h"
#include "core/scenes/LoadingScreen.h"
#include "engine/graphics/Graphics.h"
#include "engine/host/Frame.h"
#include "engine/scene/Scenes.h"

namespace minnow {
namespace {

constexpr int kErrorsShown = 40;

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
      }) {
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
    _world->RunFrame(_frameTime);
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
