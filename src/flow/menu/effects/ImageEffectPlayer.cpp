/*
 * Gathers one UiEffectReplica for each marked image on creation, then points them all at whichever
 * effect is asked for, so a new effect replaces the last on every image.
 */
#include "flow/menu/effects/ImageEffectPlayer.h"

#include "engine/scene/Object.h"
#include "engine/ui/effects/UiEffect.h"
#include "flow/menu/effects/CustomImageEffectTweener.h"

namespace minnow {

void ImageEffectPlayer::Describe(Fields<ImageEffectPlayer>& fields) {
    fields.Data("_effect", &ImageEffectPlayer::_effect);
    fields.Data("_effectUsersParent", &ImageEffectPlayer::_effectUsersParent);
}

void ImageEffectPlayer::OnCreate() {
    for (const Ref<ImageEffectUser>& user :
         _effectUsersParent->GetComponentsInChildren<ImageEffectUser>(true)) {
        Ref<UiEffectReplica> replica = user->GetComponent<UiEffectReplica>();
        // A replica that the image already has is used as it is.
        if (!replica) {
            replica = user->object().AddComponent<UiEffectReplica>();
        }
        // Stays off until UseEffect gives it a target.
        replica->setEnabled(false);
        _replicas.push_back(replica);
    }
}

void ImageEffectPlayer::UseEffect(UiEffect& effect) {
    for (const Ref<UiEffectReplica>& replica : _replicas) {
        replica->setTarget(effect);
        replica->setEnabled(true);
    }
}

// The tweener drives the UiEffect on its own object, so the images follow it only if `effect` is
// that one.
void ImageEffectPlayer::PlayerEffect(UiEffect& effect, CustomImageEffectTweener& tweener) {
    UseEffect(effect);
    tweener.Play();
}

}  // namespace minnow
