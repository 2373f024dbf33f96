/*
 * Bakes a TrueType file into one atlas with stb_truetype and turns UTF-8 text into quads that
 * sample it. Load fills the glyph table and registers the atlas with Textures; the font owns that
 * id until its destructor releases it. Layout decodes one code point at a time, looks it up in the
 * glyph table and scales the pixel result to em units, and Measure is the same walk with the quads
 * thrown away.
 */
#include "platform/render/WorldFont.h"

#include <fstream>
#include <iterator>

#include <spdlog/spdlog.h>
#include <stb/stb_truetype.h>

#include "platform/assets/Resources.h"

#ifndef STYLESPRINT_ENGINE_DATA
#define STYLESPRINT_ENGINE_DATA "assets"
#endif

namespace engine {

namespace {
constexpr int kAtlasWidth = 1024, kAtlasHeight = 512;
constexpr float kBakeHeight = 48.f;  // pixels per line in the atlas
// Printable ASCII and the Latin-1 supplement, so the labels of every Western European language
// (é, ñ, ü, ¿ ...) draw; the C1 controls in between bake as empty cells.
constexpr int kFirstChar = 32, kCharCount = 224;

// The next code point of UTF-8 `text` from `at` (advanced past it); a broken sequence is one
// unknown character.
uint32_t NextCodepoint(std::string_view text, size_t& at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at++);
    if (lead < 0x80) return lead;
    // How many continuation bytes follow, told from the lead: C3 gives 1. A stray continuation
    // byte (80 to BF) gives -1 and is used up alone.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    // The mask keeps the lead's payload bits: for C3 A9 it is 0x1F, leaving 3, and the loop then
    // makes 3 << 6 | 0x29 = 0xE9, the letter é.
    uint32_t cp = lead & (0x3F >> extra);
    for (; extra > 0; --extra) {
        // The byte that breaks the sequence is not consumed, so decoding resumes on it and a
        // newline after a cut-off character still counts.
        if (at >= text.size() || (byte(at) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (byte(at++) & 0x3F);
    }
    return cp;
}
}  // namespace

struct WorldFont::Baked {
    stbtt_bakedchar chars[kCharCount];
    float ascent = 0.f;  // pixels above the baseline
};

WorldFont::~WorldFont() {
    if (_atlas) Textures::Release(_atlas);
}

std::unique_ptr<WorldFont> WorldFont::Load(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        spdlog::error("font: cannot read '{}'", file);
        return nullptr;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::unique_ptr<WorldFont> font(new WorldFont());
    font->_baked = std::make_unique<Baked>();
    std::vector<unsigned char> alpha(static_cast<size_t>(kAtlasWidth) * kAtlasHeight);
    // stb_truetype returns the first unused row when everything fits, minus the number of
    // characters that fitted when the atlas is too small, and 0 when none did.
    const int rows = bytes.empty() ? 0
                                   : stbtt_BakeFontBitmap(bytes.data(), 0, kBakeHeight, alpha.data(), kAtlasWidth,
                                                          kAtlasHeight, kFirstChar, kCharCount, font->_baked->chars);
    if (rows < 0) spdlog::warn("font: '{}': only {} characters fit the atlas", file, -rows);
    if (rows == 0) {
        spdlog::error("font: '{}' is not a TrueType font stb_truetype can read", file);
        return nullptr;
    }
    stbtt_fontinfo info;
    if (stbtt_InitFont(&info, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0))) {
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
        font->_baked->ascent = static_cast<float>(ascent) * stbtt_ScaleForPixelHeight(&info, kBakeHeight);
    }
    TextureData data;
    data.name = "WorldFont " + file;
    data.width = kAtlasWidth;
    data.height = kAtlasHeight;
    data.rgba.resize(alpha.size() * 4);
    for (size_t i = 0; i < alpha.size(); ++i) {
        // White everywhere with the glyph's coverage in alpha, so a vertex colour tints the text
        // and blending softens its edges.
        data.rgba[i * 4 + 0] = data.rgba[i * 4 + 1] = data.rgba[i * 4 + 2] = 255;
        data.rgba[i * 4 + 3] = alpha[i];
    }
    font->_atlas = Textures::Create(std::move(data));
    return font;
}

WorldFont* WorldFont::Default() {
    static std::unique_ptr<WorldFont> font;
    static bool tried = false;
    if (!tried) {
        // Set before the load, so a missing font is looked for and logged once, not on every call.
        tried = true;
        const char* name = "Fonts/DejaVuSans-Bold.ttf";
        std::error_code ec;
        std::filesystem::path file = Resources::Root() / name;
        if (!std::filesystem::exists(file, ec)) file = std::filesystem::path(STYLESPRINT_ENGINE_DATA) / name;
        font = Load(file.string());
    }
    return font.get();
}

float WorldFont::Layout(std::string_view text, std::vector<GlyphQuad>& out) const {
    float x = 0.f, y = 0.f, widest = 0.f;
    const float em = 1.f / kBakeHeight;
    for (size_t at = 0; at < text.size();) {
        const uint32_t cp = NextCodepoint(text, at);
        if (cp == '\n') {
            widest = std::max(widest, x);
            x = 0.f;
            y += kBakeHeight;
            continue;
        }
        int c = static_cast<int>(cp);
        if (cp < static_cast<uint32_t>(kFirstChar) || cp >= static_cast<uint32_t>(kFirstChar + kCharCount)) c = '?';
        stbtt_aligned_quad q;
        // Moves x on by the glyph's advance, blank characters included, which is why a space
        // widens the line although it adds no quad below.
        stbtt_GetBakedQuad(_baked->chars, kAtlasWidth, kAtlasHeight, c - kFirstChar, &x, &y, &q, 1);
        if (q.x1 > q.x0) {
            GlyphQuad g;
            // Baked quads have y running down, so the sign flips and the ends swap: y0 = -36 and
            // y1 = 0 give min.y = 0 and max.y = 0.75.
            g.min = {q.x0 * em, -q.y1 * em};
            g.max = {q.x1 * em, -q.y0 * em};
            g.uvMin = {q.s0, q.t0};
            g.uvMax = {q.s1, q.t1};
            out.push_back(g);
        }
    }
    return std::max(widest, x) * em;
}

float WorldFont::Measure(std::string_view text) const {
    std::vector<GlyphQuad> scratch;
    return Layout(text, scratch);
}

}  // namespace engine
