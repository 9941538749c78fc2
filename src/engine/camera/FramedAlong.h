#pragma once

#include "engine/scene/EnabledRoll.h"

namespace engine {

/// Marks something that a camera with open framing keeps in the open part of the screen beside its own
/// subject while the two are near, as far as the shot allows: the player in a shot of a boss or a gate, and a
/// boss in the player's. On a camera's own subject, it tells how much of the screen the subject takes.
class FramedAlong final : public EnabledRoll<FramedAlong> {
public:
    static void Describe(Fields<FramedAlong>& fields);

    /// In world units around its object, grown with its scale.
    float radius() const;
    float reach() const { return _reach; }

private:
    float _radius = 1;  // world units about its place that are kept in the open, at its own scale
    float _reach = 12;  // world units from a camera's subject within which it counts
};

}  // namespace engine
