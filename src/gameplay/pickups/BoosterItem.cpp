/*
 * Carries a pick-up through one use: Initialize shows it with its collider off, SetReady makes it
 * touchable, contact with the player claims it, and ReturnItem empties it for the next use.
 * `_claimed` is what stops a second contact from claiming it again.
 */
#include "gameplay/pickups/BoosterItem.h"

#include "engine/physics/Collider.h"
#include "gameplay/player/PlayerTarget.h"

namespace minnow {

void BoosterItem::Describe(Fields<BoosterItem>& fields) {
    fields.Requires<Collider>();
}

Collider& BoosterItem::col() const {
    return *GetComponent<Collider>();
}

void BoosterItem::Initialize(BoosterGraphics& graphics) {
    _graphics = graphics;
    graphics.Ready();
    col().setEnabled(false);
}

void BoosterItem::Initialize(BoosterGraphics& graphics, Executor executor) {
    Initialize(graphics);
    SetExecutor(std::move(executor));
}

BoosterItem& BoosterItem::SetExecutor(Executor executor) {
    _executor = std::move(executor);
    return *this;
}

void BoosterItem::SetReady() {
    col().setEnabled(true);
    _claimed = false;
}

void BoosterItem::OnContactEnter(Collider& other) {
    if (!_claimed && other.GetComponent<PlayerTarget>()) {
        Claim();
    }
}

void BoosterItem::Claim() {
    // Set before the effects run, so a contact that they cause is already ignored.
    _claimed = true;
    _graphics->Claim();
    // This copy of the shared pointer keeps the executor alive while it runs, even if `_executor`
    // is replaced or cleared meanwhile.
    if (const Executor executor = _executor) {
        executor->Execute(this);
    }
    onClaim.Dispatch(this);
}

void BoosterItem::ReturnItem() {
    _executor = nullptr;
    _graphics = nullptr;
    _claimed = false;
}

}  // namespace minnow
