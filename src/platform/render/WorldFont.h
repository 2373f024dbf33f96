// WorldFont: a TrueType font baked once into a texture atlas (text is UTF-8; printable ASCII and
// Latin-1 are drawn, other characters show as '?'), and the layout of a line of text into quads. The default font is the bundled
// Fonts/DejaVuSans-Bold.ttf of the content folder.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Texture.h"

namespace engine {

// A glyph rectangle in em units (1 = the line height), y up from the baseline, with atlas uvs
// (v = 0 at the top of the atlas).
struct GlyphQuad {
    Vector2 min, max;
    Vector2 uvMin, uvMax;  // uvMin at (min.x, max.y): the glyph's top-left
};

class WorldFont {
public:
    // Null (logged once) when the file cannot be read or parsed.
    static std::unique_ptr<WorldFont> Load(const std::string& file);
    // The bundled font; null when it is missing.
    static WorldFont* Default();

    ~WorldFont();
    TextureId atlas() const { return _atlas; }
    // Lays out `text` (newlines start new lines) and returns its width in em units; quads are
    // appended to `out`.
    float Layout(std::string_view text, std::vector<GlyphQuad>& out) const;
    float Measure(std::string_view text) const;

private:
    WorldFont() = default;
    struct Baked;
    std::unique_ptr<Baked> _baked;
    TextureId _atlas = 0;
};

}  // namespace engine
