/*
 * Turns show and hide requests from many senders into one playing sequence. Show enters the sender
 * in hideBlocker and Hide takes it out, so the views stay shown while another sender still holds
 * them. _showed then filters out requests that change nothing, and whatever gets through passes to
 * the linked presenters before the old sequence is replaced.
 */
#include "services/views/ViewPresenter.h"

#include <utility>

namespace minnow {
namespace {

/// The callback, made safe against a sender that is destroyed before the views are done.
TweenCallback WhileAlive(Sender sender, TweenCallback callback) {
    const Ref<Referable> owner = sender.As<Referable>();
    if (!owner || !callback) {
        return callback;
    }
    // The owner is tested again when the sequence completes, since it may be destroyed in between.
    return [owner, callback = std::move(callback)] {
        if (owner) {
            callback();
        }
    };
}

}  // namespace

void ViewPresenter::Describe(Fields<ViewPresenter>& fields) {
    fields.Data("_linkedViews", &ViewPresenter::_linkedViews);
    fields.Data("_hideAtStart", &ViewPresenter::_hideAtStart);
    fields.Data("_hideAtStartHidden", &ViewPresenter::_hideAtStartHidden);
    fields.Data("_showDelay", &ViewPresenter::_showDelay).AtLeast(0);
    fields.Data("_hideDelay", &ViewPresenter::_hideDelay).AtLeast(0);
}

const std::vector<Ref<IView>>& ViewPresenter::views() {
    if (!_views) {
        // Searched once: children added later are not picked up, while destroyed ones are dropped
        // at each call.
        _views = GetComponentsInChildren<IView>(true);
    }
    std::erase_if(*_views, [](const Ref<IView>& view) { return !view; });
    return *_views;
}

void ViewPresenter::OnCreate() {
    if (_hideAtStart && _hideAtStartHidden) {
        _showed = false;
    } else if (_hideAtStart) {
        Hide(this);
    }
}

void ViewPresenter::Show(Sender sender, TweenCallback onComplete) {
    if (showBlocker.isBlocked()) {
        return;
    }
    // Entered even if the views are already shown, so that this sender's hold counts too.
    hideBlocker.Add(sender);
    // Set before the linked presenters are called, so two that link to each other do not recurse
    // without end.
    if (std::exchange(_showed, true)) {
        return;
    }
    for (const Ref<ViewPresenter>& linked : _linkedViews) {
        linked->Show(sender);
    }
    _showSequence.Kill();
    _showSequence = GetShowSequence();
    _showSequence.OnComplete(WhileAlive(sender, std::move(onComplete)));
}

void ViewPresenter::Hide(Sender sender, TweenCallback onComplete) {
    hideBlocker.Remove(sender);
    // After two senders have shown it, the first to hide stops here and the second gets through.
    if (hideBlocker.isBlocked() || !std::exchange(_showed, false)) {
        return;
    }
    for (const Ref<ViewPresenter>& linked : _linkedViews) {
        linked->Hide(sender);
    }
    _showSequence.Kill();
    _showSequence = GetHideSequence();
    _showSequence.OnComplete(WhileAlive(sender, std::move(onComplete)));
}

Sequence ViewPresenter::GetShowSequence() {
    const Sequence sequence = StartSequence(this).AppendInterval(_showDelay);
    for (const Ref<IView>& view : views()) {
        sequence.Insert(_showDelay, view->Show());
    }
    return sequence;
}

Sequence ViewPresenter::GetHideSequence() {
    // The wait runs beside the views: if they take 0.3 seconds and _hideDelay is 0.5, the sequence
    // ends at 0.5.
    return HideViews().Insert(0, TweenWait(this, _hideDelay));
}

Sequence ViewPresenter::HideViews() {
    const Sequence sequence = StartSequence(this);
    for (const Ref<IView>& view : views()) {
        sequence.Insert(0, view->Hide());
    }
    return sequence;
}

}  // namespace minnow
