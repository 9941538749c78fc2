#pragma once

#include "core/saves/SavePaths.h"
#include "core/saves/TheSaveProperty.h"
#include "engine/scene/Component.h"

namespace minnow {

class DrawTalentButton;
class MenuSelectorTab;
class MenuUiSelector;
class TutorialMask;

/// Leads the player through a first talent draw and back to the play button, once a draw is affordable.
class MenuTutorial final : public Component {
public:
    static void Describe(Fields<MenuTutorial>& fields);

private:
    using Step = void (MenuTutorial::*)();

    void OnFirstFrame() override;
    /// Takes `next` when `tab` is selected, and ignores the other tabs.
    void AwaitTab(Ref<MenuSelectorTab> tab, Step next);
    void OnCardsTab();
    void OnDraw();
    void OnGameTab();

    Ref<MenuUiSelector> _menuUiSelector;
    Ref<MenuSelectorTab> _targetTab;  // the cards
    Ref<TutorialMask> _menuMask;      // points at it
    Ref<DrawTalentButton> _drawTalentButton;
    Ref<TutorialMask> _screenMask;  // points at it
    Ref<MenuSelectorTab> _gameTab;
    Ref<TutorialMask> _gameTabMask;
    Ref<TutorialMask> _gameStartMask;

    TheSaveProperty<bool> _tutorialCompleted{"MenuTutorial_Completed", SavePaths::gameDefaultFile};
};

}  // namespace minnow
