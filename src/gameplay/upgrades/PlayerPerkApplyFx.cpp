/*
 * Plays the way of a picked upgrade from card to player. OnSelect pauses the game and sends the
 * icon off; its arrival calls Apply, which shows the punch and message, lifts the pause and runs
 * the executor. The pause is held under this component from the pick to the landing, so a flight
 * that never arrived would leave it in place.
 */
#include "gameplay/upgrades/PlayerPerkApplyFx.h"

#include "engine/content/Fields.h"
#include "engine/ui/images/Sprite.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/ViewModelsContainer.h"
#include "gameplay/upgrades/SelectUpgradeSettings.h"
#include "gameplay/upgrades/popup/SelectUpgradePopUp.h"
#include "services/effects/configs/PunchConfig.h"
#include "services/effects/punches/TransformPuncher.h"
#include "services/messages/MessagePresenter.h"
#include "services/pause/PauseManager.h"
#include "services/popups/PopupStorage.h"

namespace minnow {

void PlayerPerkApplyFx::Describe(Fields<PlayerPerkApplyFx>& fields) {
    fields.Data("_animation", &PlayerPerkApplyFx::_animation);
    fields.Data("_punch", &PlayerPerkApplyFx::_punch);
    fields.Data("_presenter", &PlayerPerkApplyFx::_presenter);
    fields.Data("offset", &PlayerPerkApplyFx::_offset);
}

void PlayerPerkApplyFx::OnFirstFrame() {
    if (const auto popup = modules().GetModule<PopupStorage>()->Get<SelectUpgradePopUp>()) {
        popup->onSelectView.On(this, &PlayerPerkApplyFx::OnSelect);
    }
}

void PlayerPerkApplyFx::OnSelect(Ref<SelectableUpgradeView> view, Ref<SelectableUpgradeConfig> config) {
    modules().GetModule<PauseManager>()->Pause(this);

    // Borrows the locals of this call by reference, so it is good only while OnSelect is still
    // running.
    const auto appear = [&](CanvasAnimateItem& item) {
        onStart.Dispatch();
        item.SetImage(config->icon);
        item.transform().setPosition(view->transform().position());
    };
    // Runs when the flight ends, after OnSelect has returned, so it holds its own references to
    // the config and this component.
    const auto arrive = [self = Ref(this), config](CanvasAnimateItem& item) {
        item.ReturnToPool();
        self->Apply(*config);
    };
    const Vector3 player = modules().GetModule<PlayerView>()->transform().position();
    // The end point is worked out once, here; the flight does not follow the player.
    _animation->UseSingle(_animation->GetWorldAnchorPos(player), transform(), appear, arrive);
}

void PlayerPerkApplyFx::Apply(const SelectableUpgradeConfig& config) {
    const PlayerView& player = *modules().GetModule<PlayerView>();
    modules().GetModule<TransformPuncher>()->Punch(player.modelsContainer().fxRoot(), *_punch);
    _presenter->GetMessageView(player.transform().position() + _offset)
        .SetMessage(config.variationConfig->applyMessage)
        .SetIcon(config.icon)
        .SetColor(SelectUpgradeSettings::data()->GetRarityVisualData(config.rarity).baseColor);

    // Lifted before the executor runs, so the effect does not begin under this component's pause.
    modules().GetModule<PauseManager>()->Continue(this);
    config.executor->Execute(this);
    // Last, so that listeners find the upgrade's effect already executed.
    onApply.Dispatch();
}

}  // namespace minnow
