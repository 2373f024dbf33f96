// WebBackend: the game in a browser page. Implements: a WebGL2 context on the page's canvas
// (sized to the canvas's layout times the device pixel ratio; a canvas wider than the portrait
// game letterboxes it, and the phone's safe area insets reach Screen), the canvas's mouse and
// touch events fed through CanvasPointer, page visibility and window focus mapped to
// Application's focus, the frames driven by the browser's animation frames, and the player's
// saved data flushed to the browser's persistent storage after each save (see WebStorage).
//
// A hidden page gets no animation frames, so when the page is hidden the backend runs one frame
// at once: the game hears of the focus loss and stores its state, and the storage is flushed
// before the browser may discard the page.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/input/CanvasPointer.h"
#include "platform/math/Math.h"
#include "platform/runtime/Event.h"
#include "platform/window/IWindowBackend.h"

namespace engine {

class PreferenceStore;

class WebBackend final : public IWindowBackend {
public:
    ~WebBackend() override;

    // Null, with the reason in `error`, when the page has no canvas or no WebGL2.
    static std::unique_ptr<WebBackend> Create(std::string& error);

    void PollEvents() override;
    double Now() override;
    void Present() override;
    bool FixedFrameTime() const override { return _fixedFrameTime; }
    // Hands the frames to the browser; does not return (see the .cpp for the stack it keeps).
    void DriveFrames(const std::function<bool()>& frame) override;

    int drawableWidth() const override { return _drawableWidth; }
    int drawableHeight() const override { return _drawableHeight; }
    const PixelRect& gameArea() const override { return _area; }
    // WebGL2 is OpenGL ES 3.0.
    bool gles() const override { return true; }
    void SetPointerDriver(std::function<void()> driver) override { _driver = std::move(driver); }
    void SetFixedFrameTime(bool fixed) override { _fixedFrameTime = fixed; }
    void SetClearColor(const Color& color) { _clear = color; }
    double cssWidth() const { return _cssWidth; }
    double cssHeight() const { return _cssHeight; }
    // The page's backend while there is one.
    static WebBackend* Current();
    // Flushes the browser's storage after each of `store`'s saves. The store outlives the backend.
    void PersistSavesOf(PreferenceStore& store);

    // Browser callbacks (file-local trampolines call these).
    CanvasPointer& pointer() { return _pointer; }
    void OnVisibility(bool hidden);
    void OnFocus(bool focused);
    bool RunOneFrame();

private:
    WebBackend() = default;
    void RefreshSize();

    CanvasPointer _pointer;
    std::function<void()> _driver;
    const std::function<bool()>* _frame = nullptr;
    Subscription _saved;
    bool _persistPending = false;
    bool _fixedFrameTime = false;
    bool _hidden = false;
    int _context = 0;
    double _cssWidth = 1.0, _cssHeight = 1.0;
    int _drawableWidth = 1;
    int _drawableHeight = 1;
    PixelRect _area;
    Color _clear{0.55f, 0.78f, 0.96f, 1.f};
};

}  // namespace engine
