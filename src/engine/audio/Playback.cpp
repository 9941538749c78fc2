/*
 * Plays clips on the game's unscaled clock, with a device voice beside each one where the host has
 * sound. Start hands the settings to a System, whose step in the Sound phase advances the
 * playbacks from oldest to newest and then drops those that are over. isPlaying looks only at the
 * clock and the settings and flags, so it answers the same on a silent host.
 */
#include "engine/audio/Playback.h"

#include <utility>

#include "engine/audio/AudioSettings.h"
#include "engine/content/Assets.h"
#include "engine/host/Application.h"
#include "engine/host/SoundDevice.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {

class Playback::System {
public:
    System() {
        World::current().Schedule(Phase::Sound, [this] { Advance(); });
    }

    // The pointer keeps this reference good while the list grows, until Advance erases the
    // playback.
    Playback& Add(PlaybackSettings settings) {
        return *_playbacks.emplace_back(std::make_unique<Playback>(std::move(settings)));
    }

private:
    void Advance() {
        for (auto playback = _playbacks.begin(); playback != _playbacks.end(); ++playback) {
            const Ref<AudioGroup> group = (*playback)->_settings.group;
            // A newer playing one in the same exclusive group fades this one out; its clock runs
            // on, so it can fade back in.
            const auto covers = [&](const auto& newer) {
                return newer->_settings.group == group && newer->isPlaying();
            };
            const bool covered =
                group && group->exclusive() && std::any_of(playback + 1, _playbacks.end(), covers);
            (*playback)->Advance(Time::unscaledDeltaTime(), covered);
        }
        std::erase_if(_playbacks, [](const auto& playback) { return playback->isOver(); });
    }

    std::vector<std::unique_ptr<Playback>> _playbacks;  // oldest first
};

Playback& Playback::Start(PlaybackSettings settings) {
    if (!settings.group) {
        if (const Ref<AudioSettings> audio =
                Assets::current().Find<AudioSettings>("Settings/AudioSettings")) {
            settings.group = audio->defaultGroup;
        }
    }
    return RunScoped<System>().Add(std::move(settings));
}

Playback::Playback(PlaybackSettings settings) : _settings(std::move(settings)) {}

Playback::~Playback() = default;

bool Playback::isPlaying() const {
    return !_stopped && (_settings.loop || _elapsed < _settings.clip.length());
}

void Playback::Advance(float seconds, bool covered) {
    const bool heard = !_stopped && !covered;
    const float fadeTime = heard ? _settings.fadeIn : _settings.fadeOut;
    // With a fade of 2 seconds, a frame of 0.1 moves this by 0.05; no fade time means one full
    // step.
    _fade = MoveTowards(_fade, heard ? 1 : 0, fadeTime > 0 ? seconds / fadeTime : 1);
    const float gain = _settings.volume * _fade * (_settings.group ? _settings.group->gain() : 1);

    // The first call starts the voice and counts no time; a playback stopped before it never
    // sounds.
    if (std::exchange(_started, true)) {
        _elapsed += seconds;
        if (_voice) {
            _voice->SetGain(gain);
        }
    } else if (SoundDevice* device = Application::devices().sound; device && !_stopped) {
        _voice = device->Play(_settings.clip.file(), gain, _settings.loop);
    }
}

bool Playback::isOver() const {
    // The device runs a little behind the game's clock, and is left to finish.
    return _stopped ? _fade == 0 : !isPlaying() && (!_voice || _voice->finished());
}

}  // namespace engine
