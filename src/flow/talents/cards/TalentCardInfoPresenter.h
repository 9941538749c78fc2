#pragma once

#include "core/Engine.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}  // namespace engine

namespace minnow {

/// Opens the card popup when the face-up card on its object is tapped.
class TalentCardInfoPresenter final : public Component {
public:
    static void Describe(Fields<TalentCardInfoPresenter>& fields);

private:
    void OnEnable() override;
    void OnClick() const;

    Ref<Button> _button;
};

}  // namespace minnow
