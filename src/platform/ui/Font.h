// Font: the UI's bundled TrueType face (assets/Fonts/DejaVuSans-Bold.ttf) read with
// stb_truetype, with glyph atlases baked on demand per pixel-size bucket (one texture each,
// white with coverage in alpha). Layout uses size-independent advances, so wrapping does not
// change with the screen resolution; drawing picks the bucket nearest above the on-screen size.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Texture.h"

namespace engine {

// One glyph of an atlas: its box in atlas pixels relative to the pen on the baseline (y down),
// and its texture coordinates.
struct FontGlyph {
    float x0 = 0.f, y0 = 0.f, x1 = 0.f, y1 = 0.f;
    Vector2 uvMin{0.f, 0.f}, uvMax{0.f, 0.f};
    float advance = 0.f;  // atlas pixels
};

struct FontAtlas {
    float pixelSize = 0.f;  // em size in atlas pixels
    TextureId texture = 0;
    std::vector<FontGlyph> glyphs;  // by slot, see Font::Slot
    const FontGlyph* Find(int slot) const { return slot >= 0 ? &glyphs[size_t(slot)] : nullptr; }
};

class Font {
public:
    ~Font();
    // The bundled font; null when its file is missing or unreadable (logged once).
    static Font* Default();
    // Loads a face from a TTF file; null (and an error line naming the file) on failure.
    static std::unique_ptr<Font> Load(const std::string& file);

    // Em-relative metrics (multiply by the font size).
    float ascent() const { return _ascent; }
    float descent() const { return _descent; }  // negative
    float lineHeight() const { return _ascent - _descent + _lineGap; }
    // Index of the glyph slot for a code point (-1: not in the atlas character set; callers
    // draw '?' instead). Covers printable ASCII, Latin-1 and a few symbols.
    int Slot(uint32_t codepoint) const;
    float Advance(int slot) const { return slot >= 0 ? _advances[size_t(slot)] : 0.f; }

    // The atlas for an on-screen em size in pixels: the smallest bucket at least that large.
    const FontAtlas* Atlas(float pixelSize);
    // Bakes every bucket's atlas now. The screens' texts, with their best-fit sizes on the
    // canvases of the phones' screens, reach every bucket; a start calls this before its first
    // frame, so a screen's first show does not bake inside a frame.
    void PrepareAtlases();

private:
    Font() = default;
    bool Init(std::vector<unsigned char> data, const std::string& file);
    bool Bake(FontAtlas& atlas);

    std::vector<unsigned char> _data;
    std::unique_ptr<struct FontInfoHolder> _info;
    std::string _file;
    float _ascent = 0.8f, _descent = -0.2f, _lineGap = 0.f;
    std::vector<float> _advances;                      // em units by slot
    std::vector<std::unique_ptr<FontAtlas>> _atlases;  // by bucket
};

}  // namespace engine
