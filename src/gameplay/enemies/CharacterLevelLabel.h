#pragma once

#include "core/Engine.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}  // namespace engine

namespace minnow {

class CharacterView;

/// Writes a fish's level on its badge.
class CharacterLevelLabel final : public Component {
public:
    static void Describe(Fields<CharacterLevelLabel>& fields);

private:
    void OnCreate() override;

    Ref<CharacterView> _character;
    Ref<Text> _label;
};

}  // namespace minnow
