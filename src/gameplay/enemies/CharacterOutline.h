#pragma once

#include "core/Engine.h"
#include "engine/content/DataObject.h"
#include "engine/graphics/Outline.h"

namespace minnow {

/// The colours by which an outline says what a fish is to the player.
class CharacterOutlineConfig final : public DataObject {
public:
    static void Describe(Fields<CharacterOutlineConfig>& fields);

    Color targetColor;
    Color availableColor;
    Color unAvailableColor;
};

/// Rings a fish in a colour.
class CharacterOutline final : public Component {
public:
    static void Describe(Fields<CharacterOutline>& fields);

    void ChangeColor(Color color);
    void SetTargetColor() { ChangeColor(_config->targetColor); }
    void SetAvailableColor() { ChangeColor(_config->availableColor); }
    void SetUnAvailableColor() { ChangeColor(_config->unAvailableColor); }
    void Disable() { _outline->setEnabled(false); }

private:
    Ref<Outline> _outline;
    Ref<CharacterOutlineConfig> _config;
};

}  // namespace minnow
