// The ground and surface patterns drawn by code: each one tiles without a seam, the same name
// always gives the same pixels, and names the game does not know give nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/render/Material.h"
#include "platform/render/ProceduralTextures.h"

using namespace engine;

namespace {

// The largest step between neighbouring pixels, over every row, of columns (a, b).
int ColumnStep(const TextureData& t, int a, int b) {
    int worst = 0;
    for (int y = 0; y < t.height; ++y) {
        for (int c = 0; c < 3; ++c) {
            const int pa = t.rgba[(static_cast<size_t>(y) * t.width + a) * 4 + c];
            const int pb = t.rgba[(static_cast<size_t>(y) * t.width + b) * 4 + c];
            worst = std::max(worst, std::abs(pa - pb));
        }
    }
    return worst;
}

// The same across rows (a, b).
int RowStep(const TextureData& t, int a, int b) {
    int worst = 0;
    for (int x = 0; x < t.width; ++x) {
        for (int c = 0; c < 3; ++c) {
            const int pa = t.rgba[(static_cast<size_t>(a) * t.width + x) * 4 + c];
            const int pb = t.rgba[(static_cast<size_t>(b) * t.width + x) * 4 + c];
            worst = std::max(worst, std::abs(pa - pb));
        }
    }
    return worst;
}

class EveryPattern : public ::testing::TestWithParam<std::string> {};

// A seam shows as a step across the wrap much larger than anywhere inside: the edge's step is
// held to the worst inner step of the same texture (with a little room for rounding).
TEST_P(EveryPattern, TilesWithoutASeamAndRepeatsItself) {
    constexpr int kSize = 64;
    const TextureData t = ProceduralTextures::Make(GetParam(), kSize);
    ASSERT_EQ(t.width, kSize);
    ASSERT_EQ(t.height, kSize);
    ASSERT_EQ(t.rgba.size(), static_cast<size_t>(kSize) * kSize * 4);
    EXPECT_TRUE(t.repeat);
    EXPECT_TRUE(t.filterLinear) << "smooth, so the backend gives it mipmaps";

    int innerColumns = 0, innerRows = 0;
    for (int i = 0; i + 1 < kSize; ++i) {
        innerColumns = std::max(innerColumns, ColumnStep(t, i, i + 1));
        innerRows = std::max(innerRows, RowStep(t, i, i + 1));
    }
    EXPECT_LE(ColumnStep(t, kSize - 1, 0), innerColumns + 2) << "left and right edges meet";
    EXPECT_LE(RowStep(t, kSize - 1, 0), innerRows + 2) << "top and bottom edges meet";
    EXPECT_GT(innerColumns + innerRows, 0) << "a pattern, not a flat colour";

    EXPECT_EQ(ProceduralTextures::Make(GetParam(), kSize).rgba, t.rgba) << "the same pixels every time";
    EXPECT_TRUE(BuiltinTextures::Knows(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Patterns, EveryPattern,
                         ::testing::Values("Meadow", "Snow", "Sand", "Cobbles", "Planks", "Basalt", "Puffs", "Tiles",
                                           "Road", "Ripples"));

TEST(ProceduralTextures, UnknownNamesMakeNothingAndEveryKnownNameIsListed) {
    EXPECT_EQ(ProceduralTextures::Make("Medow", 64).width, 0);
    EXPECT_FALSE(ProceduralTextures::Knows("Medow"));
    EXPECT_FALSE(BuiltinTextures::Knows("Medow"));
    EXPECT_EQ(ProceduralTextures::Names().size(), 10u);
    const std::string list = BuiltinTextures::NameList();
    for (const char* name : ProceduralTextures::Names()) {
        EXPECT_TRUE(ProceduralTextures::Knows(name)) << name;
        EXPECT_NE(list.find(name), std::string::npos) << name;
    }
    EXPECT_NE(list.find("Checker"), std::string::npos);
}

}  // namespace
