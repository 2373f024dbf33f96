/*
 * Turns a string into positioned glyph quads, measures their box and caches both. The cache is
 * keyed on text, size and alignment; colour and billboard are left out because they do not move
 * glyphs in local space. Without a font the result is an empty list.
 */
#include "platform/render/TextRenderer3D.h"

#include "platform/render/SpriteRenderer.h"

namespace engine {

void TextRenderer3D::Fields(FieldVisitor& v) {
    v.Field("text", text);
    v.Field("characterSize", characterSize);
    v.Field("color", color);
    v.Field("alignment", alignment);
    v.Field("billboard", billboard);
    Renderer::Fields(v);
}

TextureId TextRenderer3D::atlas() const {
    const WorldFont* font = WorldFont::Default();
    return font ? font->atlas() : 0;
}

const std::vector<GlyphQuad>& TextRenderer3D::LocalGlyphs() {
    if (_laidText == text && _laidSize == characterSize && _laidAlignment == alignment) return _glyphs;
    _laidText = text;
    _laidSize = characterSize;
    _laidAlignment = alignment;
    _glyphs.clear();
    const WorldFont* font = WorldFont::Default();
    if (!font) return _glyphs;
    // One line at a time, so each can be aligned on its own.
    size_t start = 0;
    int line = 0;
    Vector2 lo(0.f), hi(0.f);
    // The <= gives empty text one pass and a trailing newline a last empty line. For "ab\nc" the
    // passes start at 0 and 3, then 5 ends the loop.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const size_t first = _glyphs.size();
        // Layout appends, so the glyphs from index first onwards belong to this line and are the
        // ones shifted below.
        const float width = font->Layout(std::string_view(text).substr(start, end - start), _glyphs);
        const float shift = alignment == WorldTextAlignment::Left ? 0.f : alignment == WorldTextAlignment::Center ? -width * 0.5f : -width;
        // Baseline 0.3 em below the middle of the line, lines going down.
        const float baseline = -0.3f - static_cast<float>(line);
        for (size_t i = first; i < _glyphs.size(); ++i) {
            GlyphQuad& g = _glyphs[i];
            // Shift and baseline are in ems, scaled together at the end: at size 0.5 the second
            // line's baseline is -1.3 * 0.5 = -0.65.
            g.min = (g.min + Vector2(shift, baseline)) * characterSize;
            g.max = (g.max + Vector2(shift, baseline)) * characterSize;
            lo = glm::min(lo, g.min);
            hi = glm::max(hi, g.max);
        }
        ++line;
        start = end + 1;
    }
    _bounds.center = Vector3((lo + hi) * 0.5f, 0.f);
    _bounds.extents = Vector3((hi - lo) * 0.5f, 0.01f);
    return _glyphs;
}

const Material& TextRenderer3D::DrawMaterial() {
    const auto& slots = sharedMaterials();
    if (!slots.empty() && slots[0]) return *slots[0];
    return *SpriteRenderer::DefaultMaterial();
}

Bounds TextRenderer3D::localBounds() const { return _bounds; }

}  // namespace engine
