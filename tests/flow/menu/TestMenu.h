#pragma once

#include "core/saves/SavePaths.h"
#include "engine/storage/Saves.h"
#include "engine/ui/Text.h"
#include "flow/talents/TalentsManager.h"
#include "support/Finger.h"
#include "support/TestGame.h"

namespace minnow {

/// The shipped menu, worked by real touches.
class TestMenu : public TestGame {
public:
    static inline const std::string kSafe = "Screen/Safe/";
    static inline const std::string kDraw = kSafe + "Talents/Content/Draw";

    /// The menu's tutorial counts as done, unless it is asked for.
    explicit TestMenu(float coins = 0, bool withTutorial = false) {
        Saves().File(SavePaths::gameDefaultFile).Write("MenuTutorial_Completed", !withTutorial);
        Saves().File(SavePaths::gameDefaultFile).Store();
        SoftCurrencyModel().setAmount(coins);
        Visit();
    }

    void Visit() {
        Enter("menu");
        Advance(1);
    }
    /// Taps, and waits for what that opens or closes.
    void Press(const std::string& path) {
        Tap(*this, path);
        Advance(1);
    }
    void OpenTab(const std::string& name) { Press(kSafe + "Tabs/" + name); }
    void Collect() { Press("DrawPopup/Content/Window/Done"); }

    bool Shows(const std::string& path) const { return Get(path).activeInHierarchy(); }
    std::string TextAt(const std::string& path) const { return Get<Text>(path).text(); }
    std::list<TalentModel>& talents() const { return First<TalentsManager>().models(); }
    int stars() const {
        int total = 0;
        for (const TalentModel& talent : talents()) {
            total += talent.count();
        }
        return total;
    }
};

}  // namespace minnow
