#pragma once

#include "core/Engine.h"
#include "engine/scene/Component.h"

namespace minnow {

class SoundPool;

/// Gives a button a sound of its own.
class ButtonClickSound final : public Component {
public:
    static void Describe(Fields<ButtonClickSound>& fields);

private:
    void OnEnable() override;

    Ref<SoundPool> _soundPool;
};

}  // namespace minnow
