#pragma once

#include <deque>
#include <functional>

#include "engine/host/HostEvent.h"
#include "platform/browser/PageLayout.h"

struct EmscriptenKeyboardEvent;
struct EmscriptenMouseEvent;
struct EmscriptenTouchEvent;
struct EmscriptenVisibilityChangeEvent;

namespace engine {

/// The page that the game is shown on: a canvas with a WebGL 2 context that fills the browser's window, the
/// fingers, mouse and keys on it, and whether it is seen.
class BrowserPage {
public:
    /// Throws, with a line fit for the player, when the browser offers no WebGL 2.
    BrowserPage();
    BrowserPage(const BrowserPage&) = delete;
    BrowserPage& operator=(const BrowserPage&) = delete;
    ~BrowserPage();

    /// Whether WebGL is drawn by the processor, as in a browser without a graphics driver.
    bool drawsInSoftware() const;

    /// Reads the page's size, density and safe area, and fits the canvas to them.
    void Fit();
    const PageLayout& layout() const { return _layout; }

    std::optional<HostEvent> PollEvent();

    /// Called at once, from the browser's event, when the page is hidden or left: there is no frame to
    /// wait for, as the browser draws none until the page is seen again.
    std::function<void()> onHidden;
    std::function<void()> onShown;
    /// Called once the browser has taken the WebGL context away, after the page has been treated as hidden.
    std::function<void()> onContextLost;

    /// Tells the page that a frame has been drawn, whose first hides the loading text.
    static void FrameDrawn();
    /// Shows a line of text over the game for a while, in place of the one shown before.
    static void ShowNotice(const std::string& text);
    /// Puts a message in place of the game, which has stopped.
    static void ShowFailure(const std::string& text);

private:
    static int OnTouch(int type, const EmscriptenTouchEvent* event, void* page);
    static int OnMouse(int type, const EmscriptenMouseEvent* event, void* page);
    static int OnKey(int type, const EmscriptenKeyboardEvent* event, void* page);
    static int OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* page);
    static void OnPageHide(void* page);
    static int OnContextLost(int type, const void* reserved, void* page);

    void SetVisible(bool visible);

    int _context = 0;
    PageLayout _layout;
    std::deque<HostEvent> _events;
    bool _mouseDown = false;
    bool _visible = true;
};

}  // namespace engine
