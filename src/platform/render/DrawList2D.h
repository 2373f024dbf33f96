// DrawList2D: what the UI hands the renderer each frame. The canvas walks its elements in
// drawing order and appends textured, tinted quads in screen pixels (origin top-left, y down);
// the renderer draws the list over the 3D frame in order, batching runs of the same texture
// and clip rectangle. Headless runs keep the list so tests can read what would be drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Texture.h"

namespace engine {

struct ClipRect {
    float x = 0.f, y = 0.f, width = 1e9f, height = 1e9f;  // pixels; the default clips nothing
    bool operator==(const ClipRect&) const = default;
};

struct UiQuad {
    Vector2 corners[4];  // pixels: top-left, top-right, bottom-right, bottom-left
    Vector2 uvMin{0.f, 0.f};
    Vector2 uvMax{1.f, 1.f};
    Color color;  // multiplies the texture
    TextureId texture = 0;
    ClipRect clip;
};

class DrawList2D {
public:
    void Clear() { _quads.clear(); }
    void Add(const UiQuad& quad) { _quads.push_back(quad); }
    // Axis-aligned convenience.
    void AddRect(float x, float y, float w, float h, const Color& color, TextureId texture = 0,
                 Vector2 uvMin = {0.f, 0.f}, Vector2 uvMax = {1.f, 1.f}, const ClipRect& clip = {}) {
        UiQuad q;
        q.corners[0] = {x, y};
        q.corners[1] = {x + w, y};
        q.corners[2] = {x + w, y + h};
        q.corners[3] = {x, y + h};
        q.uvMin = uvMin;
        q.uvMax = uvMax;
        q.color = color;
        q.texture = texture;
        q.clip = clip;
        _quads.push_back(q);
    }
    const std::vector<UiQuad>& quads() const { return _quads; }

    // The list the UI fills and the renderer draws this frame.
    static DrawList2D& Main();

private:
    std::vector<UiQuad> _quads;
};

}  // namespace engine
