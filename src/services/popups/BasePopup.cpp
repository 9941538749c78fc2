/*
 * Moves a popup between hidden and shown. Show and Hide flip _isHidden, announce the start and run
 * one tagged sequence, whose completion tells the popup's own listeners first and the storage
 * after them. ShowInternal and ForceHide skip the tweens and set the end state directly.
 */
#include "services/popups/BasePopup.h"

#include "engine/tween/PunchTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "services/popups/PopupStorage.h"

namespace minnow {
namespace {

// Seconds. The panel leads on the way in, and the overlay on the way out.
constexpr float kLeadingFade = 0.15f;
constexpr float kTrailingFade = 0.2f;

constexpr float kPunch = 0.25f;  // added to the panel's scale
constexpr float kPunchSeconds = 0.35f;
constexpr int kPunchVibrato = 3;

}  // namespace

void BasePopup::Describe(Fields<BasePopup>& fields) {
    fields.Data("_content", &BasePopup::_content);
    fields.Data("_overlay", &BasePopup::_overlay);
    fields.Data("_graphic", &BasePopup::_graphic);
    fields.Data("_punchZoom", &BasePopup::_punchZoom);
}

Ref<PopupStorage> BasePopup::popupStorage() const {
    return modules().GetModule<PopupStorage>();
}

void BasePopup::Initialize() {
    if (const Ref<PopupStorage> storage = popupStorage()) {
        storage->Add(*this);
    }
    ForceHide();
    for (const Ref<BasePopup>& other : GetComponents<BasePopup>()) {
        if (other.get() != this) {
            _content = other->_content;
            _overlay = other->_overlay;
            _graphic = other->_graphic;
            DestroyNow(*other);
        }
    }
    // ForceHide acted on the parts this popup had then, so any taken over from another popup still
    // have to be hidden.
    SetVisibleAtOnce(false);
    InitPrepare();
}

void BasePopup::Show() {
    if (!_isHidden || showBlocker.isBlocked()) {
        return;
    }
    // Flipped before anyone is told, so that a listener calling Hide from showStarted is not
    // turned away as already hidden, and the check below can see that it did.
    _isHidden = false;
    OnShowStart();
    showStarted.Dispatch();
    _content->SetActive(true);
    if (_isHidden) {
        return;  // a listener has hidden it again, and that is the newer transition
    }

    // Joined tweens run side by side, so the longest sets the length: a show takes 0.35 seconds
    // with the punch and 0.2 without it.
    const Sequence show = StartTransition();
    show.Join(TweenFade(this, *_overlay, 1, kTrailingFade).SetEase(Ease::Linear));
    show.Join(TweenFade(this, *_graphic, 1, kLeadingFade).SetEase(Ease::Linear));
    if (_punchZoom) {
        show.Join(PunchScale(this, _graphic->transform(), Vector3(kPunch), kPunchSeconds, kPunchVibrato));
    }
    // A punch that is cut short would leave the panel off its scale, say at 1.1, so a kill puts it
    // back to 1. The handler holds the graphic itself and tests it, because it may be gone by
    // then.
    show.OnComplete([this] { CompleteShow(); }).OnKill([graphic = _graphic] {
        if (graphic) {
            graphic->transform().setLocalScale(Vector3(1));
        }
    });
}

void BasePopup::Hide() {
    if (_isHidden || hideBlocker.isBlocked()) {
        return;
    }
    _isHidden = true;
    OnHideStart();
    hideStarted.Dispatch();
    if (!_isHidden) {
        return;  // a listener has shown it again
    }

    StartTransition()
        .Join(TweenFade(this, *_overlay, 0, kLeadingFade))
        .Join(TweenFade(this, *_graphic, 0, kTrailingFade).SetEase(Ease::Linear))
        .OnComplete([this] { CompleteHide(); });
}

void BasePopup::ShowInternal() {
    // As _isHidden stays true, a later Hide returns at once, while Show still runs its whole
    // transition.
    SetVisibleAtOnce(true);
    CompleteShow();
}

// Does not ask whether the popup is hidden already, so listeners can hear both hide signals with
// no show before them, as happens in Initialize. OnHideStart is not called on this path.
void BasePopup::ForceHide() {
    _isHidden = true;
    KillTweens(this);
    hideStarted.Dispatch();
    OnHideComplete();
    SetVisibleAtOnce(false);
    hideCompleted.Dispatch();
    ReportHidden();
}

Sequence BasePopup::StartTransition() {
    // The kill has to come before the new sequence takes the tag, or it would end that one too.
    KillTweens(this);
    return StartSequence(this).SetTag(this).SetUnscaled(isIndependentTweensUpdate);
}

void BasePopup::SetVisibleAtOnce(bool visible) {
    _content->SetActive(visible);
    _overlay->setAlpha(visible ? 1 : 0);
    _graphic->setAlpha(visible ? 1 : 0);
}

void BasePopup::CompleteShow() {
    OnShowComplete();
    showCompleted.Dispatch();
    if (const Ref<PopupStorage> storage = popupStorage()) {
        storage->onShow.Dispatch(*this);
    }
}

void BasePopup::CompleteHide() {
    OnHideComplete();
    hideCompleted.Dispatch();
    // A listener may have shown it again, and an open popup without content could never be closed.
    if (_isHidden) {
        _content->SetActive(false);
    }
    ReportHidden();
}

void BasePopup::ReportHidden() {
    if (const Ref<PopupStorage> storage = popupStorage()) {
        storage->onHide.Dispatch(*this);
    }
}

void DefaultPopup::Describe(Fields<DefaultPopup>& fields) {
    fields.Extends<BasePopup>();
    fields.Data("_id", &DefaultPopup::_id).NotEmpty();
}

}  // namespace minnow
