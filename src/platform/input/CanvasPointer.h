// CanvasPointer: a web page's mouse and touch events, as the browser reports them (CSS pixels
// from the canvas's top-left corner, y down), queued between frames and fed to Input in game
// pixels (the game area's bottom-left corner, y up) once the frame's input was reset.
//
// The game reads one pointer: the first finger down is it until it lifts or is cancelled; other
// fingers meanwhile are ignored, as on the desktop. The mouse feeds its buttons as they are.
// A cancelled touch (the browser took it for a gesture) and a page losing focus release
// whatever was held.
#pragma once

#include <vector>

#include "platform/window/Letterbox.h"

namespace engine {

class CanvasPointer {
public:
    // The canvas as laid out (CSS pixels), its drawing buffer (device pixels) and the game's
    // area inside that buffer (bottom-left origin).
    void SetGeometry(double cssWidth, double cssHeight, int drawableWidth, int drawableHeight, const PixelRect& area);

    void MouseDown(double cssX, double cssY, int button);
    void MouseMove(double cssX, double cssY);
    void MouseUp(double cssX, double cssY, int button);
    void TouchStart(long id, double cssX, double cssY);
    void TouchMove(long id, double cssX, double cssY);
    void TouchEnd(long id, double cssX, double cssY);
    void TouchCancel(long id);
    void ReleaseAll();

    // Feeds the queued events to Input in order and empties the queue.
    void Flush();

    // A CSS position in game pixels (x right, y up from the game area's bottom-left).
    void ToGame(double cssX, double cssY, float& x, float& y) const;
    bool touchHeld() const { return _touchHeld; }
    size_t queued() const { return _queue.size(); }

private:
    enum class Kind { Down, Move, Up, ReleaseAll };
    struct Queued {
        Kind kind;
        double x, y;
        int button;
    };

    std::vector<Queued> _queue;
    double _cssWidth = 1.0, _cssHeight = 1.0;
    int _drawableWidth = 1, _drawableHeight = 1;
    PixelRect _area;
    bool _touchHeld = false;
    long _touch = 0;
};

}  // namespace engine
