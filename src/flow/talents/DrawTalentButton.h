#pragma once

#include "core/modules/IModule.h"
#include "core/saves/SavePaths.h"
#include "core/saves/TheSaveProperty.h"
#include "core/signals/TheSignal.h"
#include "engine/scene/Component.h"
#include "engine/storage/SavedCount.h"

namespace engine {
class Text;
}  // namespace engine

namespace minnow {

class PopupStorage;
class SoftCurrencyModel;
class TalentsManager;

/// Sells talent draws, each dearer than the last.
class DrawTalentButton final : public Component, public ISceneModule {
public:
    static void Describe(Fields<DrawTalentButton>& fields);

    float GetPrice() const;
    bool HaveEnoughToDraw() const;
    /// Whether the player can pay, and there is a star left to win.
    bool CanDraw() const;

    /// Takes the payment. The talent is drawn when the draw popup shows.
    void Draw();
    void Actualize();

    TheSignal<> onDraw;   // before the price is spent
    TheSignal<> onDrawn;  // once it is spent and the next draw costs more

private:
    void OnEnable() override;
    void OnClick();
    /// Pays what a kill left unpaid of the last draw. It runs at injection, while the tab may be hidden.
    void SettleUnpaidDraw();

    std::vector<float> _prices;  // of each draw in turn; the last one repeats
    Ref<Text> _priceLabel;

    Ref<SoftCurrencyModel> _currencyModel;
    Ref<TalentsManager> _talents;
    Ref<PopupStorage> _popups;
    TheSaveProperty<SavedCount<>> _drawsCount{"Draws_Count", SavePaths::gameDefaultFile};
};

}  // namespace minnow
