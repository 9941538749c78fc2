#include "platform/browser/BrowserPage.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/html5_webgl.h>

#include "platform/browser/PageKeys.h"
#include "platform/window/EventTranslation.h"

namespace engine {
namespace {

constexpr const char* kCanvas = "#canvas";

// clang-format off
// The canvas's size in CSS pixels, the display's density, then the insets that index.html measures with
// env(safe-area-inset-*) on the element "safe-area": left, right, top, bottom.
EM_JS(void, ReadPageLayout, (double* numbers), {
    const rect = document.getElementById("canvas").getBoundingClientRect();
    const insets = getComputedStyle(document.getElementById("safe-area"));
    const values = [rect.width, rect.height, window.devicePixelRatio || 1, insets.paddingLeft,
                    insets.paddingRight, insets.paddingTop, insets.paddingBottom];
    values.forEach((value, index) => { HEAPF64[(numbers >> 3) + index] = parseFloat(value) || 0; });
});

// html5.h knows no pagehide, which is the one sure word on some phones that the page is going.
// The callback is a C function's place in the function table, as JavaScript calls it.
EM_JS(void, ListenForPageHide, (int callback, void* page), {
    window.addEventListener("pagehide", () => wasmTable.get(callback)(page));
});

// WebGL names every renderer alike, and tells the real one only through this extension.
EM_JS(int, RendererIsSoftware, (), {
    const context = GL.currentContext.GLctx;
    const names = context.getExtension("WEBGL_debug_renderer_info");
    const name = names ? String(context.getParameter(names.UNMASKED_RENDERER_WEBGL)) : "";
    return /llvmpipe|softpipe|SwiftShader/.test(name) ? 1 : 0;
});

// The boxes of index.html: "notice", which fades by itself, and "failure", which stays. Hidden for a moment,
// a box that has faded starts its fading again.
EM_JS(void, ShowOnPage, (const char* box, const char* text), {
    const element = document.getElementById(UTF8ToString(box));
    element.querySelector(".text").textContent = UTF8ToString(text);
    element.hidden = true;
    void element.offsetWidth;
    element.hidden = false;
});

EM_JS(void, TellFrameDrawn, (), {
    if (Module.onFrameDrawn) {
        Module.onFrameDrawn();
    }
});
// clang-format on

using TouchPhase = TouchEvent::Phase;

TouchPhase PhaseOfTouch(int type) {
    switch (type) {
        case EMSCRIPTEN_EVENT_TOUCHSTART: return TouchPhase::Began;
        case EMSCRIPTEN_EVENT_TOUCHMOVE: return TouchPhase::Moved;
        case EMSCRIPTEN_EVENT_TOUCHEND: return TouchPhase::Ended;
        default: return TouchPhase::Cancelled;
    }
}

}  // namespace

BrowserPage::BrowserPage() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = false;
    attributes.depth = true;
    attributes.stencil = false;
    attributes.antialias = false;  // the renderer chooses its own multisampling
    attributes.premultipliedAlpha = false;
    _context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (_context <= 0 || emscripten_webgl_make_context_current(_context) != EMSCRIPTEN_RESULT_SUCCESS) {
        throw std::runtime_error("Minnow needs WebGL 2, which this browser does not offer");
    }
    Fit();

    emscripten_set_touchstart_callback(kCanvas, this, false, &OnTouch);
    emscripten_set_touchmove_callback(kCanvas, this, false, &OnTouch);
    emscripten_set_touchend_callback(kCanvas, this, false, &OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, false, &OnTouch);
    // A drag that leaves the canvas still ends where the button is let go.
    emscripten_set_mousedown_callback(kCanvas, this, false, &OnMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, &OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, &OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, &OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, &OnKey);
    emscripten_set_visibilitychange_callback(this, false, &OnVisibility);
    emscripten_set_webglcontextlost_callback(kCanvas, this, false, &OnContextLost);
    ListenForPageHide(reinterpret_cast<int>(&OnPageHide), this);
}

BrowserPage::~BrowserPage() {
    emscripten_html5_remove_all_event_listeners();
    emscripten_webgl_destroy_context(_context);
}

bool BrowserPage::drawsInSoftware() const {
    return RendererIsSoftware() != 0;
}

