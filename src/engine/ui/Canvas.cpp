#include "engine/ui/Canvas.h"

#include "engine/host/Application.h"
#include "engine/ui/Interface.h"
#include "engine/ui/RectTransform.h"

namespace engine {

EnumNames<Canvas::Space> NamesOf(Canvas::Space) {
    return {{"screen", Canvas::Space::Screen}, {"world", Canvas::Space::World}};
}

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Data("space", &Canvas::_space);
    fields.Data("sortingOrder", &Canvas::_sortingOrder);
    fields.Data("overrideSorting", &Canvas::_overrideSorting);
    fields.Data("facesCamera", &Canvas::_facesCamera);
    fields.Check([](const Canvas& canvas) { return static_cast<bool>(canvas.GetComponent<RectTransform>()); },
                 "a Canvas needs a RectTransform beside it");
}

float Canvas::ScreenScale() {
    const Vector2 scale = Vector2(Application::screen().size) / kDesignSize;
    return std::min(scale.x, scale.y);
}

void Canvas::FitScreen() {
    if (!_isRoot || _space != Space::Screen) {
        return;
    }
    const Vector2 pixels = Application::screen().size;
    if (const Ref<RectTransform> rect = GetComponent<RectTransform>()) {
        rect->setSizeDelta(pixels / ScreenScale());
    }
    transform().setPosition({pixels / 2.0f, 0});
    transform().setLocalScale(Vector3(ScreenScale()));
}

void Canvas::OnAttach(bool) {
    const Ref<Transform> parent = transform().parent();
    _isRoot = !parent || !parent->GetComponentInParent<Canvas>(true);
    FitScreen();
}

void Canvas::OnEnable() {
    FitScreen();
    Interface::current().Add(*this);
}

void Canvas::OnDisable() {
    Interface::current().Remove(*this);
}

}  // namespace engine
