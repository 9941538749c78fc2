/*
 * Turns touch events from the host into presses, drags, releases and taps. Handle finds the finger
 * by its id and passes it to Begin, Move or End, while DropLostControls, scheduled for the input
 * phase, lets go of controls that no longer answer. Begin sets _held on a control and Release
 * clears it, so one finger at a time holds it.
 */
#include "engine/ui/Touches.h"

#include <utility>

#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"

namespace engine {
namespace {

constexpr double kLongestTap = 0.5;  // real seconds
constexpr float kTapSlack = 60;      // canvas units

bool CatchesTouches(const Object& object) {
    const Ref<Control> control = object.GetComponent<Control>();
    return (control && control->enabled() && control->catchesTouches()) ||
           std::ranges::any_of(object.GetComponents<Graphic>(), [](const Ref<Graphic>& graphic) {
               return graphic->enabled() && graphic->raycastTarget();
           });
}

bool Covers(const Interface::Element& element, Vector2 point) {
    // The rectangle is tested in the element's own space, the clip area with the untransformed
    // screen point.
    const std::optional<Vector2> local = element.placement.FromScreen(point);
    return local && element.rect.Contains(*local) && (!element.clip || element.clip->area.Contains(point));
}

bool Answers(const Ref<Control>& control) {
    return control && control->isActiveAndEnabled() && control->interactable();
}

}  // namespace

Touches& Touches::current() {
    return RunScoped<Touches>();
}

Touches::Touches() {
    World::current().onHostEvent.AddListener(this, &Touches::Handle);
    World::current().Schedule(Phase::Input, [this] { DropLostControls(); });
}

Touches::Hit Touches::HitAt(Vector2 point) {
    const std::vector<Interface::Element> elements = Interface::current().Elements();
    // Goes from the last element to the first and stops at the first that catches the point. An
    // element whose control does not answer still returns its object, so nothing behind it is
    // reached.
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
        if (element->blocksRaycasts && Covers(*element, point) && CatchesTouches(*element->object)) {
            const Ref<Control> control = element->object->GetComponentInParent<Control>();
            return {element->object, element->interactable && Answers(control) ? control : nullptr};
        }
    }
    return {};
}

void Touches::Handle(const HostEvent& event) {
    if (const auto* touch = std::get_if<TouchEvent>(&event)) {
        // A Began for an id that is still in the map takes the End branch without a position, so
        // the old touch is released unclicked before the new one begins.
        if (const auto finger = _fingers.find(touch->finger); finger != _fingers.end()) {
            if (touch->phase == TouchEvent::Phase::Moved) {
                Move(finger->second, touch->position);
            } else {
                End(touch->finger,
                    touch->phase == TouchEvent::Phase::Ended ? std::optional(touch->position) : std::nullopt);
            }
        }
        if (touch->phase == TouchEvent::Phase::Began) {
            Begin(*touch);
        }
        return;
    }
    // A finger that is lifted while the game is away is never heard of again.
    const auto* pause = std::get_if<PauseEvent>(&event);
    const auto* focus = std::get_if<FocusEvent>(&event);
    while (!_fingers.empty() && ((pause && pause->paused) || (focus && !focus->focused))) {
        End(_fingers.begin()->first, std::nullopt);
    }
}

void Touches::Begin(const TouchEvent& touch) {
    Finger& finger = _fingers[touch.finger] = {nullptr, touch.position, Time::unscaledTime()};
    // A second finger on a held control is still tracked and may tap, but it has no control to
    // press or release.
    if (const Ref<Control> control = HitAt(touch.position).control; control && !control->_held) {
        finger.control = control;
        control->_held = true;
        Guarded(control, [&] { control->OnPress(touch.position); });
    }
}

void Touches::Move(Finger& finger, Vector2 point) {
    // Once set, this stays set, even if the finger returns to its start. At a screen scale of 2
    // the slack is 120 pixels.
    finger.strayed |= glm::distance(point, finger.start) > kTapSlack * Canvas::ScreenScale();
    if (Answers(finger.control)) {
        Guarded(finger.control, [&] { finger.control->OnDrag(point); });
    }
}

void Touches::End(int id, std::optional<Vector2> liftedAt) {
    // The id must be in the map. Taking the finger out first means that callbacks below no longer
    // find it there.
    Finger finger = _fingers.extract(id).mapped();
    if (!liftedAt) {
        Release(finger.control, false);
        return;
    }
    Move(finger, *liftedAt);
    // Decided before the tap listeners run, as they may change what lies under the point. Whether
    // the control still answers is asked again after them.
    const bool clicked = finger.control && HitAt(*liftedAt).control == finger.control;
    if (!finger.strayed && Time::unscaledTime() - finger.startTime <= kLongestTap) {
        onTap.Invoke(*liftedAt);
    }
    Release(finger.control, clicked && Answers(finger.control));
}

void Touches::DropLostControls() {
    for (auto& [id, finger] : _fingers) {
        if (!Answers(finger.control)) {
            // The finger forgets its control before OnRelease runs, so its later End does not
            // release it again.
            Release(std::exchange(finger.control, nullptr), false);
        }
    }
}

void Touches::Release(Ref<Control> control, bool clicked) {
    if (control) {
        control->_held = false;
        Guarded(control, [&] { control->OnRelease(clicked); });
    }
}

}  // namespace engine
