#pragma once

#include "core/pools/IPool.h"

namespace engine {
class AudioSource;
}

namespace minnow {

/// Something that plays one sound.
class ISoundItem {
public:
    /// In seconds.
    virtual float duration() const = 0;
    virtual void Play() = 0;

protected:
    ~ISoundItem() = default;
};

/// One voice of a `SoundPool`.
class SoundItem final : public Component, public IPoolItem<SoundItem>, public ISoundItem {
public:
    static void Describe(Fields<SoundItem>& fields);

    float duration() const override;
    void Play() override;
    /// A clip always plays at the pitch it was recorded at.
    void PlaySound(float /*pitch*/) { Play(); }
    void PlayWithPitch(float /*pitch*/) { Play(); }

private:
    Ref<AudioSource> _audio;  // silent without one
};

}  // namespace minnow
