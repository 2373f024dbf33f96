#include "platform/web/WebBackend.h"

#include <GLES3/gl3.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <spdlog/spdlog.h>

#include <cmath>

#include "platform/haptics/Haptics.h"
#include "platform/input/Input.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Application.h"
#include "platform/ui/Screen.h"
#include "platform/web/WebHaptics.h"
#include "platform/window/PointerBridge.h"

namespace engine {

namespace {

constexpr const char* kWebCanvas = "#canvas";
WebBackend* g_webBackend = nullptr;

// The page's pre-js (src/platform/web/page/pre.js) flushes the data folder to IndexedDB.
void PersistWebStorage() {
    EM_ASM({
        if (Module.stylesprintPersist) Module.stylesprintPersist();
    });
}

// The phone's safe-area insets in CSS pixels (top, right, bottom, left), read by the page from
// CSS env(safe-area-inset-*); all 0 on a screen without notches.
double WebSafeInset(int side) {
    return EM_ASM_DOUBLE(
        {
            var f = Module.stylesprintSafeInsets;
            return f ? f()[$0] : 0;
        },
        side);
}

// Each browser callback returns true to keep the browser's own handling (scrolling, zooming,
// the mouse events it would make up from a touch) off the canvas.
EM_BOOL OnMouseWebBackend(int type, const EmscriptenMouseEvent* e, void*) {
    if (!g_webBackend) return EM_FALSE;
    CanvasPointer& p = g_webBackend->pointer();
    const int button = e->button == 0 ? 0 : e->button == 2 ? 1 : e->button == 1 ? 2 : -1;
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            if (button >= 0) p.MouseDown(e->clientX, e->clientY, button);
            break;
        case EMSCRIPTEN_EVENT_MOUSEUP:
            if (button >= 0) p.MouseUp(e->clientX, e->clientY, button);
            break;
        case EMSCRIPTEN_EVENT_MOUSEMOVE: p.MouseMove(e->clientX, e->clientY); break;
        default: return EM_FALSE;
    }
    return EM_TRUE;
}

EM_BOOL OnTouchWebBackend(int type, const EmscriptenTouchEvent* e, void*) {
    if (!g_webBackend) return EM_FALSE;
    CanvasPointer& p = g_webBackend->pointer();
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART: p.TouchStart(t.identifier, t.clientX, t.clientY); break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE: p.TouchMove(t.identifier, t.clientX, t.clientY); break;
            case EMSCRIPTEN_EVENT_TOUCHEND: p.TouchEnd(t.identifier, t.clientX, t.clientY); break;
            case EMSCRIPTEN_EVENT_TOUCHCANCEL: p.TouchCancel(t.identifier); break;
            default: break;
        }
    }
    return EM_TRUE;
}

EM_BOOL OnVisibilityWebBackend(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    if (g_webBackend) g_webBackend->OnVisibility(e->hidden);
    return EM_FALSE;
}

EM_BOOL OnFocusWebBackend(int type, const EmscriptenFocusEvent*, void*) {
    if (g_webBackend) g_webBackend->OnFocus(type == EMSCRIPTEN_EVENT_FOCUS);
    return EM_FALSE;
}

// The frames run on a stack that stays where DriveFrames left it (see DriveFrames).
EM_JS(void, StartAnimationFramesWebBackend, (void* backend, int stackTop), {
    // Leaving main unwinds the wasm stack pointer to main's own frame, but the game's objects
    // live in the frames of the calls that are still "running" (RunApp, FrameLoop::Run). Once
    // main has returned, the stack pointer is set back below them, so every later call from the
    // browser (frames and events) builds its frames beneath and never over them.
    Promise.resolve().then(function() { stackRestore(stackTop); });
    function tick() {
        var goOn = false;
        try {
            goOn = Module._stylesprint_web_frame(backend);
        } catch (e) {
            if (Module.stylesprintStopped) Module.stylesprintStopped(e);
            throw e;
        }
        if (Module.stylesprintFrame) Module.stylesprintFrame();
        if (goOn) requestAnimationFrame(tick);
    }
    requestAnimationFrame(tick);
    // Ends main like emscripten_set_main_loop does; the runtime stays alive.
    throw 'unwind';
});

}  // namespace

