// The paint surface and its change counter on small fixture textures: which texels a stamp and a
// stroke cover, the shares the counter reads after known strokes, and how changes are handed to
// the texture once per frame.
#include <gtest/gtest.h>

#include <cmath>

#include "PaintFixture.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/paint/PaintSurface.h"

using namespace engine;
using namespace engine::test;

namespace {

Brush RedBrush() {
    Brush b;
    b.color = kRed;
    return b;
}

// A stamp of radius 1 centred on a texel corner covers the four texels around it; a stroke of
// radius 1 along row boundary 4 covers two rows from the column under its start to the one under
// its end; a region counts only its own texels.
TEST(PaintCounter, KnownStrokesGiveKnownShares) {
    struct Stroke {
        Vector2 from, to;
    };
    struct Case {
        const char* name;
        std::vector<Stroke> strokes;
        TexelRect region;  // empty: the whole 16 x 16 surface
        int matching;
        int total;
    };
    const Case cases[] = {
        {"nothing painted", {}, {}, 0, 256},
        {"one stamp", {{{4.f, 4.f}, {4.f, 4.f}}}, {}, 4, 256},
        {"a stroke", {{{4.f, 4.f}, {12.f, 4.f}}}, {}, 20, 256},
        {"the stroke inside a region", {{{4.f, 4.f}, {12.f, 4.f}}}, {0, 0, 8, 8}, 10, 64},
        {"two crossing strokes", {{{4.f, 4.f}, {12.f, 4.f}}, {{8.f, 0.f}, {8.f, 16.f}}}, {}, 20 + 32 - 4, 256},
        {"a region the stroke misses", {{{4.f, 4.f}, {12.f, 4.f}}}, {0, 8, 16, 16}, 0, 128},
    };
    for (const Case& c : cases) {
        const TextureId tex = PlainTexture(16, 16, 255, 255, 255);
        PaintSurface surface(tex);
        ChangeCounter counter(surface);
        counter.SetReference(kRed);
        counter.SetRegion(c.region);
        for (const Stroke& s : c.strokes) {
            surface.StrokeTo(s.from, RedBrush(), 1.f);
            surface.StrokeTo(s.to, RedBrush(), 1.f);
            surface.EndStroke();
        }
        EXPECT_EQ(counter.matching(), c.matching) << c.name;
        EXPECT_EQ(counter.total(), c.total) << c.name;
        EXPECT_FLOAT_EQ(counter.MatchingShare(), static_cast<float>(c.matching) / static_cast<float>(c.total))
            << c.name;
        // The counter followed the strokes incrementally; a full recount agrees.
        const int followed = counter.matching();
        counter.Recount();
        EXPECT_EQ(counter.matching(), followed) << c.name;
        Textures::Release(tex);
    }
}

TEST(PaintCounter, PaintingOverTheReferenceWithAnotherColourCountsAsDifferingAgain) {
    const TextureId tex = PlainTexture(8, 8, 255, 255, 255);
    PaintSurface surface(tex);
    ChangeCounter counter(surface);
    counter.SetReference(kRed);
    EXPECT_FLOAT_EQ(counter.DifferingShare(), 1.f);
    surface.Fill(kRed);
    EXPECT_FLOAT_EQ(counter.MatchingShare(), 1.f);
    EXPECT_FLOAT_EQ(counter.DifferingShare(), 0.f);
    Brush blue;
    blue.color = Color(0.f, 0.f, 1.f);
    surface.Stamp({4.f, 4.f}, blue, 1.f);
    EXPECT_EQ(counter.matching(), 60);
    Textures::Release(tex);
}

// The reference may be a texture times a colour: a half-red, half-black pattern is matched only
// where the surface shows the same pattern; the tolerance decides how close is close enough.
TEST(PaintCounter, ReferenceTextureAndToleranceDecideWhatMatches) {
    const TextureId pattern = PlainTexture(2, 1, 255, 255, 255);
    {
        TextureData* p = Textures::GetMutable(pattern);
        p->rgba[4] = p->rgba[5] = p->rgba[6] = 0;  // the right half black
    }
    const TextureId tex = PlainTexture(8, 8, 0, 0, 0);
    PaintSurface surface(tex);
    ChangeCounter counter(surface);
    counter.SetReference(kRed, pattern);
    EXPECT_EQ(counter.matching(), 32);  // the black right half already matches red x black
    surface.Fill(kRed);
    EXPECT_EQ(counter.matching(), 32);  // now the left half matches and the right does not

    // Half-strength paint is 128 off the reference in green and blue.
    surface.Fill(Color(1.f, 1.f, 1.f));
    Brush half;
    half.color = Color(1.f, 0.f, 0.f, 0.5f);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) surface.Stamp({x + 0.5f, y + 0.5f}, half, 0.5f);
    }
    counter.SetReference(kRed, 0, 0.05f);
    EXPECT_EQ(counter.matching(), 0);
    counter.SetReference(kRed, 0, 0.6f);
    EXPECT_EQ(counter.matching(), 64);
    Textures::Release(tex);
    Textures::Release(pattern);
}

