/*
 * Works out rectangles from anchors, pivot and size, and keeps them right as parents change. Place
 * is the heart of it: it reads the parent's rectangle, renews the bias between local and anchored
 * position, and passes on to the children when its own rectangle has changed. Changes therefore
 * travel from the top down.
 */
#include "engine/ui/RectTransform.h"

#include <utility>

#include "engine/ui/Alignment.h"

namespace engine {
namespace {

/// The anchors that content may name, as the corners of the parent's part that they span.
struct AnchorPresets {
    AnchorPresets() {
        const EnumNames<Alignment> points = NamesOf(Alignment{});
        for (std::size_t i = 0; i < points.names.size(); ++i) {
            const Vector2 point = ShareOf(static_cast<Alignment>(points.values[i]));
            Add(points.names[i], {point, point});
        }
        Add("fill", {0, 0, 1, 1});
        Add("topEdge", {0, 1, 1, 1});
        Add("bottomEdge", {0, 0, 1, 0});
        Add("leftEdge", {0, 0, 0, 1});
        Add("rightEdge", {1, 0, 1, 1});
        Add("across", {0, 0.5f, 1, 0.5f});
    }

    void Add(std::string_view name, Vector4 span) {
        names.push_back(name);
        spans.push_back(span);
    }

    std::vector<std::string_view> names;
    std::vector<Vector4> spans;
};

}  // namespace

void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields.Data("anchor", &RectTransform::_anchors);
    fields.Data("pivot", &RectTransform::_pivot);
    fields.Data("size", &RectTransform::_sizeDelta);
    // Until it is first placed the transform stands at the origin, so all of the anchored position is bias.
    fields.Data("position", &RectTransform::_bias);
}

void RectTransform::Anchors::Read(const Reader& reader) {
    static const AnchorPresets presets;
    // What cannot be read as a list or a known name leaves both anchors at the parent's middle.
    // Two numbers give one point for both corners; a longer list gives min, then max.
    Vector4 span{0.5f};
    if (reader.isList() && reader.size() == 2) {
        ReadValue(reader, min);
        span = {min, min};
    } else if (reader.isList()) {
        ReadValue(reader, span);
    } else if (std::size_t index = 0; reader.ReadChoice(presets.names, index)) {
        span = presets.spans[index];
    }
    min = {span.x, span.y};
    max = {span.z, span.w};
}

void RectTransform::setAnchoredPosition(Vector2 position) {
    transform().setLocalPosition({position - _bias, transform().localPosition().z});
}

void RectTransform::setSizeDelta(Vector2 size) {
    _sizeDelta = size;
    Place();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchors = {min, max};
    Place();
}

void RectTransform::OnAttach(bool keptWorldPose) {
    Place(!keptWorldPose);
}

void RectTransform::Place(bool keepAnchoredPosition) {
    const Ref<Transform> parent = transform().parent();
    const Rect frame = parent ? RectOf(*parent) : Rect{};
    const Vector2 span = (_anchors.max - _anchors.min) * frame.size;
    // This must be read before the bias is replaced, since the anchored position is computed from
    // the bias.
    const Vector2 position = anchoredPosition();
    // In a parent 200 wide that starts at -100, an anchor at the left edge gives a bias of 100, so
    // an anchored x of 10 puts the transform at -90.
    const Vector2 bias = -(frame.position + _anchors.min * frame.size + span * _pivot);
    if (std::exchange(_bias, bias) != bias && keepAnchoredPosition) {
        setAnchoredPosition(position);
    }
    // Stretched across 200 with a size delta of -20 the width is 180; a delta of -250 gives 0, not
    // a negative size.
    const Vector2 size = glm::max(span + _sizeDelta, 0.0f);
    // An unchanged rectangle ends the descent here, as children take only this rectangle from
    // their parent.
    if (const Rect rect{-size * _pivot, size}; std::exchange(_rect, rect) != rect) {
        PlaceChildrenOf(object());
    }
}

void RectTransform::PlaceChildrenOf(const Object& parent) {
    for (const auto& child : parent.children()) {
        if (const Ref<RectTransform> rect = child->GetComponent<RectTransform>()) {
            rect->Place();
        } else {
            // An object without a rectangle of its own shares its parent's, so those beneath it
            // have to be placed too.
            PlaceChildrenOf(*child);
        }
    }
}

Rect RectOf(const Transform& transform) {
    const Ref<RectTransform> nearest = transform.GetComponentInParent<RectTransform>(true);
    return nearest ? nearest->rect() : Rect{};
}

}  // namespace engine