std::unique_ptr<WebBackend> WebBackend::Create(std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kWebCanvas, &attributes);
    if (context <= 0) {
        error = "no WebGL2 context on the page's canvas (error " + std::to_string(static_cast<int>(context)) + ")";
        EM_ASM({
            if (Module.stylesprintStopped)
                Module.stylesprintStopped('this browser offers no WebGL2, which the game draws with');
        });
        return nullptr;
    }
    emscripten_webgl_make_context_current(context);

    std::unique_ptr<WebBackend> backend(new WebBackend());
    backend->_context = static_cast<int>(context);
    g_webBackend = backend.get();
    emscripten_set_mousedown_callback(kWebCanvas, nullptr, EM_TRUE, OnMouseWebBackend);
    // Moves and releases outside the canvas still belong to a press that began on it.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, OnMouseWebBackend);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, OnMouseWebBackend);
    emscripten_set_touchstart_callback(kWebCanvas, nullptr, EM_TRUE, OnTouchWebBackend);
    emscripten_set_touchmove_callback(kWebCanvas, nullptr, EM_TRUE, OnTouchWebBackend);
    emscripten_set_touchend_callback(kWebCanvas, nullptr, EM_TRUE, OnTouchWebBackend);
    emscripten_set_touchcancel_callback(kWebCanvas, nullptr, EM_TRUE, OnTouchWebBackend);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibilityWebBackend);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnFocusWebBackend);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnFocusWebBackend);
    Haptics::SetBackend(std::make_unique<WebHaptics>());
    // A link (already checked by Application::OpenURL) opens in a new tab that cannot reach back.
    Application::SetUrlOpener([](const std::string& url) {
        EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener,noreferrer'); }, url.c_str());
        return true;
    });
    backend->RefreshSize();
    spdlog::info("web: {}x{} drawing buffer, {}", backend->_drawableWidth, backend->_drawableHeight,
                 reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return backend;
}

WebBackend* WebBackend::Current() { return g_webBackend; }

WebBackend::~WebBackend() {
    emscripten_html5_remove_all_event_listeners();
    if (g_webBackend == this) g_webBackend = nullptr;
    if (_context > 0) emscripten_webgl_destroy_context(_context);
}

void WebBackend::PersistSavesOf(PreferenceStore& store) {
    _saved = store.OnSaved.Subscribe([this] { _persistPending = true; });
}

void WebBackend::RefreshSize() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(kWebCanvas, &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    if (width != _drawableWidth || height != _drawableHeight) {
        emscripten_set_canvas_element_size(kWebCanvas, width, height);
    }
    _cssWidth = cssWidth > 0 ? cssWidth : 1.0;
    _cssHeight = cssHeight > 0 ? cssHeight : 1.0;
    _drawableWidth = width;
    _drawableHeight = height;
    _area = Letterbox::Fit(width, height);
    _pointer.SetGeometry(_cssWidth, _cssHeight, width, height, _area);

    Screen::SetSize(_area.width, _area.height);
    Screen::SetDpi(static_cast<float>(Screen::kDefaultDpi * ratio));
    // The insets in device pixels, then relative to the game area (top-left origin, y down).
    const double scale = width / _cssWidth;
    const double top = WebSafeInset(0) * scale, right = WebSafeInset(1) * scale;
    const double bottom = WebSafeInset(2) * scale, left = WebSafeInset(3) * scale;
    const double areaTop = height - (_area.y + _area.height);
    const double x0 = std::max(left, static_cast<double>(_area.x)) - _area.x;
    const double y0 = std::max(top, areaTop) - areaTop;
    const double x1 = std::min(width - right, static_cast<double>(_area.x + _area.width)) - _area.x;
    const double y1 = std::min(height - bottom, areaTop + _area.height) - areaTop;
    Screen::SetSafeArea(UiRect(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                               static_cast<float>(y1 - y0)));
}

void WebBackend::PollEvents() {
    Input::BeginFrame();
    RefreshSize();
    _pointer.Flush();
    if (_driver) _driver();
    PublishPointerToUi(_area.height);
    // The browser shows the buffer when the frame's callback returns, so it is cleared first.
    glViewport(0, 0, _drawableWidth, _drawableHeight);
    glClearColor(_clear.r, _clear.g, _clear.b, _clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

double WebBackend::Now() { return emscripten_get_now() / 1000.0; }

void WebBackend::Present() {
    if (!_persistPending) return;
    _persistPending = false;
    PersistWebStorage();
}

void WebBackend::OnVisibility(bool hidden) {
    if (hidden == _hidden) return;
    _hidden = hidden;
    Application::NotifyFocus(!hidden);
    if (!hidden) return;
    _pointer.ReleaseAll();
    // No more animation frames come while hidden: this one hears the focus loss and saves.
    if (_frame) RunOneFrame();
    PersistWebStorage();
}

void WebBackend::OnFocus(bool focused) {
    if (_hidden) return;
    if (!focused) _pointer.ReleaseAll();
    Application::NotifyFocus(focused);
}

bool WebBackend::RunOneFrame() { return _frame && (*_frame)(); }

void WebBackend::DriveFrames(const std::function<bool()>& frame) {
    _frame = &frame;
    // Everything the frames use lives in the frames of the calls below this one, which must never
    // be written over: the browser's calls get a stack that starts beneath this frame.
    const int stackTop = EM_ASM_INT({ return stackSave(); });
    StartAnimationFramesWebBackend(this, stackTop);
}

}  // namespace engine

// The page calls this once per animation frame; false ends the frames (the game quit).
extern "C" EMSCRIPTEN_KEEPALIVE int stylesprint_web_frame(void* backend) {
    auto* web = static_cast<engine::WebBackend*>(backend);
    return web->RunOneFrame() ? 1 : 0;
}
