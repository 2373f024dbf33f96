// World text with a width to keep to (gate labels): short labels keep their size, long ones wrap
// at spaces, a single word too wide shrinks, and no width leaves lines as written.
#include <gtest/gtest.h>

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/TextRenderer3D.h"
#include "platform/render/WorldFont.h"

namespace engine {
namespace {

struct WrapCase {
    const char* text;
    float maxWidth;
    int lines;
    bool shrinks;
};

TEST(TextRenderer3DTest, AMaxWidthWrapsAtSpacesThenShrinksAWordTooWide) {
    ASSERT_NE(WorldFont::Default(), nullptr) << "the bundled font is needed";
    constexpr float kSize = 0.4f;
    const WrapCase cases[] = {
        {"BOTTOM", 2.2f, 1, false},
        {"HEAD ACCESSORY", 3.f, 2, false},
        {"CUT HEAD ACCESSORY", 3.f, 2, false},
        {"HEAD ACCESSORY", 2.f, 2, true},  // wrapped, and still a word too wide
        {"SUPERCALIFRAGILISTIC", 2.2f, 1, true},
        {"HEAD ACCESSORY", 0.f, 1, false},  // no width: as written, however wide
    };
    World world;
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.maxWidth));
        auto* text = world.CreateGameObject("Label")->AddComponent<TextRenderer3D>();
        text->characterSize = kSize;
        text->maxWidth = c.maxWidth;
        text->SetText(c.text);
        text->LocalGlyphs();
        const Bounds bounds = text->localBounds();
        const float width = bounds.extents.x * 2.f;
        if (c.maxWidth > 0.f) {
            EXPECT_LE(width, c.maxWidth + 1e-3f);
        }
        const float size = text->laidCharacterSize();
        EXPECT_EQ(size < kSize, c.shrinks) << size;
        // Lines are one line height apart: the block is about `lines` of them high.
        EXPECT_NEAR(bounds.extents.y * 2.f / size, static_cast<float>(c.lines), 0.5f);
    }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Text is UTF-8: a divide gate's "÷" and accented letters are one glyph each, their own, and only
// characters the font has no room for (or broken bytes) fall back to '?'.
TEST(WorldFontTest, LaysOutUtf8LettersAsTheirOwnGlyphs) {
    const WorldFont* font = WorldFont::Default();
    ASSERT_NE(font, nullptr) << "the bundled font is needed";
    auto glyphs = [&](const char* text) {
        std::vector<GlyphQuad> quads;
        font->Layout(text, quads);
        return quads;
    };
    const auto question = glyphs("?");
    ASSERT_EQ(question.size(), 1u);
    for (const char* text : {"\u00f7", "\u00e9", "\u00c5"}) {
        const auto quads = glyphs(text);
        ASSERT_EQ(quads.size(), 1u) << text << " is one glyph, not one per byte";
        EXPECT_NE(quads[0].uvMin, question[0].uvMin) << text << " is drawn, not replaced";
    }
    EXPECT_EQ(glyphs("\u00f72").size(), 2u);
    for (const char* fallback : {"\u4e2d", "\xc3"}) {  // beyond Latin-1; a cut-off sequence
        const auto quads = glyphs(fallback);
        ASSERT_EQ(quads.size(), 1u) << fallback;
        EXPECT_EQ(quads[0].uvMin, question[0].uvMin);
    }
}

}  // namespace
}  // namespace engine
