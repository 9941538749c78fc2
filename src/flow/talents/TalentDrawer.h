#pragma once

#include "core/modules/IModuleUser.h"
#include "engine/scene/Component.h"
#include "flow/talents/TalentsManager.h"

namespace engine {
class Text;
}  // namespace engine

namespace minnow {

class AnimationApplier;
class TalentCardView;
class UpgradeDropChances;

/// Draws and shows a talent when it is switched on, and grants its star when it is switched off.
class TalentDrawer final : public Component, public ISceneSingleModuleUser<TalentsManager> {
public:
    static void Describe(Fields<TalentDrawer>& fields);

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Empty when every talent is full.
    Ref<TalentModel> Pick() const;
    Rarity RollRarity() const;
    std::vector<Ref<TalentModel>> CandidatesOf(Rarity rarity) const;
    void Present(const TalentModel& model) const;

    Ref<UpgradeDropChances> _dropChances;
    Ref<TalentCardView> _resultCard;  // for a new talent
    Ref<TalentCardView> _ownCard;     // for one that is owned: before and after
    Ref<TalentCardView> _upgradedCard;
    Ref<Text> _descriptionTitle;
    Ref<AnimationApplier> _upgradeAnimation;  // its bool is true for an owned talent

    Ref<TalentModel> _targetModel;
};

}  // namespace minnow
