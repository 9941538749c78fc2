#pragma once

#include <string>
#include <vector>

#include "core/Engine.h"
#include "engine/host/Frame.h"

namespace minnow {

class PlayerView;

/// Something drawn on the screen, and the object that drew it.
struct Drawn {
    Rect rect;  // pixels from the screen's bottom left
    const Object* by = nullptr;
};

/// A floating text, and what it says.
struct Message {
    Rect rect;
    const Object* by = nullptr;
    std::string text;  // of its letters that are plain ASCII
};

/// Points sampled over the area of something in the world, as the lens shows it.
struct Area {
    std::vector<Vector2> points;  // pixels
    const Object* by = nullptr;   // whose it is: a fish's root, a telegraph, a bomb
};

/// A mesh that could stand in front of the player: its middle's ring on the screen, which is convex.
struct Cover {
    std::vector<Vector2> outline;
    Rect extent;
    float depth = 0;  // of its middle, ahead of the lens
    const Object* by = nullptr;
};

/// What one frame of play shows that the audit judges, sorted by what drew each thing. It is worked out from
/// the frame's drawn values only: the game's objects say no more than what a drawn thing is, and how fast a
/// threat can swim.
///
/// Areas are sampled: a body by 35 points over the ellipsoid in its mesh's bounds, a telegraph by 9 points
/// over its quad, and a quad is its rectangle on the screen (a letter, the part of its em that holds ink).
struct Shown {
    /// Reads a frame that names its drawers, while the objects that drew it still live.
    static Shown Of(const Frame& frame, const PlayerView& player);

    std::vector<Vector2> body;        // over all of the player's meshes
    std::vector<Vector2> bodyMiddle;  // the part of those away from its outline
    Rect bodyExtent;
    bool outlined = true;       // whether the player's outline shows through whatever is in front of it
    std::vector<Cover> nearer;  // meshes that are not the player's, nearer the lens than its body

    std::vector<Area> threats;       // near enough to reach the player within 2 s at their top speed
    std::vector<Area> telegraphs;    // whose area the player is within 1 unit of
    std::vector<Drawn> interface;    // at an opacity that hides what is beneath
    std::vector<Drawn> signs;        // over the world, at more than a third of their opacity
    std::vector<Drawn> othersSigns;  // those of the signs that are not the player's
    std::vector<Message> texts;      // floating, at more than half their opacity
};

/// Whether `point` lies inside a convex polygon, whichever way round it runs.
bool IsInside(Vector2 point, const std::vector<Vector2>& polygon);

/// The names of an object and of a few above it, such as "chomper/Badge/Level", to say what is drawn where.
std::string PathOf(const Object* object);

}  // namespace minnow
