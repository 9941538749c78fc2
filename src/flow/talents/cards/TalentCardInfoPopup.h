#pragma once

#include "services/popups/BasePopup.h"

namespace engine {
class Text;
}  // namespace engine

namespace minnow {

class TalentCardView;
class TalentConfig;

/// Shows one owned talent large, and what its stars give.
class TalentCardInfoPopup final : public TypePopup {
public:
    static void Describe(Fields<TalentCardInfoPopup>& fields);

    using TypePopup::Show;
    void Show(TalentConfig& config);

private:
    Ref<TalentCardView> _card;
    Ref<Text> _description;
};

}  // namespace minnow
