#pragma once

#include "services/views/ViewPresenter.h"

namespace minnow {

/// Starts its views one after another, each after its own `ViewDelay`, and hides them all at once.
class SequenceViewPresenter final : public ViewPresenter {
private:
    Sequence GetShowSequence() override;
    Sequence GetHideSequence() override { return HideViews(); }
};

}  // namespace minnow