TEST(PaintCounter, AnEmptyRegionNeverReadsAsDone) {
    const TextureId tex = PlainTexture(8, 8, 255, 0, 0);
    PaintSurface surface(tex);
    ChangeCounter counter(surface);
    counter.SetReference(kRed);
    counter.SetRegion({20, 20, 30, 30});  // wholly outside the 8 x 8 surface
    EXPECT_EQ(counter.total(), 0);
    EXPECT_FLOAT_EQ(counter.MatchingShare(), 0.f);
    EXPECT_FLOAT_EQ(counter.DifferingShare(), 1.f);
    Textures::Release(tex);
}

TEST(PaintCounter, RegionInUvsAndMaskPickTheirTexels) {
    const TextureId tex = PlainTexture(8, 8, 255, 0, 0);
    PaintSurface surface(tex);
    ChangeCounter counter(surface);
    counter.SetReference(kRed);
    // The top-left quarter in uvs (v up): u 0..0.5, v 0.5..1 is rows 0..3, columns 0..3.
    counter.SetRegionUv({0.f, 0.5f}, {0.5f, 1.f});
    EXPECT_EQ(counter.total(), 16);
    surface.Stamp({0.5f, 0.5f}, Brush{Color(0.f, 0.f, 1.f), 0, 0.f}, 0.5f);  // texel (0, 0)
    surface.Stamp({7.5f, 7.5f}, Brush{Color(0.f, 0.f, 1.f), 0, 0.f}, 0.5f);  // outside the region
    EXPECT_EQ(counter.matching(), 15);

    // A 4 x 1 mask stretched over the surface: its clear first texel covers columns 0..1, so the
    // region keeps columns 2..3 (and loses the blue texel).
    const TextureId mask = PlainTexture(4, 1, 255, 255, 255, 255);
    Textures::GetMutable(mask)->rgba[3] = 0;
    counter.SetMask(mask);
    EXPECT_EQ(counter.total(), 8);
    EXPECT_EQ(counter.matching(), 8);
    Textures::Release(mask);
    Textures::Release(tex);
}

// --- stamps and strokes ---

TEST(PaintSurfaceStroke, TwoFarSamplesAreJoinedWithoutGaps) {
    const TextureId tex = PlainTexture(64, 64, 255, 255, 255);
    PaintSurface surface(tex);
    surface.StrokeTo({2.f, 2.f}, RedBrush(), 1.5f);
    surface.StrokeTo({61.f, 60.f}, RedBrush(), 1.5f);  // one sample on the far side: a fast drag
    // Every texel on the diagonal between the two samples is painted.
    for (int i = 0; i <= 56; ++i) {
        const float t = static_cast<float>(i) / 56.f;
        const int x = static_cast<int>(2.f + 59.f * t), y = static_cast<int>(2.f + 58.f * t);
        EXPECT_TRUE(IsRed(tex, x, y)) << x << ", " << y;
    }
    EXPECT_FALSE(IsRed(tex, 60, 2));  // and nothing off the band
    Textures::Release(tex);
}

TEST(PaintSurfaceStroke, SpacingCarriesOverBetweenSamples) {
    // Many short samples lay down the same band as one long one.
    const TextureId one = PlainTexture(32, 8, 255, 255, 255), many = PlainTexture(32, 8, 255, 255, 255);
    PaintSurface a(one), b(many);
    a.StrokeTo({2.f, 4.f}, RedBrush(), 1.f);
    a.StrokeTo({30.f, 4.f}, RedBrush(), 1.f);
    for (int i = 0; i < 280; ++i) b.StrokeTo({2.f + 0.1f * static_cast<float>(i), 4.f}, RedBrush(), 1.f);
    b.StrokeTo({30.f, 4.f}, RedBrush(), 1.f);
    EXPECT_EQ(Textures::Get(one)->rgba, Textures::Get(many)->rgba);
    EXPECT_GT(CountRed(one), 0);
    Textures::Release(one);
    Textures::Release(many);
}

