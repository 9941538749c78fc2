#pragma once

#include <optional>

#include "core/pools/SimplePool.h"
#include "services/sounds/SoundItem.h"

namespace minnow {

/// Something that plays one sound as often as asked.
class ISoundPool {
public:
    virtual void PlaySound() = 0;
    /// An item for the caller to play and to return.
    virtual Ref<SoundItem> Get() = 0;

protected:
    ~ISoundPool() = default;
};

/// Plays overlapping copies of the `SoundItem` beneath it.
class SoundPool : public Component, public ISoundPool {
public:
    static void Describe(Fields<SoundPool>& fields);

    void PlaySound() override;
    Ref<SoundItem> Get() override;

private:
    void OnCreate() override;
    void InitPool();

    float _additionalReturnDelay = 1;  // seconds of game time, after the clip's end
    int _size = 5;                     // items to begin with

    std::optional<SimplePool<SoundItem>> _soundPool;
};

// Classes of their own, so that each can be injected.
class ClickSoundPool final : public SoundPool {};
class PopSoundPool final : public SoundPool {};
class WhooshSoundPool final : public SoundPool {};

}  // namespace minnow
