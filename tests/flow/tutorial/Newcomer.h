#pragma once

#include "engine/scene/Time.h"
#include "flow/levels/ending/LevelCondition.h"
#include "flow/levels/gates/LevelObstacle.h"
#include "flow/tutorial/TutorialMask.h"
#include "gameplay/upgrades/popup/SelectUpgradePopUp.h"
#include "support/Finger.h"
#include "support/TestGame.h"

namespace minnow {

/// The shipped game on its first launch, played with one thumb by somebody who never dodges.
class Newcomer : public TestGame {
public:
    /// Starts the game, and waits for the tutorial.
    explicit Newcomer(std::uint64_t runSeed = 1) {
        seed = runSeed;
        Relaunch();
        EXPECT_TRUE(AdvanceUntil([this] { return scene() == "tutorial"; }, 20));
        for (const Ref<CharacterView>& member : Get("Cast").GetComponentsInChildren<CharacterView>(true)) {
            _cast[member->object().name()] = member;
        }
    }

    /// One of the scene's cast, wherever it is by now: a swallowed fish hangs in the player's mouth.
    CharacterView& fish(const std::string& name) const { return *_cast.at(name); }
    SelectUpgradePopUp& upgrades() const { return First<SelectUpgradePopUp>(); }
    /// The one on screen, if any.
    Ref<TutorialMask> mask() const {
        return Scenes::current().sceneStage().GetComponentInChildren<TutorialMask>();
    }

    /// Reads and taps what is put before it, and otherwise hunts, until `done` holds. False if it never does.
    bool PlayUntil(const std::function<bool()>& done, float maxSeconds = 180) {
        const double end = Time::unscaledTime() + maxSeconds;
        while (!done() && Time::unscaledTime() < end) {
            if (mask()) {
                ReadAndTap(screenCenter());
            } else if (!upgrades().isHidden()) {
                const auto& cards = upgrades().upgradeViews();
                ReadAndTap(ScreenPointOf(cards[seed % cards.size()]->transform()));
            } else {
                SwimTo(nextMeal());
            }
        }
        Lift();
        return done();
    }

    /// Drags the stick that way for a moment, and keeps holding it.
    void SwimTo(Vector3 place) {
        if (!std::exchange(_isHolding, true)) {
            host.Send(TouchEvent{TouchEvent::Phase::Began, 0, screenCenter()});
        }
        const Vector3 way = place - player().transform().position();
        const float angle = std::atan2(way.z, way.x);
        host.Send(TouchEvent{TouchEvent::Phase::Moved, 0,
                             screenCenter() + 45.0f * Vector2(std::cos(angle), std::sin(angle))});
        Advance(0.1f);
    }

    void Lift() {
        if (std::exchange(_isHolding, false)) {
            host.Send(TouchEvent{TouchEvent::Phase::Cancelled, 0, screenCenter()});
            Step();
        }
    }

private:
    Vector2 screenCenter() const { return Vector2(host.screen().size) / 2.0f; }

    void ReadAndTap(Vector2 point) {
        Lift();
        Advance(1.5f);
        Tap(*this, point);
        Advance(0.4f);
    }

    Vector3 nextMeal() const {
        for (const Ref<CharacterView>& prey : Get("Cast").GetComponentsInChildren<CharacterView>()) {
            if (!prey->isDead()) {
                return prey->transform().position();
            }
        }
        // The way to the boss leads through the middle of the gate.
        const Vector3 here = player().transform().position();
        const Vector3 gate = First<LevelObstacle>().transform().position();
        return here.z < gate.z - 2 ? gate : Get("Targets/Arena/Boss").transform().position();
    }

    std::map<std::string, Ref<CharacterView>> _cast;
    bool _isHolding = false;
};

}  // namespace minnow
