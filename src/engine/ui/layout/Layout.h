#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// Gives each active child that has a rectangle its place. A child is moved only when that place changes, so
/// it is free to shake or slide in between.
class Layout : public Component {
public:
    static void Describe(Fields<Layout>& fields) { fields.Data("align", &Layout::_align); }

    /// Happens by itself on enabling and late in every frame.
    void Arrange();

protected:
    /// Where the block of children lies in the rectangle, in shares of the room that is left.
    Vector2 alignment() const { return ShareOf(_align); }

private:
    struct Place {
        Ref<RectTransform> child;
        Vector2 position;  // local

        bool operator==(const Place&) const = default;
    };

    void OnEnable() final { Arrange(); }
    void OnLateFrame() final { Arrange(); }
    /// The bottom left corner for each of `sizes`.
    virtual std::vector<Vector2> Corners(Rect frame, const std::vector<Vector2>& sizes) const = 0;

    Alignment _align = Alignment::Center;
    std::vector<Place> _places;
};

/// What a child takes up around its pivot. A label without a width is as wide as its text.
Rect RoomOf(const RectTransform& child);

}  // namespace engine
