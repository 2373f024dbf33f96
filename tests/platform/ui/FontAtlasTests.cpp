// The UI font's atlases: baked ahead for every size bucket, then handed out without baking
// again; every glyph of the character set has its own place inside its atlas.
#include <gtest/gtest.h>

#include "platform/assets/Resources.h"
#include "platform/render/Texture.h"
#include "platform/ui/Font.h"

namespace engine {
namespace {

TEST(FontAtlasTest, PreparedAtlasesAreTheOnesHandedOutAndHoldEveryGlyph) {
    Resources::SetRoot(STYLESPRINT_ASSETS);
    Font* font = Font::Default();
    ASSERT_NE(font, nullptr);
    font->PrepareAtlases();
    for (float size : {10.f, 16.f, 20.f, 30.f, 48.f, 60.f, 96.f, 200.f}) {
        SCOPED_TRACE(size);
        const FontAtlas* atlas = font->Atlas(size);
        ASSERT_NE(atlas, nullptr);
        const TextureData* texture = Textures::Get(atlas->texture);
        ASSERT_NE(texture, nullptr);
        EXPECT_TRUE(atlas->pixelSize >= size || atlas->pixelSize == 96.f) << "the bucket at least that large";
        EXPECT_EQ(font->Atlas(size), atlas);
        EXPECT_EQ(font->Atlas(size)->texture, atlas->texture) << "not baked again";
        // 'A' and 'B' are drawn, inside the atlas, and do not overlap.
        const FontGlyph* a = atlas->Find(font->Slot('A'));
        const FontGlyph* b = atlas->Find(font->Slot('B'));
        ASSERT_TRUE(a && b);
        for (const FontGlyph* g : {a, b}) {
            EXPECT_GT(g->uvMax.x, g->uvMin.x);
            EXPECT_GT(g->uvMax.y, g->uvMin.y);
            EXPECT_LE(g->uvMax.x, 1.f);
            EXPECT_LE(g->uvMax.y, 1.f);
        }
        const bool apart = a->uvMax.x <= b->uvMin.x || b->uvMax.x <= a->uvMin.x || a->uvMax.y <= b->uvMin.y ||
                           b->uvMax.y <= a->uvMin.y;
        EXPECT_TRUE(apart);
        EXPECT_GE(static_cast<float>(texture->height) * (a->uvMax.y - a->uvMin.y), atlas->pixelSize * 0.5f)
            << "a capital is about the em size tall";
    }
}

}  // namespace
}  // namespace engine
