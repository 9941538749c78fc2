/*
 * Builds a show sequence of waits and callbacks: with delays of 0.2 and 0.3 seconds, the second
 * view starts at 0.5.
 */
#include "services/views/SequenceViewPresenter.h"

#include "services/views/ViewDelay.h"

namespace minnow {

Sequence SequenceViewPresenter::GetShowSequence() {
    const Sequence sequence = StartSequence(this);
    for (const Ref<IView>& view : views()) {
        if (const Ref<ViewDelay> delay = view->GetComponent<ViewDelay>()) {
            sequence.AppendInterval(delay->showDelay());
        }
        // Show() waits for its turn because it may act at once, as RotateView does when it sets
        // its start pose. The view may be destroyed by then, hence the check.
        sequence.AppendCallback([view] {
            if (view) {
                view->Show();
            }
        });
    }
    return sequence;
}

}  // namespace minnow
