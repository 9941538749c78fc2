/*
 * Sizes screen canvases to the display and enters each canvas in the Interface while it is
 * enabled. OnAttach settles whether the canvas is a root, which FitScreen and screenScale both
 * rely on; nested canvases take their scale from the root above.
 */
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
    fields.Data("fitHeight", &Canvas::_fitHeight).Above(0);
    fields.Check([](const Canvas& canvas) { return static_cast<bool>(canvas.GetComponent<RectTransform>()); },
                 "a Canvas needs a RectTransform beside it");
}

namespace {

float ScaleToFit(Vector2 design) {
    const Vector2 scale = Vector2(Application::screen().size) / design;
    // The smaller ratio lets both sides fit. A 1920 by 1080 screen gives 1.78 and 0.5625 for the
    // 1080 by 1920 design, so 0.5625 wins; with a fitHeight of 600 the width decides, at 1.78.
    return std::min(scale.x, scale.y);
}

}  // namespace

float Canvas::ScreenScale() {
    return ScaleToFit(kDesignSize);
}

float Canvas::screenScale() const {
    if (!_isRoot) {
        if (const Ref<Transform> parent = transform().parent()) {
            if (const Ref<Canvas> root = parent->GetComponentInParent<Canvas>(true)) {
                return root->screenScale();
            }
        }
    }
    return ScaleToFit({kDesignSize.x, _fitHeight});
}

void Canvas::FitScreen() {
    if (!_isRoot || _space != Space::Screen) {
        return;
    }
    const Vector2 pixels = Application::screen().size;
    const float scale = screenScale();
    if (const Ref<RectTransform> rect = GetComponent<RectTransform>()) {
        // Dividing by the scale set below makes the scaled rectangle cover the screen: 1920 pixels
        // at 0.5625 are about 3413 units.
        rect->setSizeDelta(pixels / scale);
    }
    transform().setPosition({pixels / 2.0f, 0});
    transform().setLocalScale(Vector3(scale));
}

void Canvas::OnAttach(bool) {
    const Ref<Transform> parent = transform().parent();
    // The search starts at the parent so that this canvas is not taken for its own root. It must
    // precede FitScreen, which returns early for nested canvases.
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
