// Text: a label drawn with the bundled font. fontSize is the em size in canvas units. Lines
// wrap at spaces within the rect width (a word longer than a line breaks where it must);
// alignment places the block (left/centre/right x top/middle/bottom); overflow either draws
// lines past the rect or drops those that do not fit. Rich text: <color=#RRGGBB[AA]>,
// <b> (faux bold), <size=NN> or <size=NN%>, each closed by its </tag>; other tags print as
// written. Auto-size picks the largest size in [fontSizeMin, fontSizeMax] that fits.
// The layout is cached and rebuilt only when the text, the settings or the rect change.
// A label with a textKey shows that key's text from the string table (StringTable.h), set at
// Awake and again whenever the language changes; its `text` keeps the English as authored, for
// the label before it first wakes. SetText (a text made by code) drops the key.
#pragma once

#include <string>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiGeometry.h"

namespace engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
enum class TextOverflow { Overflow, Truncate };

template <>
struct EnumNames<TextAlignment> {
    static constexpr std::pair<TextAlignment, const char*> values[] = {
        {TextAlignment::TopLeft, "TopLeft"},        {TextAlignment::Top, "Top"},
        {TextAlignment::TopRight, "TopRight"},      {TextAlignment::Left, "Left"},
        {TextAlignment::Center, "Center"},          {TextAlignment::Right, "Right"},
        {TextAlignment::BottomLeft, "BottomLeft"},  {TextAlignment::Bottom, "Bottom"},
        {TextAlignment::BottomRight, "BottomRight"}};
};
template <>
struct EnumNames<TextOverflow> {
    static constexpr std::pair<TextOverflow, const char*> values[] = {{TextOverflow::Overflow, "Overflow"},
                                                                      {TextOverflow::Truncate, "Truncate"}};
};

class Text : public Graphic {
public:
    std::string text;
    std::string textKey;  // empty: `text` is shown as it is
    float fontSize = 36.f;
    TextAlignment alignment = TextAlignment::Center;
    bool wordWrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    float lineSpacing = 1.f;  // multiplies the font's line height
    bool richText = true;
    bool bold = false;
    bool autoSize = false;
    float fontSizeMin = 18.f;
    float fontSizeMax = 72.f;

    Text() { raycastTarget = false; }  // labels rarely take the pointer; buttons under them do

    void Fields(FieldVisitor& v) override;
    void Populate(UiDrawContext& context) override;
    // A text set by code replaces the key's (a language change leaves it alone).
    void SetText(std::string value) {
        text = std::move(value);
        textKey.clear();
    }
    void Awake() override { ApplyTextKey(); }
    // Takes the key's text from the string table when the language changed since last time.
    void ApplyTextKey();

    // Lays the text out for a rect (canvas units) at an on-screen scale (pixels per unit);
    // Populate does this when needed. The accessors below describe the last layout.
    void Rebuild(const UiRect& rect, float pixelsPerUnit);
    int lineCount() const { return _lineCount; }
    float resolvedFontSize() const { return _resolvedSize; }
    // Width of the widest line and height of all lines, canvas units.
    Vector2 textSize() const { return _textSize; }

    // One styled character after rich-text parsing.
    struct Char {
        uint32_t codepoint = 0;
        Color color;
        bool hasColor = false;
        bool bold = false;
        float size = 0.f;  // em size, canvas units
    };
    static void Parse(const std::string& text, bool rich, float size, bool bold, std::vector<Char>& out);

private:
    uint64_t _textKeyGeneration = 0;

    struct Glyph {
        UiRect local;  // canvas units, y up
        Vector2 uvMin, uvMax;
        TextureId texture = 0;
        Color color;
        bool hasColor = false;
    };
    struct Line {
        size_t begin = 0, end = 0;  // chars [begin, end)
        float width = 0.f, ascent = 0.f, height = 0.f;
    };
    // Breaks `_chars` scaled by `k` into `_lines`; returns the block size.
    Vector2 BreakLines(float k, float maxWidth);
    bool NeedsRebuild(const UiRect& rect, float pixelsPerUnit) const;

    std::vector<Char> _chars;
    std::vector<Line> _lines;
    std::vector<Glyph> _glyphs;
    int _lineCount = 0;
    float _resolvedSize = 0.f;
    Vector2 _textSize{0.f, 0.f};

    // What the cached layout was built from.
    struct Key {
        std::string text;
        float fontSize = -1.f, lineSpacing = 0.f, fontSizeMin = 0.f, fontSizeMax = 0.f;
        float width = -1.f, height = -1.f, rectX = 0.f, rectY = 0.f, pixelsPerUnit = 0.f;
        TextAlignment alignment = TextAlignment::Center;
        TextOverflow overflow = TextOverflow::Overflow;
        bool wordWrap = false, richText = false, bold = false, autoSize = false;
    } _key;
};

}  // namespace engine
