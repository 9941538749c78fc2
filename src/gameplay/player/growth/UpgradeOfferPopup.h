#pragma once

#include "services/popups/BasePopup.h"

namespace minnow {

/// The popup that a milestone or a new level opens to offer an upgrade. The level module finds the scene's
/// one by this class, and knows nothing of the cards inside.
class UpgradeOfferPopup : public TypePopup {};

}  // namespace minnow