void BrowserPage::Fit() {
    double numbers[7];
    ReadPageLayout(numbers);
    _layout = {
        .cssSize = {numbers[0], numbers[1]},
        .pixelRatio = static_cast<float>(numbers[2]),
        .insetLeft = static_cast<float>(numbers[3]),
        .insetRight = static_cast<float>(numbers[4]),
        .insetTop = static_cast<float>(numbers[5]),
        .insetBottom = static_cast<float>(numbers[6]),
    };
    const Vector2Int wanted = _layout.canvasSize();
    Vector2Int current;
    emscripten_get_canvas_element_size(kCanvas, &current.x, &current.y);
    if (current != wanted) {
        emscripten_set_canvas_element_size(kCanvas, wanted.x, wanted.y);
    }
}

std::optional<HostEvent> BrowserPage::PollEvent() {
    if (_events.empty()) {
        return std::nullopt;
    }
    HostEvent event = _events.front();
    _events.pop_front();
    return event;
}

void BrowserPage::FrameDrawn() {
    TellFrameDrawn();
}

void BrowserPage::ShowNotice(const std::string& text) {
    ShowOnPage("notice", text.c_str());
}

void BrowserPage::ShowFailure(const std::string& text) {
    ShowOnPage("failure", text.c_str());
}

int BrowserPage::OnTouch(int type, const EmscriptenTouchEvent* event, void* page) {
    auto& self = *static_cast<BrowserPage*>(page);
    for (int index = 0; index < event->numTouches; ++index) {
        const EmscriptenTouchPoint& point = event->touches[index];
        if (point.isChanged) {
            const Vector2 css(static_cast<float>(point.targetX), static_cast<float>(point.targetY));
            self._events.emplace_back(TouchEvent{PhaseOfTouch(type),
                                                 static_cast<int>(point.identifier & INT32_MAX),
                                                 self._layout.PixelAt(css)});
        }
    }
    // Taken, so that the page neither scrolls, zooms nor makes a mouse of the finger.
    return true;
}

int BrowserPage::OnMouse(int type, const EmscriptenMouseEvent* event, void* page) {
    auto& self = *static_cast<BrowserPage*>(page);
    TouchPhase phase = TouchPhase::Moved;
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        if (event->button != 0) {
            return false;
        }
        phase = TouchPhase::Began;
        self._mouseDown = true;
    } else if (!self._mouseDown || (type == EMSCRIPTEN_EVENT_MOUSEUP && event->button != 0)) {
        return false;
    } else if (type == EMSCRIPTEN_EVENT_MOUSEUP) {
        phase = TouchPhase::Ended;
        self._mouseDown = false;
    }
    // The canvas lies at the page's top left, so the window's coordinates are the canvas's.
    const Vector2 css(static_cast<float>(event->clientX), static_cast<float>(event->clientY));
    self._events.emplace_back(TouchEvent{phase, kMouseFinger, self._layout.PixelAt(css)});
    return true;
}

int BrowserPage::OnKey(int type, const EmscriptenKeyboardEvent* event, void* page) {
    const std::optional<Key> key = KeyAtCode(event->code);
    if (!key) {
        return false;
    }
    if (!event->repeat) {
        static_cast<BrowserPage*>(page)->_events.emplace_back(
            KeyEvent{*key, type == EMSCRIPTEN_EVENT_KEYDOWN});
    }
    // Taken, or the arrows and the space bar would scroll the page.
    return true;
}

int BrowserPage::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* page) {
    static_cast<BrowserPage*>(page)->SetVisible(!event->hidden);
    return false;
}

void BrowserPage::OnPageHide(void* page) {
    static_cast<BrowserPage*>(page)->SetVisible(false);
}

int BrowserPage::OnContextLost(int, const void*, void* page) {
    auto& self = *static_cast<BrowserPage*>(page);
    self.SetVisible(false);
    if (self.onContextLost) {
        self.onContextLost();
    }
    return false;
}

// As on a phone: a hidden game loses the focus, then pauses; a shown one resumes, then takes the focus.
void BrowserPage::SetVisible(bool visible) {
    if (visible == _visible) {
        return;
    }
    _visible = visible;
    if (visible) {
        _events.emplace_back(PauseEvent{false});
        _events.emplace_back(FocusEvent{true});
        if (onShown) {
            onShown();
        }
    } else {
        _events.emplace_back(FocusEvent{false});
        _events.emplace_back(PauseEvent{true});
        if (onHidden) {
            onHidden();
        }
    }
}

}  // namespace engine
