#pragma once

#include "core/Engine.h"
#include "engine/scene/Component.h"

namespace minnow {

class DrawTalentButton;
class SoftCurrencyModel;
class TalentsManager;
class ViewPresenter;

/// Shows a marker for as long as the player can draw a talent.
class CardDrawNotification final : public Component {
public:
    static void Describe(Fields<CardDrawNotification>& fields);

private:
    void OnEnable() override;
    void OnFirstFrame() override { Actualize(); }
    void Actualize();

    Ref<ViewPresenter> _view;

    Ref<SoftCurrencyModel> _currency;
    Ref<DrawTalentButton> _drawButton;
    Ref<TalentsManager> _talents;
};

}  // namespace minnow
