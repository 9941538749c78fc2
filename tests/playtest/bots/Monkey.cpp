/*
 * Plays by dice: a call of Act that comes due performs one act and draws the time of the next.
 * Ending a pause or a loss of focus takes precedence, then comes a rare disturbance of the host,
 * and otherwise one of the two thumbs touches the screen. The choices share one seeded stream, so
 * adding or reordering a draw changes the rest of the run.
 */
#include "playtest/bots/Monkey.h"

#include "engine/ui/Joystick.h"
#include "engine/ui/ScreenSpace.h"
#include "playtest/Console.h"
#include "playtest/Sight.h"

namespace minnow {
namespace {

constexpr float kLongestRest = 0.5f;     // seconds between two acts
constexpr float kFlurryChance = 0.2f;    // that the next act comes in the very next frame
constexpr float kDisturbChance = 0.01f;  // for each act
constexpr float kHudChance = 0.05f;      // low, or it would live in the settings and never meet a fish
constexpr float kNotchHeight = 0.05f;    // as a share of the screen

}  // namespace

Monkey::Monkey(Console& console, std::uint64_t seed, std::string scene)
    : _console(console),
      _scene(std::move(scene)),
      _random(seed),
      _thumbs{Thumb(console.host, 0), Thumb(console.host, 1)} {}

void Monkey::Act(double now) {
    if (now < _nextAct) {
        return;
    }
    // A flurry sets the time to `now` itself, which the test above lets through at the next call.
    _nextAct = _random.Value() < kFlurryChance ? now : now + _random.Range(0.0f, kLongestRest);
    // What Disturb took away comes back before any other act, so no touch falls between a pause
    // and its end.
    if (_comeback) {
        _console.host.Send(*std::exchange(_comeback, std::nullopt));
    } else if (_random.Value() < kDisturbChance) {
        Disturb();
    } else {
        Touch(_thumbs[_random.Range(0, 2)]);
    }
}

void Monkey::Touch(Thumb& thumb) {
    // One roll serves both states. A finger that is down drags in 85% of cases; one that is up
    // presses a point in 30%, presses a control in 5%, taps a point in 30% and a control in 35%.
    const float roll = _random.Value();
    if (thumb.isDown()) {
        roll < 0.85f ? thumb.Drag(AnyPoint()) : thumb.Lift();
    } else if (roll < 0.3f) {
        thumb.Press(AnyPoint());
    } else if (roll < 0.35f) {
        thumb.Press(AnyControl());
    } else {
        thumb.Tap(roll < 0.65f ? AnyPoint() : AnyControl());
    }
}

void Monkey::Disturb() {
    HeadlessHost& host = _console.host;
    const float roll = _random.Value();
    if (roll < 0.3f) {
        host.Send(PauseEvent{true});
        _comeback = PauseEvent{false};
    } else if (roll < 0.6f) {
        host.Send(FocusEvent{false});
        _comeback = FocusEvent{true};
    } else if (roll < 0.85f) {
        const Vector2Int size{_random.Range(200, 1400), _random.Range(200, 1400)};
        host.Resize(size);
        // The width stays whole: a screen 1000 high with a draw of 0.04 keeps 960.
        host.setSafeArea({{0, 0}, Vector2(size) * Vector2(1, 1 - _random.Range(0.0f, kNotchHeight))});
    } else {
        // Half of the restarts follow a proper quit, and the rest a kill.
        if (_random.Value() < 0.5f) {
            host.Send(QuitEvent{});
            _console.Step();
        }
        _console.PowerOn();
        // Otherwise a thumb that was down would go on to move or lift a touch that the restarted
        // game never saw begin.
        for (Thumb& thumb : _thumbs) {
            thumb.Forget();
        }
        if (!_scene.empty()) {
            _console.SkipTo(_scene);
        }
    }
}

Vector2 Monkey::AnyPoint() {
    return Vector2(_console.host.screen().size) * Vector2{_random.Value(), _random.Value()};
}

Vector2 Monkey::AnyControl() {
    std::vector<Ref<Control>> controls = SeeAll<Control>();
    std::erase_if(controls, [](Ref<Control> control) { return !Thumb::CanReach(*control); });
    const bool isSwimming = See<Joystick>() && !IsPaused();
    if (controls.empty() || (isSwimming && _random.Value() > kHudChance)) {
        return AnyPoint();
    }
    return ScreenPointOf(controls[_random.Range(0, static_cast<int>(controls.size()))]->transform());
}

}  // namespace minnow
