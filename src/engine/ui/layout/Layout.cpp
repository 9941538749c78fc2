/*
 * Measures the active children, asks the derived class for their corners and moves those whose
 * place has changed since the last run.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/ui/Text.h"

namespace engine {

Rect RoomOf(const RectTransform& child) {
    Rect room = child.rect();
    if (const Ref<Text> label = child.GetComponent<Text>(); label && room.size.x == 0) {
        room.size.x = label->extent().x;
        // A centred label 80 wide starts at -40.
        room.position.x = -room.size.x * ShareOf(label->alignment()).x;
    }
    return room;
}

void Layout::Arrange() {
    std::vector<Place> places;
    std::vector<Vector2> sizes;
    for (const auto& child : object().children()) {
        if (const Ref<RectTransform> rect = child->GetComponent<RectTransform>();
            rect && child->activeSelf()) {
            const Rect room = RoomOf(*rect);
            // A corner minus the room's own offset gives the pivot's position; the corner is added
            // below.
            places.push_back({rect, -room.position});
            sizes.push_back(room.size);
        }
    }
    const std::vector<Vector2> corners = Corners(RectOf(transform()), sizes);
    for (std::size_t i = 0; i < places.size(); ++i) {
        places[i].position += corners[i];
        // Compared by index, child included, so a child that moves up the list is placed again.
        if (i >= _places.size() || _places[i] != places[i]) {
            places[i].child->transform().setLocalPosition({places[i].position, 0});
        }
    }
    _places = std::move(places);
}

}  // namespace engine
