#pragma once

#include <vector>

#include "core/values/Blocker.h"
#include "engine/tween/Sequence.h"
#include "services/views/IView.h"

namespace minnow {

/// Plays all views on and beneath its object together, and stays shown while any sender wants it so.
class ViewPresenter : public Component {
public:
    static void Describe(Fields<ViewPresenter>& fields);

    bool showed() const { return _showed; }
    /// Gathered on first use, inactive ones too.
    const std::vector<Ref<IView>>& views();

    // `onComplete` runs when the views are done. It never runs if the call changed nothing, if the opposite
    // call cuts the views short, or if the sender is gone by then.
    void Show(Sender sender, TweenCallback onComplete = {});
    void Hide(Sender sender, TweenCallback onComplete = {});

    Blocker showBlocker;  // vetoes `Show`
    Blocker hideBlocker;  // held by every sender that has shown it

protected:
    virtual Sequence GetShowSequence();
    virtual Sequence GetHideSequence();
    /// A sequence in which all views start to hide at once.
    Sequence HideViews();

private:
    void OnCreate() override;

    std::vector<Ref<ViewPresenter>> _linkedViews;  // shown and hidden along with this one
    bool _hideAtStart = false;
    bool _hideAtStartHidden = false;  // content has it hidden already, so there is nothing to play
    float _showDelay = 0;             // seconds before the views start to show
    float _hideDelay = 0;             // seconds that a hide lasts at least

    std::optional<std::vector<Ref<IView>>> _views;
    bool _showed = true;
    Sequence _showSequence;  // the show or the hide that is playing
};

}  // namespace minnow
