/*
 * Runs a chain of steps, in which each handler hides its own mask, shows the next and waits for
 * the event that leads on: the target tab, the draw, then the game tab. Progress is saved only as
 * one flag, set at the draw, so a player who leaves before it starts over.
 */
#include "flow/menu/MenuTutorial.h"

#include "engine/scene/Object.h"
#include "flow/menu/MenuSelectorTab.h"
#include "flow/menu/MenuUiSelector.h"
#include "flow/talents/DrawTalentButton.h"
#include "flow/tutorial/SendCheckpoint.h"
#include "flow/tutorial/TutorialMask.h"

namespace minnow {
namespace {

constexpr float kGameTabDelay = 1;  // seconds after the draw

}  // namespace

void MenuTutorial::Describe(Fields<MenuTutorial>& fields) {
    fields.Data("_menuUiSelector", &MenuTutorial::_menuUiSelector);
    fields.Data("_targetTab", &MenuTutorial::_targetTab);
    fields.Data("_menuMask", &MenuTutorial::_menuMask);
    fields.Data("_drawTalentButton", &MenuTutorial::_drawTalentButton);
    fields.Data("_screenMask", &MenuTutorial::_screenMask);
    fields.Data("_gameTab", &MenuTutorial::_gameTab);
    fields.Data("_gameTabMask", &MenuTutorial::_gameTabMask);
    fields.Data("_gameStartMask", &MenuTutorial::_gameStartMask);
}

void MenuTutorial::OnFirstFrame() {
    // Comes before the early return, so that the mask is hidden for a player who gets no tutorial
    // too.
    _gameStartMask->HideMask();
    if (_tutorialCompleted.value() || !_drawTalentButton->CanDraw()) {
        return;
    }
    SendCheckpoint("MenuTutorial_Start");
    _menuMask->ShowMask(0);
    AwaitTab(_targetTab, &MenuTutorial::OnCardsTab);
}

void MenuTutorial::AwaitTab(Ref<MenuSelectorTab> tab, Step next) {
    // The handler stays through selections of other tabs and removes itself at the wanted one.
    _menuUiSelector->onTabSelect.On(this, [this, tab, next](MenuSelectorTab& selected) {
        if (tab == &selected) {
            _menuUiSelector->onTabSelect.Off(this);
            (this->*next)();
        }
    });
}

void MenuTutorial::OnCardsTab() {
    SendCheckpoint("MenuTutorial_SelectCardsTab");
    _menuMask->HideMask();
    _screenMask->ShowMask(0);
    _drawTalentButton->onDraw.Once(this, &MenuTutorial::OnDraw);
}

void MenuTutorial::OnDraw() {
    _screenMask->HideMask();
    // Two masks are still to come, but a player who quits now will not see them again.
    _tutorialCompleted.setValue(true);
    SendCheckpoint("MenuTutorial_DrawCard");
    _gameTabMask->ShowMask(kGameTabDelay);
    AwaitTab(_gameTab, &MenuTutorial::OnGameTab);
}

void MenuTutorial::OnGameTab() {
    SendCheckpoint("MenuTutorial_SelectGameTab");
    _gameTabMask->HideMask();
    _gameStartMask->ShowMask(0);
}

}  // namespace minnow
