#pragma once

#include "core/pools/IPool.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace minnow {

class TalentCardRarity;
class TalentConfig;

/// A talent's card, face up or face down.
class TalentCardView final : public Component, public IPoolItem<TalentCardView> {
public:
    static void Describe(Fields<TalentCardView>& fields);

    /// Empty while the card is face down.
    Ref<TalentConfig> config() const { return _config; }
    Image& bg() const { return *_bg; }

    /// Turns the card face up.
    void Initialize(TalentConfig& config);
    void SetStars(int count);
    /// Both of the above.
    void Show(TalentConfig& config, int stars);
    void ShowBack();

private:
    Ref<Object> _front;
    Ref<Object> _back;
    Ref<Image> _bg;
    Ref<Image> _icon;
    Ref<TalentCardRarity> _cardRarity;
    Ref<Text> _title;
    std::vector<Ref<Object>> _stars;

    Ref<TalentConfig> _config;
};

}  // namespace minnow
