// IWindowBackend: a frame source with a surface to draw on, the desktop's window or a browser
// page's canvas. What the app needs of either: the drawable's size in pixels, the part of it the
// portrait game uses, a pointer the game itself may drive (the built-in player) and frames
// stepped by a fixed time instead of the clock (repeatable screenshots).
#pragma once

#include <functional>

#include "platform/runtime/FrameLoop.h"
#include "platform/window/Letterbox.h"

namespace engine {

class IWindowBackend : public IFrameBackend {
public:
    virtual int drawableWidth() const = 0;
    virtual int drawableHeight() const = 0;
    // The part of the drawable the game draws to and takes the pointer in (drawable pixels,
    // bottom-left origin); Screen has its size.
    virtual const PixelRect& gameArea() const = 0;
    // Whether the GL context is OpenGL ES (the renderer picks its shader dialect by it).
    virtual bool gles() const = 0;
    // Called each frame after the events, to feed pointer events computed from the game itself;
    // empty for none.
    virtual void SetPointerDriver(std::function<void()> driver) = 0;
    virtual void SetFixedFrameTime(bool fixed) = 0;
};

}  // namespace engine
