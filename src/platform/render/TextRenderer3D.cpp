/*
 * Turns a string into glyph quads in the object's local units and keeps them until an input of the
 * layout changes. LocalGlyphs drives it all: it refreshes the text from its key, wraps and shrinks
 * it to maxWidth, places each line, and stores the box and the fitted size. localBounds only
 * reports that stored box, so it is as fresh as the last LocalGlyphs call.
 */
#include "platform/render/TextRenderer3D.h"

#include <algorithm>
#include <string>

#include "platform/render/SpriteRenderer.h"
#include "platform/text/StringTable.h"

namespace engine {

void TextRenderer3D::Fields(FieldVisitor& v) {
    v.Field("text", text);
    v.Field("textKey", textKey);
    v.Field("characterSize", characterSize);
    v.Field("color", color);
    v.Field("alignment", alignment);
    v.Field("billboard", billboard);
    v.Field("maxWidth", maxWidth);
    Renderer::Fields(v);
}

TextureId TextRenderer3D::atlas() const {
    const WorldFont* font = WorldFont::Default();
    return font ? font->atlas() : 0;
}

namespace {

// Greedy wrapping of each written line at spaces, so no line is wider than `maxEm` where a break
// can help.
std::string Wrap(const WorldFont& font, const std::string& text, float maxEm) {
    std::string out;
    size_t start = 0;
    // The test includes the end, so empty text or a trailing newline still yields its last, empty
    // line.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string line;
        size_t word = start;
        while (word < end) {
            const size_t space = std::min(text.find(' ', word), end);
            const std::string_view next(text.data() + word, space - word);
            const std::string joined = line.empty() ? std::string(next) : line + " " + std::string(next);
            // A word that is too wide on its own is not broken; it gets a line to itself and
            // LocalGlyphs shrinks the text instead.
            if (!line.empty() && font.Measure(joined) > maxEm) {
                out += line;
                out += '\n';
                line = std::string(next);
            } else {
                line = joined;
            }
            word = space + 1;
        }
        out += line;
        if (end < text.size()) out += '\n';
        start = end + 1;
    }
    return out;
}

}  // namespace

float TextRenderer3D::laidCharacterSize() {
    // Lays out first if anything changed, so the size belongs to the current text.
    LocalGlyphs();
    return _fittedSize;
}

void TextRenderer3D::ApplyTextKey() {
    if (textKey.empty()) return;
    StringTable& table = StringTable::Main();
    // Generation 0 counts as not fetched yet, so it never skips the lookup.
    if (_textKeyGeneration == table.generation() && _textKeyGeneration != 0) return;
    text = table.Get(textKey);
    _textKeyGeneration = table.generation();
}

const std::vector<GlyphQuad>& TextRenderer3D::LocalGlyphs() {
    ApplyTextKey();
    // Color and billboard are absent because they don't move glyphs. The initial size of -1 makes
    // the first call lay out even an empty text.
    if (_laidText == text && _laidSize == characterSize && _laidAlignment == alignment && _laidMaxWidth == maxWidth) {
        return _glyphs;
    }
    _laidText = text;
    _laidSize = characterSize;
    _laidAlignment = alignment;
    _laidMaxWidth = maxWidth;
    _fittedSize = characterSize;
    _glyphs.clear();
    const WorldFont* font = WorldFont::Default();
    if (!font) return _glyphs;
    std::string laid = text;
    float size = characterSize;
    if (maxWidth > 0.f && characterSize > 0.f) {
        // Measurements are in ems, so the limit is converted: 3 units at size 0.5 allow 6 em.
        laid = Wrap(*font, text, maxWidth / characterSize);
        float widest = 0.f;
        for (size_t start = 0; start <= laid.size();) {
            const size_t end = std::min(laid.find('\n', start), laid.size());
            widest = std::max(widest, font->Measure(std::string_view(laid).substr(start, end - start)));
            start = end + 1;
        }
        // If the widest line is 8 em, it would take 4 units at size 0.5; with a limit of 3 the
        // size becomes 0.375. The line breaks stay as they are.
        if (widest * size > maxWidth) size = maxWidth / widest;
    }
    _fittedSize = size;
    // One line at a time, so each can be aligned on its own.
    size_t start = 0;
    int line = 0;
    // Both corners start at the origin, so the box contains the object's own position even when
    // the glyphs lie to one side.
    Vector2 lo(0.f), hi(0.f);
    while (start <= laid.size()) {
        const size_t end = std::min(laid.find('\n', start), laid.size());
        // Layout appends to the list, so the glyphs from this index on are the current line's.
        const size_t first = _glyphs.size();
        const float width = font->Layout(std::string_view(laid).substr(start, end - start), _glyphs);
        const float shift = alignment == WorldTextAlignment::Left     ? 0.f
                            : alignment == WorldTextAlignment::Center ? -width * 0.5f
                                                                      : -width;
        // Baseline 0.3 em below the middle of the line, lines going down.
        const float baseline = -0.3f - static_cast<float>(line);
        for (size_t i = first; i < _glyphs.size(); ++i) {
            GlyphQuad& g = _glyphs[i];
            g.min = (g.min + Vector2(shift, baseline)) * size;
            g.max = (g.max + Vector2(shift, baseline)) * size;
            lo = glm::min(lo, g.min);
            hi = glm::max(hi, g.max);
        }
        ++line;
        start = end + 1;
    }
    // Glyph boxes reach a little past the advances that were measured: the last word of a fit.
    if (maxWidth > 0.f && hi.x - lo.x > maxWidth) {
        // Scaling about the origin keeps the alignment: a width of 3.2 with a limit of 3 gives
        // 0.9375 for glyphs, box and reported size alike.
        const float k = maxWidth / (hi.x - lo.x);
        for (GlyphQuad& g : _glyphs) {
            g.min *= k;
            g.max *= k;
        }
        lo *= k;
        hi *= k;
        _fittedSize *= k;
    }
    _bounds.center = Vector3((lo + hi) * 0.5f, 0.f);
    // Flat text still gets a thin depth, so the box has some volume.
    _bounds.extents = Vector3((hi - lo) * 0.5f, 0.01f);
    return _glyphs;
}

const Material& TextRenderer3D::DrawMaterial() {
    const auto& slots = sharedMaterials();
    // A slot may exist and be null, so both cases fall back to the shared sprite material.
    if (!slots.empty() && slots[0]) return *slots[0];
    return *SpriteRenderer::DefaultMaterial();
}

Bounds TextRenderer3D::localBounds() const { return _bounds; }

}  // namespace engine
