/*
 * Flattens the trees beneath the root canvases into one list of elements, back to front, and
 * paints it. World canvases are walked first, far to near, then screen canvases, and each object
 * hands its tint, clip, sorting order and touch flags down to its children by value. A stable sort
 * by sorting order follows, so the order of the walk decides between equals. Drawing goes through
 * the same list as any other caller of Elements gets, which keeps what is seen and what is listed
 * in step.
 */
#include "engine/ui/Interface.h"

#include "engine/camera/Camera.h"
#include "engine/host/Application.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/effects/UiEffect.h"
#include "engine/ui/paint/Brush.h"

namespace engine {
namespace {

using Element = Interface::Element;

constexpr float kInvisible = 1.0f / 512;  // opacity
/// How far what is on a world canvas may reach from its pivot, in diagonals of the canvas.
constexpr float kWorldCanvasReach = 1.5f;

template <class T>
T* EnabledOn(const Object& object) {
    T* component = object.GetComponent<T>().get();
    return component && component->enabled() ? component : nullptr;
}

/// Takes in what the object's own components say. False when it and all beneath it are hidden.
bool ApplyOwnState(Element& element) {
    const Object& object = *element.object;
    if (const Ref<Canvas> canvas = object.GetComponent<Canvas>()) {
        if (!canvas->enabled()) {
            return false;
        }
        // A nested canvas that sets its own order also leaves the masks above it behind, but it
        // still inherits tint and touch flags.
        if (canvas->isRoot() || canvas->overrideSorting()) {
            element.sortingOrder = canvas->sortingOrder();
            element.clip.reset();
        }
    }
    // The flags can only be cleared on the way down: a group that allows touches does not win them
    // back beneath one that refuses them.
    if (const auto* group = EnabledOn<CanvasGroup>(object)) {
        element.tint.a *= group->alpha();
        element.interactable &= group->interactable();
        element.blocksRaycasts &= group->blocksRaycasts();
    }
    if (const auto* control = EnabledOn<Control>(object)) {
        element.tint = element.tint * control->tint();
    }
    if (const Ref<RectTransform> rect = object.GetComponent<RectTransform>()) {
        element.rect = rect->rect();
    }
    // Failing here drops the whole subtree. A group at 0.5 above one at 0.003 gives 0.0015, which
    // is under 1/512 (about 0.00195), so nothing beneath is visited.
    const Vector3& scale = object.transform().localScale();
    return element.tint.a > kInvisible && scale.x != 0 && scale.y != 0;
}

UiClip ClipBeneath(const Element& element, const RectMask& mask) {
    const Rect inner = element.rect.Grown(Vector2(-mask.inset()));
    // An inset that uses up the rectangle must end here, since the radius below is divided by the
    // inner height.
    if (inner.size.x <= 0 || inner.size.y <= 0) {
        return {};
    }
    const Rect area = element.placement.Around(inner).value_or(Rect{});
    // The radius is scaled from the object's units to the screen's: 10 on an inner height of 50
    // shown 100 high becomes 20. If the overlap is then only 30 wide, it is capped at 15. Of a
    // mask further up only the area counts, not its radius.
    UiClip clip{element.clip ? area.Overlap(element.clip->area) : area,
                mask.radius() * area.size.y / inner.size.y};
    clip.radius = std::min({clip.radius, clip.area.size.x / 2, clip.area.size.y / 2});
    return clip;
}

/// `element` comes with what its object inherits.
void Collect(Element element, std::vector<Element>& elements) {
    if (!ApplyOwnState(element)) {
        return;
    }
    const Object& object = *element.object;
    if (object.GetComponent<Graphic>() || object.GetComponent<Control>()) {
        elements.push_back(element);
    }
    // This comes after the element is listed, so a mask cuts what is beneath it but not the
    // graphic on its own object.
    if (const auto* mask = EnabledOn<RectMask>(object)) {
        element.clip = ClipBeneath(element, *mask);
    }
    // The element is reused for each child, so the parent's placement is kept aside. Without it
    // the second child would be placed relative to the first.
    const Placement own = element.placement;
    for (const auto& child : object.children()) {
        if (child->activeSelf()) {
            element.object = child.get();
            element.placement = own.OfChild(child->transform());
            Collect(element, elements);
        }
    }
}

bool IsRootIn(const Canvas& canvas, Canvas::Space space) {
    return canvas.isRoot() && canvas.space() == space;
}

void Paint(const Element& element, UiDrawList& list) {
    Brush brush{list, {.toScreen = element.placement.flat(), .clip = element.clip}, element.tint};
    const Ref<UiEffect> effect = UiEffect::Of(*element.object);
    for (const auto& component : element.object->components()) {
        const auto* graphic = static_cast<const Graphic*>(component->CastTo(QueryFor<Graphic>()));
        if (!graphic || !graphic->enabled()) {
            continue;
        }
        if (effect) {
            // An effect is given a graphic even when the graphic's own alpha is too low to show;
            // without an effect such a graphic is skipped.
            effect->Paint(*graphic, brush, element.rect);
        } else if (graphic->alpha() > kInvisible) {
            graphic->Paint(brush, element.rect);
        }
    }
}

}  // namespace

Interface& Interface::current() {
    return RunScoped<Interface>();
}

Interface::Interface() : _screenSize(Application::screen().size) {
    World::current().Schedule(Phase::Input, [this] { FollowScreen(); });
}

void Interface::FollowScreen() {
    if (const Vector2Int size = Application::screen().size; size != _screenSize) {
        _screenSize = size;
        for (Canvas* canvas : _canvases) {
            canvas->FitScreen();
        }
    }
}

std::vector<Element> Interface::Elements() const {
    std::vector<Element> elements;
    AddWorldElements(elements);
    for (const Canvas* canvas : _canvases) {
        // Nested canvases are passed over, because the walk from their root reaches them.
        if (IsRootIn(*canvas, Canvas::Space::Screen)) {
            Collect({&canvas->object(), Placement::OfRoot(*canvas, {})}, elements);
        }
    }
    // At equal order screen canvases stay above world ones, but a world canvas at 5 is drawn over
    // a screen canvas at 0.
    std::ranges::stable_sort(elements, {}, &Element::sortingOrder);
    return elements;
}

void Interface::AddWorldElements(std::vector<Element>& elements) const {
    const Ref<Camera> camera = Camera::main();
    if (!camera) {
        return;
    }
    const Lens lens = camera->lens();
    const Frustum frustum(lens);
    std::multimap<float, const Canvas*, std::greater<>> farToNear;
    for (const Canvas* canvas : _canvases) {
        if (IsRootIn(*canvas, Canvas::Space::World)) {
            const Transform& transform = canvas->transform();
            // A canvas of 400 by 300 at scale 0.01 measures 4 by 3, so its diagonal is 5 and it is
            // tested with a reach of 7.5.
            const float diagonal = glm::length(RectOf(transform).size * Vector2(transform.worldScale()));
            if (frustum.Touches(transform.position(), diagonal * kWorldCanvasReach)) {
                // The camera's own position is not subtracted: that would shift every depth by the
                // same amount and leave the order as it is.
                farToNear.emplace(glm::dot(transform.position(), lens.rotation * kForward), canvas);
            }
        }
    }
    for (const auto& [depth, canvas] : farToNear) {
        Collect({&canvas->object(), Placement::OfRoot(*canvas, lens)}, elements);
    }
}

void Interface::Draw(UiDrawList& list, std::vector<const Object*>* drawers) const {
    for (const Element& element : Elements()) {
        if (element.placement.Around(element.rect)) {
            Guarded(element.object, [&] { Paint(element, list); });
        }
        if (drawers) {
            // Resizing fills only the new slots. When an element takes the list from 3 quads to 5,
            // entries 3 and 4 name its object.
            drawers->resize(list.quads.size(), element.object);
        }
    }
}

}  // namespace engine
