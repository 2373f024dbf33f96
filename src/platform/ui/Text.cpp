/*
 * Turns a string into textured glyph quads and keeps them until a layout input changes. Populate
 * first refreshes the text from its key, then calls Rebuild if NeedsRebuild finds a difference
 * from the stored key. Rebuild parses the string into _chars, breaks it into _lines and places the
 * quads in _glyphs. BreakLines overwrites _lines on each call, so the auto-size trials must be
 * followed by one more call at the chosen scale. Colour is resolved while drawing, so a change of
 * colour or alpha needs no new layout.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/text/StringTable.h"
#include "platform/ui/Font.h"
#include "platform/ui/UiDrawContext.h"

namespace engine {

namespace {

constexpr float kBoldOffset = 0.04f;  // em: faux bold draws the glyph twice, this far apart

// Decodes one UTF-8 sequence at s[i]; bad bytes read as U+FFFD and advance one byte.
uint32_t DecodeUtf8(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // Checks the length before the byte, so a sequence cut off at the end of the string is not
    // read past it.
    auto cont = [&](size_t k) { return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80; };
    auto bits = [&](size_t k) { return uint32_t(static_cast<unsigned char>(s[i + k]) & 0x3F); };
    if (b0 < 0x80) {
        i += 1;
        return b0;
    }
    if ((b0 & 0xE0) == 0xC0 && cont(1)) {
        // The bytes C3 A9 give (0x03 << 6) | 0x29 = 0xE9.
        const uint32_t cp = (uint32_t(b0 & 0x1F) << 6) | bits(1);
        i += 2;
        return cp;
    }
    if ((b0 & 0xF0) == 0xE0 && cont(1) && cont(2)) {
        const uint32_t cp = (uint32_t(b0 & 0x0F) << 12) | (bits(1) << 6) | bits(2);
        i += 3;
        return cp;
    }
    if ((b0 & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3)) {
        const uint32_t cp = (uint32_t(b0 & 0x07) << 18) | (bits(1) << 12) | (bits(2) << 6) | bits(3);
        i += 4;
        return cp;
    }
    i += 1;
    return 0xFFFD;
}

// Accepts 6 or 8 digits with an optional leading #, and leaves out untouched on failure. Six
// digits get full alpha: FF8000 becomes FF8000FF.
bool ParseHex(std::string_view hex, Color& out) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    uint32_t v = 0;
    auto [ptr, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
    if (ec != std::errc() || ptr != hex.data() + hex.size()) return false;
    if (hex.size() == 6) v = (v << 8) | 0xFF;
    out = Color(float((v >> 24) & 0xFF) / 255.f, float((v >> 16) & 0xFF) / 255.f, float((v >> 8) & 0xFF) / 255.f,
                float(v & 0xFF) / 255.f);
    return true;
}

std::string_view Unquote(std::string_view v) {
    // Both ends must carry the same quote; a lone quote stays and makes the value fail to parse.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

}  // namespace

void Text::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v.Field("text", text);
    v.Field("textKey", textKey);
    v.Field("fontSize", fontSize);
    v.Field("alignment", alignment);
    v.Field("wordWrap", wordWrap);
    v.Field("overflow", overflow);
    v.Field("lineSpacing", lineSpacing);
    v.Field("richText", richText);
    v.Field("bold", bold);
    v.Field("autoSize", autoSize);
    v.Field("fontSizeMin", fontSizeMin);
    v.Field("fontSizeMax", fontSizeMax);
}

// Consumes the tags it understands and stores each remaining character with the style in force at
// that point. Sizes are stored unscaled, so auto-size can try other scales without parsing again.
void Text::Parse(const std::string& text, bool rich, float size, bool boldText, std::vector<Char>& out) {
    out.clear();
    // Small fixed stacks: deeper nesting than this is not authored in practice.
    constexpr int kDepth = 16;
    Color colors[kDepth];
    float sizes[kDepth];
    int colorDepth = 0, sizeDepth = 0, boldDepth = 0;
    const std::string_view s(text);
    size_t i = 0;
    while (i < s.size()) {
        if (rich && s[i] == '<') {
            const size_t close = s.find('>', i + 1);
            // Without a closing bracket the opening one is printed as ordinary text.
            if (close != std::string_view::npos) {
                const std::string_view tag = s.substr(i + 1, close - i - 1);
                bool known = true;
                Color c;
                if (tag.starts_with("color=") && ParseHex(Unquote(tag.substr(6)), c)) {
                    if (colorDepth < kDepth) colors[colorDepth++] = c;
                } else if (tag == "/color") {
                    // A closing tag with nothing open is swallowed without effect.
                    if (colorDepth > 0) --colorDepth;
                } else if (tag == "b") {
                    ++boldDepth;
                } else if (tag == "/b") {
                    if (boldDepth > 0) --boldDepth;
                } else if (tag.starts_with("size=")) {
                    std::string_view value = Unquote(tag.substr(5));
                    const bool percent = !value.empty() && value.back() == '%';
                    if (percent) value.remove_suffix(1);
                    float number = 0.f;
                    auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
                    if (ec == std::errc() && ptr == value.data() + value.size() && number > 0.f) {
                        // A percentage refers to the enclosing size, so two nested 50% tags at
                        // base size 40 give 20 and then 10.
                        const float current = sizeDepth > 0 ? sizes[sizeDepth - 1] : size;
                        if (sizeDepth < kDepth) sizes[sizeDepth++] = percent ? current * number / 100.f : number;
                    } else {
                        known = false;
                    }
                } else if (tag == "/size") {
                    if (sizeDepth > 0) --sizeDepth;
                } else {
                    // An unknown or malformed tag is not skipped; its characters go through the
                    // code below and appear as typed.
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        Char ch;
        ch.codepoint = DecodeUtf8(s, i);
        if (ch.codepoint == '\r') continue;
        if (ch.codepoint == '\t') ch.codepoint = ' ';
        ch.hasColor = colorDepth > 0;
        if (ch.hasColor) ch.color = colors[colorDepth - 1];
        ch.bold = boldText || boldDepth > 0;
        ch.size = sizeDepth > 0 ? sizes[sizeDepth - 1] : size;
        out.push_back(ch);
    }
}

// Fills _lines for character sizes multiplied by k and returns the widest line and the total
// height. With a font present there is at least one line, even for no characters.
Vector2 Text::BreakLines(float k, float maxWidth) {
    _lines.clear();
    Font* font = Font::Default();
    if (!font) return {0.f, 0.f};
    const int fallback = font->Slot('?');
    auto advanceOf = [&](const Char& c) {
        int slot = font->Slot(c.codepoint);
        if (slot < 0) slot = fallback;
        // Bold adds the offset of its second copy to the advance. Rebuild advances by the same
        // sum, and aligned lines would shift if the two differed.
        return font->Advance(slot) * c.size * k + (c.bold ? kBoldOffset * c.size * k : 0.f);
    };
    auto finish = [&](size_t begin, size_t end) {
        Line line;
        line.begin = begin;
        line.end = end;
        float maxSize = 0.f;
        size_t last = end;
        while (last > begin && _chars[last - 1].codepoint == ' ') --last;  // trailing spaces do not count
        for (size_t j = begin; j < end; ++j) {
            maxSize = std::max(maxSize, _chars[j].size * k);
            if (j < last) line.width += advanceOf(_chars[j]);
        }
        if (maxSize <= 0.f) {
            // An empty line keeps the height of the character that ended it, or the base size.
            maxSize = (end < _chars.size() ? _chars[end].size : fontSize) * k;
        }
        line.ascent = maxSize * font->ascent();
        // Line spacing stretches the distance to the next line but not the ascent, so the first
        // baseline stays put.
        line.height = maxSize * font->lineHeight() * lineSpacing;
        _lines.push_back(line);
    };

    size_t lineStart = 0;
    size_t lastSpace = SIZE_MAX;
    float x = 0.f;
    for (size_t i = 0; i < _chars.size(); ++i) {
        const Char& c = _chars[i];
        if (c.codepoint == '\n') {
            finish(lineStart, i);
            lineStart = i + 1;
            lastSpace = SIZE_MAX;
            x = 0.f;
            continue;
        }
        const float adv = advanceOf(c);
        // Spaces may hang past the edge and do not cause a break. The last test lets a character
        // wider than the box stand at the start of a line instead of breaking before it.
        if (wordWrap && c.codepoint != ' ' && x + adv > maxWidth && i > lineStart) {
            if (lastSpace != SIZE_MAX && lastSpace >= lineStart) {
                // The space at the break belongs to neither line. If "one two" overflows at the
                // final o, the first line ends after "one" and the next starts at the t.
                finish(lineStart, lastSpace);
                lineStart = lastSpace + 1;
                x = 0.f;
                // The characters after that space were already passed, so their widths are added
                // up again for the new line.
                for (size_t j = lineStart; j < i; ++j) x += advanceOf(_chars[j]);
            } else {
                finish(lineStart, i);
                lineStart = i;
                x = 0.f;
            }
            lastSpace = SIZE_MAX;
        }
        if (c.codepoint == ' ') lastSpace = i;
        x += adv;
    }
    // The last line has no terminator to close it; text ending in a newline gets an empty line
    // here.
    finish(lineStart, _chars.size());

    Vector2 size{0.f, 0.f};
    for (const Line& l : _lines) {
        size.x = std::max(size.x, l.width);
        size.y += l.height;
    }
    return size;
}

bool Text::NeedsRebuild(const UiRect& r, float ppu) const {
    const Key& k = _key;
    // Tolerates 10% drift from the scale last built: after building at 2.0, a rebuild comes above
    // 2.2 or below 1.8. Slow zooming adds up because the reference moves only on a rebuild.
    const bool scaleChanged = k.pixelsPerUnit <= 0.f || std::fabs(ppu - k.pixelsPerUnit) > 0.1f * k.pixelsPerUnit;
    return scaleChanged || k.width != r.width || k.height != r.height || k.rectX != r.x || k.rectY != r.y ||
           k.fontSize != fontSize || k.lineSpacing != lineSpacing || k.fontSizeMin != fontSizeMin ||
           k.fontSizeMax != fontSizeMax || k.alignment != alignment || k.overflow != overflow ||
           k.wordWrap != wordWrap || k.richText != richText || k.bold != bold || k.autoSize != autoSize ||
           k.text != text;
}

void Text::Rebuild(const UiRect& r, float ppu) {
    // Records each input that NeedsRebuild compares; a new field that affects layout has to be
    // added in both places.
    _key.text = text;
    _key.fontSize = fontSize;
    _key.lineSpacing = lineSpacing;
    _key.fontSizeMin = fontSizeMin;
    _key.fontSizeMax = fontSizeMax;
    _key.width = r.width;
    _key.height = r.height;
    _key.rectX = r.x;
    _key.rectY = r.y;
    _key.pixelsPerUnit = ppu;
    _key.alignment = alignment;
    _key.overflow = overflow;
    _key.wordWrap = wordWrap;
    _key.richText = richText;
    _key.bold = bold;
    _key.autoSize = autoSize;

    _glyphs.clear();
    _lines.clear();
    _lineCount = 0;
    _textSize = {0.f, 0.f};
    _resolvedSize = fontSize;
    Font* font = Font::Default();
    // The font size is a divisor below, so it must be positive.
    if (!font || fontSize <= 0.f) return;

    Parse(text, richText, fontSize, bold, _chars);
    const float maxWidth = std::max(r.width, 0.f);
    float k = 1.f;
    if (autoSize) {
        auto fits = [&](float size) {
            const Vector2 s = BreakLines(size / fontSize, maxWidth);
            // With word wrap on, only the height decides, since lines are already broken to the
            // width. The small margin absorbs rounding.
            return s.y <= r.height + 1e-3f && (wordWrap || s.x <= r.width + 1e-3f);
        };
        // Keeps lo at 1 or more and hi no lower than lo, so a minimum of 40 with a maximum of 20
        // settles on 20.
        float lo = std::max(std::min(fontSizeMin, fontSizeMax), 1.f), hi = std::max(fontSizeMax, lo);
        if (fits(hi)) {
            lo = hi;
        } else {
            for (int it = 0; it < 10; ++it) {
                // lo moves only to sizes that fit, so it is the one used afterwards; if none fits,
                // it stays at the minimum. Ten halvings narrow a range of 64 to 0.0625.
                const float mid = (lo + hi) * 0.5f;
                (fits(mid) ? lo : hi) = mid;
            }
        }
        k = lo / fontSize;
        _resolvedSize = lo;
    }
    // The last trial may have used a size that did not fit, so the lines are broken again at the
    // final scale.
    _textSize = BreakLines(k, maxWidth);

    size_t lineEnd = _lines.size();
    if (overflow == TextOverflow::Truncate) {
        float h = 0.f;
        for (size_t li = 0; li < _lines.size(); ++li) {
            // The first line is kept even if it is too tall. With height 100 and lines of 40, two
            // stay, because a third would reach 120.
            if (li > 0 && h + _lines[li].height > r.height + 1e-3f) {
                lineEnd = li;
                break;
            }
            h += _lines[li].height;
        }
        // Vertical alignment below then works with the kept lines only.
        _textSize.y = h;
    }
    _lineCount = int(lineEnd);

    // Value 5, for example, gives column 2 and row 1: right, middle.
    const int column = int(alignment) % 3;  // 0 left, 1 centre, 2 right
    const int row = int(alignment) / 3;     // 0 top, 1 middle, 2 bottom
    // y runs down from the top of the rectangle. Text taller than the rectangle gives a negative
    // start in the middle row and so spills equally above and below.
    float y = row == 0 ? 0.f : row == 1 ? (r.height - _textSize.y) * 0.5f : r.height - _textSize.y;
    const int fallback = font->Slot('?');
    for (size_t li = 0; li < lineEnd; ++li) {
        const Line& line = _lines[li];
        float x = column == 0 ? 0.f : column == 1 ? (r.width - line.width) * 0.5f : r.width - line.width;
        const float baseline = y + line.ascent;
        for (size_t ci = line.begin; ci < line.end; ++ci) {
            const Char& c = _chars[ci];
            int slot = font->Slot(c.codepoint);
            if (slot < 0) slot = fallback;
            const float size = c.size * k;
            const float advance = font->Advance(slot) * size;
            // The atlas is chosen by size on screen, and s below converts its pixels back to
            // layout units: size 20 at 2 pixels per unit asks for 40, and an atlas of 40 gives s =
            // 0.5.
            const FontAtlas* atlas = font->Atlas(size * ppu);
            const FontGlyph* g = atlas ? atlas->Find(slot) : nullptr;
            // A glyph with an empty box adds no quad but still advances x.
            if (g && g->x1 > g->x0 && g->y1 > g->y0) {
                const float s = size / atlas->pixelSize;
                const int copies = c.bold ? 2 : 1;
                for (int copy = 0; copy < copies; ++copy) {
                    const float ox = x + float(copy) * kBoldOffset * size;
                    Glyph out;
                    const float x0 = ox + g->x0 * s, x1 = ox + g->x1 * s;
                    const float top = baseline + g->y0 * s, bottom = baseline + g->y1 * s;  // down
                    // Layout measures down while the rectangle's y points up, so the glyph's
                    // bottom becomes the quad's y: yMax 50 and bottom 30 give 20.
                    out.local = UiRect(r.x + x0, r.yMax() - bottom, x1 - x0, bottom - top);
                    out.uvMin = g->uvMin;
                    out.uvMax = g->uvMax;
                    out.texture = atlas->texture;
                    out.color = c.color;
                    out.hasColor = c.hasColor;
                    _glyphs.push_back(out);
                }
            }
            x += advance + (c.bold ? kBoldOffset * size : 0.f);
        }
        y += line.height;
    }
}

void Text::ApplyTextKey() {
    if (textKey.empty()) return;
    StringTable& table = StringTable::Main();
    // Looks the key up again only when the table's generation has changed; generation 0 does not
    // count as up to date.
    if (_textKeyGeneration == table.generation() && _textKeyGeneration != 0) return;
    text = table.Get(textKey);
    _textKeyGeneration = table.generation();
}

void Text::Populate(UiDrawContext& ctx) {
    // Has to come first, because it may replace the text that the empty check and NeedsRebuild
    // look at.
    ApplyTextKey();
    const UiRect& r = ctx.rect();
    const float ppu = ctx.pixelsPerUnit();
    if (ppu <= 0.f || text.empty()) return;
    if (NeedsRebuild(r, ppu)) Rebuild(r, ppu);
    const Color base = Shade(color, ctx.alpha());
    if (base.a <= 0.f) return;
    for (const Glyph& g : _glyphs) {
        Color c = base;
        if (g.hasColor) {
            c = Shade(g.color, ctx.alpha());
            // A tag's colour replaces the base colour, but color.a still multiplies in, so fading
            // the whole text fades tagged parts too.
            c.a *= color.a;
        }
        ctx.AddQuad(g.local, g.uvMin, g.uvMax, c, g.texture);
    }
}

}  // namespace engine
