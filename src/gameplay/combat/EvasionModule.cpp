/*
 * Shows the message for a hit that missed. The roll is made beforehand, by the caller through
 * `Try()`.
 */
#include "gameplay/combat/EvasionModule.h"

#include "core/modules/SceneModulesContainer.h"
#include "services/messages/MessagePresenter.h"

namespace minnow {
namespace {

constexpr float kMessageDuration = 1.5f;  // seconds

}  // namespace

void EvasionModule::Trigger(Vector3 position) {
    // Looked up anew at each miss, so nothing is kept between scenes.
    const Ref<UiMessagePresenter> messages = SceneModulesContainer::GetModuleStatic<UiMessagePresenter>();
    messages->GetMessageView(position).SetMessage("MISS").SetIcon(nullptr).SetDuration(kMessageDuration);
}

}  // namespace minnow