TEST(PaintSurfaceStroke, BrushTextureAlphaShapesTheStamp) {
    const TextureId tex = PlainTexture(8, 8, 255, 255, 255);
    // A 2 x 1 brush texture: clear on the left, opaque on the right.
    const TextureId mask = PlainTexture(2, 1, 255, 255, 255, 255);
    Textures::GetMutable(mask)->rgba[3] = 0;
    PaintSurface surface(tex);
    Brush brush = RedBrush();
    brush.texture = mask;
    surface.Stamp({4.f, 4.f}, brush, 2.f);
    EXPECT_FALSE(IsRed(tex, 3, 4));
    EXPECT_FALSE(IsRed(tex, 2, 3));
    EXPECT_TRUE(IsRed(tex, 4, 4));
    EXPECT_TRUE(IsRed(tex, 5, 3));
    Textures::Release(mask);
    Textures::Release(tex);
}

// A 4 x 1 paint mask over an 8 x 8 grey surface: columns 0-1 take no paint, 2-3 half, 4-7 all.
// However often a half-strength brush paints there, each texel ends at its grey mixed with the
// red by the mask's alpha; lifting the mask lets paint cover fully again.
TEST(PaintSurfaceStroke, APaintMaskCapsHowMuchPaintEachTexelTakes) {
    const TextureId tex = PlainTexture(8, 8, 100, 100, 100);
    const TextureId mask = PlainTexture(4, 1, 255, 255, 255, 255);
    Textures::GetMutable(mask)->rgba[3] = 0;
    Textures::GetMutable(mask)->rgba[7] = 128;
    PaintSurface surface(tex);
    surface.SetPaintMask(mask);
    Brush soft = RedBrush();
    soft.color.a = 0.5f;
    for (int pass = 0; pass < 30; ++pass) surface.Stamp({4.f, 4.f}, soft, 8.f);
    struct Case {
        int x;
        uint8_t r, g;
    };
    const Case cases[] = {{0, 100, 100}, {3, 178, 50}, {6, 255, 0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Texel(tex, c.x, 4)[0], c.r, 2) << c.x;
        EXPECT_NEAR(Texel(tex, c.x, 4)[1], c.g, 2) << c.x;
    }
    surface.SetPaintMask(0);
    for (int pass = 0; pass < 30; ++pass) surface.Stamp({4.f, 4.f}, RedBrush(), 8.f);
    EXPECT_TRUE(IsRed(tex, 0, 4));
    Textures::Release(mask);
    Textures::Release(tex);
}

TEST(PaintSurfaceStroke, StampsAtTheEdgeAreClippedAndBadInputPaintsNothing) {
    const TextureId tex = PlainTexture(8, 8, 255, 255, 255);
    PaintSurface surface(tex);
    const TexelRect r = surface.Stamp({0.f, 0.f}, RedBrush(), 1.f);
    EXPECT_EQ(r, (TexelRect{0, 0, 1, 1}));
    EXPECT_TRUE(surface.Stamp({-50.f, 3.f}, RedBrush(), 2.f).empty());
    EXPECT_TRUE(surface.Stamp({std::nanf(""), 3.f}, RedBrush(), 2.f).empty());
    EXPECT_EQ(CountRed(tex), 1);
    Textures::Release(tex);
    // A surface whose texture is gone does nothing.
    EXPECT_TRUE(surface.Stamp({4.f, 4.f}, RedBrush(), 2.f).empty());
    EXPECT_FALSE(surface.Publish());
}

// --- handing changes to the texture ---

TEST(PaintSurfacePublish, OneVersionPerFrameWithTheUnionOfItsStamps) {
    const TextureId tex = PlainTexture(32, 32, 255, 255, 255);
    PaintSurface surface(tex);
    const uint32_t before = Textures::Get(tex)->version;
    surface.Stamp({4.f, 4.f}, RedBrush(), 1.f);
    surface.Stamp({20.f, 10.f}, RedBrush(), 1.f);
    EXPECT_EQ(Textures::Get(tex)->version, before);  // not until the frame publishes
    EXPECT_TRUE(surface.Publish());
    const TextureData* d = Textures::Get(tex);
    EXPECT_EQ(d->version, before + 1);
    EXPECT_EQ(d->changedSince, before);
    EXPECT_EQ(d->changed, (TexelRect{3, 3, 21, 11}));
    EXPECT_FALSE(surface.Publish());  // nothing new
    EXPECT_EQ(d->version, before + 1);
    // Repainting what is already there changes nothing.
    surface.Stamp({4.f, 4.f}, RedBrush(), 1.f);
    EXPECT_FALSE(surface.Publish());
    Textures::Release(tex);
}

}  // namespace
