/*
 * Collects browser pointer events and replays them into Input when Flush is called. Mouse events
 * are queued as they come, while touches first pass a filter that follows a single finger as
 * button 0. Positions stay in CSS pixels until Flush converts them, so they use the geometry set
 * at that time.
 */
#include "platform/input/CanvasPointer.h"

#include <algorithm>

#include "platform/input/Input.h"

namespace engine {

void CanvasPointer::SetGeometry(double cssWidth, double cssHeight, int drawableWidth, int drawableHeight,
                                const PixelRect& area) {
    // Sizes of zero or less become 1, because ToGame divides by the CSS size.
    _cssWidth = cssWidth > 0 ? cssWidth : 1.0;
    _cssHeight = cssHeight > 0 ? cssHeight : 1.0;
    _drawableWidth = std::max(1, drawableWidth);
    _drawableHeight = std::max(1, drawableHeight);
    _area = area;
}

// Scales to device pixels, flips y, then subtracts the area's corner. For a 400 by 300 canvas with
// an 800 by 600 buffer and an area at (100, 0), CSS (200, 100) gives x = 400 - 100 = 300 and y =
// 200 * 2 = 400.
void CanvasPointer::ToGame(double cssX, double cssY, float& x, float& y) const {
    const double scaleX = _drawableWidth / _cssWidth;
    const double scaleY = _drawableHeight / _cssHeight;
    x = static_cast<float>(cssX * scaleX - _area.x);
    y = static_cast<float>((_cssHeight - cssY) * scaleY - _area.y);
}

void CanvasPointer::MouseDown(double cssX, double cssY, int button) {
    _queue.push_back({Kind::Down, cssX, cssY, button});
}

void CanvasPointer::MouseMove(double cssX, double cssY) { _queue.push_back({Kind::Move, cssX, cssY, 0}); }

void CanvasPointer::MouseUp(double cssX, double cssY, int button) { _queue.push_back({Kind::Up, cssX, cssY, button}); }

void CanvasPointer::TouchStart(long id, double cssX, double cssY) {
    if (_touchHeld) return;
    _touchHeld = true;
    _touch = id;
    _queue.push_back({Kind::Down, cssX, cssY, 0});
}

void CanvasPointer::TouchMove(long id, double cssX, double cssY) {
    if (!_touchHeld || id != _touch) return;
    _queue.push_back({Kind::Move, cssX, cssY, 0});
}

void CanvasPointer::TouchEnd(long id, double cssX, double cssY) {
    if (!_touchHeld || id != _touch) return;
    _touchHeld = false;
    _queue.push_back({Kind::Up, cssX, cssY, 0});
}

void CanvasPointer::TouchCancel(long id) {
    // Cancelling an ignored finger must not release the one being followed.
    if (!_touchHeld || id != _touch) return;
    ReleaseAll();
}

void CanvasPointer::ReleaseAll() {
    _touchHeld = false;
    _queue.push_back({Kind::ReleaseAll, 0.0, 0.0, 0});
}

void CanvasPointer::Flush() {
    for (const Queued& e : _queue) {
        float x = 0.f, y = 0.f;
        ToGame(e.x, e.y, x, y);
        switch (e.kind) {
            case Kind::Down: Input::FeedPointerDown(x, y, e.button); break;
            case Kind::Move: Input::FeedPointerMove(x, y); break;
            case Kind::Up: Input::FeedPointerUp(x, y, e.button); break;
            // The queued zeros are unused here: Input releases its buttons at its own last
            // position.
            case Kind::ReleaseAll: Input::State().ReleaseAll(); break;
        }
    }
    _queue.clear();
}

}  // namespace engine
