// DevItemRects: where the panel last drew each of its controls and fields, by path
// ("Cheats/Money/Add 1000", "Explorer/Heroine/PlayerMovement/speed"), in window pixels from the
// top left. A scripted pointer (tests, the autoplayer's screenshots) presses controls through it.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

struct DevRect {
    float x0 = 0.f, y0 = 0.f, x1 = 0.f, y1 = 0.f;
    float centerX() const { return (x0 + x1) * 0.5f; }
    float centerY() const { return (y0 + y1) * 0.5f; }
};

class DevItemRects {
public:
    void Clear() { _rects.clear(); }
    void Set(const std::string& path, const DevRect& rect) { _rects[path] = rect; }
    std::optional<DevRect> Find(const std::string& path) const {
        const auto it = _rects.find(path);
        if (it == _rects.end()) return std::nullopt;
        return it->second;
    }
    const std::map<std::string, DevRect>& all() const { return _rects; }

private:
    std::map<std::string, DevRect> _rects;
};

}  // namespace engine
