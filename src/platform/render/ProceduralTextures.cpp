/*
 * Paints square RGBA textures from arithmetic alone. Make looks up a draw function by name and
 * calls it once per pixel with the pixel's centre and its width in texture units. The draw
 * functions build on two wrapping sources, layered value noise (TiledFbm) and distances to
 * scattered points (TiledCells), and blend colours or greys over them with soft edges. Nothing is
 * kept between pixels, so each depends only on its position, the size and the fixed seeds.
 * Changing a seed or a hash constant changes the pictures that use it.
 */
#include "platform/render/ProceduralTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "platform/math/Math.h"

namespace engine {

namespace {

// Names and Knows read this list while Make has its own table, so a pattern must be added to both.
constexpr const char* kPatternNames[] = {"Meadow", "Snow",  "Sand",  "Cobbles", "Planks",
                                         "Basalt", "Puffs", "Tiles", "Road",    "Ripples"};
constexpr float kPatternTau = 6.28318530718f;

// A repeatable hash of a lattice point to 0..1.
float PatternHash(int x, int y, uint32_t seed) {
    // The unsigned casts make negative coordinates and overflowing products well defined.
    uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // A float holds 24 bits exactly, so the result runs from 0 to 1 with both ends possible.
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffff);
}

// The remainder of a negative number is negative in C++, hence the second step: -1 with period 6
// gives -1, then 5. The period must be above zero.
int PatternWrap(int i, int period) { return ((i % period) + period) % period; }

// Value noise over a lattice of `px` x `py` cells across the texture, wrapping at its edges.
float TiledNoise(float u, float v, int px, int py, uint32_t seed) {
    const float x = u * px, y = v * py;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    // This fade is flat at both ends of a cell, so the lattice lines don't show as creases.
    const float sx = fx * fx * (3.f - 2.f * fx), sy = fy * fy * (3.f - 2.f * fy);
    // With px = 6 and u = 0.95, x is 5.7 and the corners are columns 5 and 6; 6 wraps to 0, the
    // column the left edge starts with.
    auto at = [&](int i, int j) { return PatternHash(PatternWrap(i, px), PatternWrap(j, py), seed); };
    const float a = glm::mix(at(x0, y0), at(x0 + 1, y0), sx);
    const float b = glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), sx);
    return glm::mix(a, b, sy);
}

// Octaves of noise, each twice as fine and half as strong; 0..1.
float TiledFbm(float u, float v, int period, int octaves, uint32_t seed) {
    float sum = 0.f, weight = 0.5f, total = 0.f;
    for (int o = 0; o < octaves; ++o) {
        // Doubling keeps the period whole, so every octave still wraps, and each has its own seed.
        sum += TiledNoise(u, v, period << o, period << o, seed + static_cast<uint32_t>(o)) * weight;
        total += weight;
        weight *= 0.5f;
    }
    // Four octaves weigh 0.9375 together; dividing by that brings the sum back to the full range.
    return sum / total;
}

// The two nearest of jittered points, one per cell of an n x n wrapping grid (in cell units),
// and the nearest one's cell hash: stones, cracks, flowers and caustics.
struct PatternCellHit {
    float nearest = 9.f, second = 9.f, id = 0.f;
};

PatternCellHit TiledCells(float u, float v, int n, float jitter, uint32_t seed) {
    const float x = u * n, y = v * n;
    const int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y));
    PatternCellHit hit;
    for (int j = -1; j <= 1; ++j) {
        for (int i = -1; i <= 1; ++i) {
            const int gx = cx + i, gy = cy + j;
            const int wx = PatternWrap(gx, n), wy = PatternWrap(gy, n);
            // A jitter of 0.8 puts the point between 0.1 and 0.9 of its cell. The hash takes the
            // wrapped cell but the position the unwrapped one, so distances stay right across the
            // texture's edge.
            const float px = gx + 0.5f + (PatternHash(wx, wy, seed) - 0.5f) * jitter;
            const float py = gy + 0.5f + (PatternHash(wx, wy, seed + 17u) - 0.5f) * jitter;
            const float d = std::hypot(x - px, y - py);
            if (d < hit.nearest) {
                // The old nearest must move down before it is overwritten. The gap between second
                // and nearest is zero on a border between two cells, which is how the patterns
                // below find cracks and joints.
                hit.second = hit.nearest;
                hit.nearest = d;
                hit.id = PatternHash(wx, wy, seed + 31u);
            } else if (d < hit.second) {
                hit.second = d;
            }
        }
    }
    return hit;
}

Color PatternHex(uint32_t rgb) {
    return Color(((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, 1.f);
}

Color PatternMix(const Color& a, const Color& b, float t) {
    return Color(glm::mix(a.r, b.r, t), glm::mix(a.g, b.g, t), glm::mix(a.b, b.b, t), glm::mix(a.a, b.a, t));
}

Color PatternGrey(float g) { return Color(g, g, g, 1.f); }

// A soft edge `aa` wide (in the caller's units) at `edge`: 1 inside (below), 0 outside.
float PatternInside(float value, float edge, float aa) { return 1.f - glm::smoothstep(edge - aa, edge + aa, value); }

Color DrawMeadow(float u, float v, float aa) {
    const float patches = TiledFbm(u, v, 6, 4, 11u);
    Color c = PatternMix(PatternHex(0x78cf63), PatternHex(0xa8e67c), glm::smoothstep(0.3f, 0.7f, patches));
    c = PatternMix(c, PatternHex(0x63c25a), 0.35f * (1.f - TiledNoise(u, v, 96, 96, 12u)));  // blades
    const PatternCellHit f = TiledCells(u, v, 10, 0.8f, 13u);
    // About four cells in ten get a flower. The same hash picks the petals: 0.3 * 7.5 = 2.25 gives
    // colour 2, and the modulo catches a product that rounds up to 3.
    if (f.id < 0.4f) {
        static const std::array<Color, 3> petals = {PatternHex(0xffffff), PatternHex(0xffaed3), PatternHex(0xffe066)};
        const Color petal = petals[static_cast<size_t>(f.id * 7.5f) % petals.size()];
        // Distances are in cells, so the one-pixel edge is scaled by the 10 cells; at size 256
        // that is about 0.04.
        c = PatternMix(c, petal, PatternInside(f.nearest, 0.11f, aa * 10.f));
        c = PatternMix(c, PatternHex(0xffc93c), PatternInside(f.nearest, 0.04f, aa * 10.f));
    }
    return c;
}

Color DrawSnow(float u, float v, float aa) {
    const float drift = TiledFbm(u, v, 4, 4, 21u);
    // Layered noise gathers around the middle, so the narrower range stretches its contrast.
    Color c = PatternMix(PatternHex(0xdfe9fb), PatternHex(0xffffff), glm::smoothstep(0.25f, 0.75f, drift));
    const PatternCellHit s = TiledCells(u, v, 20, 0.9f, 22u);
    if (s.id < 0.3f) c = PatternMix(c, PatternHex(0xf4fbff), PatternInside(s.nearest, 0.07f, aa * 20.f));
    return c;
}

Color DrawSand(float u, float v, float aa) {
    const float grain = TiledFbm(u, v, 8, 3, 31u);
    Color c = PatternMix(PatternHex(0xf3d9a0), PatternHex(0xfbe8c2), grain);
    // Ripples: whole waves across the tile, bent by noise that wraps too, so they tile.
    const float bend = TiledFbm(u, v, 3, 2, 32u);
    // From v = 0 to 1 the phase gains five whole turns while the bend returns to its start, so
    // both edges meet.
    const float ripple = 0.5f + 0.5f * std::sin(kPatternTau * (5.f * v + 1.2f * bend));
    c = PatternMix(c, PatternHex(0xe8c587), 0.35f * glm::smoothstep(0.6f, 1.f, ripple));
    const PatternCellHit shell = TiledCells(u, v, 8, 0.8f, 33u);
    if (shell.id < 0.12f) c = PatternMix(c, PatternHex(0xffd6de), PatternInside(shell.nearest, 0.08f, aa * 8.f));
    return c;
}

Color DrawCobbles(float u, float v, float aa) {
    const PatternCellHit s = TiledCells(u, v, 6, 0.75f, 41u);
    const float edge = s.second - s.nearest;
    const float stone = 0.86f + 0.12f * s.id + 0.05f * (TiledNoise(u, v, 48, 48, 42u) - 0.5f);
    const float bevel = glm::smoothstep(0.06f, 0.3f, edge);
    // Darkens each stone by 14 percent towards its border, which makes it look rounded.
    const float lit = glm::mix(stone * 0.86f, stone, bevel);
    return PatternGrey(glm::mix(0.64f, lit, 1.f - PatternInside(edge, 0.06f, aa * 6.f)));
}

Color DrawPlanks(float u, float v, float aa) {
    constexpr int kBoards = 6;
    // The minimum keeps u = 1 on the last board instead of a seventh.
    const int board = std::min(static_cast<int>(u * kBoards), kBoards - 1);
    const float across = u * kBoards - board;
    // Two plank lengths per tile, shifted by a hash of the board so that end joints of neighbours
    // don't line up.
    const float along = v * 2.f + PatternHash(board, 0, 51u);
    const float seamAlong = std::abs(along - std::round(along));
    // Many cells across and few along (24 by 3, 96 by 6) stretch the noise into streaks that
    // follow the wood.
    const float grain = TiledNoise(u, v, kBoards * 4, 3, 52u) * 0.6f + TiledNoise(u, v, kBoards * 16, 6, 53u) * 0.4f;
    const float wood = 0.84f + 0.1f * PatternHash(board, static_cast<int>(std::floor(along)), 54u) + 0.08f * grain;
    // Taking the larger of the two seams keeps their crossing no darker than either alone.
    const float seam = std::max(PatternInside(std::min(across, 1.f - across), 0.04f, aa * kBoards),
                                PatternInside(seamAlong, 0.012f, aa * 2.f));
    return PatternGrey(glm::mix(wood, 0.62f, seam));
}

Color DrawBasalt(float u, float v, float aa) {
    const float rock = TiledFbm(u, v, 6, 4, 61u);
    Color c = PatternMix(PatternHex(0x4a3f55), PatternHex(0x6e6079), rock);
    const PatternCellHit s = TiledCells(u, v, 5, 0.9f, 62u);
    const float edge = s.second - s.nearest;
    // Full below a gap of 0.08 and gone at 0.24, whatever the texture size. The sharp core comes
    // next so that it lies on top.
    c = PatternMix(c, PatternHex(0xff9a4d), 0.45f * PatternInside(edge, 0.16f, 0.08f));  // the glow around a crack
    c = PatternMix(c, PatternHex(0xffd36b), PatternInside(edge, 0.045f, aa * 5.f));
    return c;
}

Color DrawPuffs(float u, float v, float aa) {
    const PatternCellHit s = TiledCells(u, v, 5, 0.7f, 71u);
    // Stays white up to 0.2 from a puff's centre and reaches full lilac at 0.75.
    const float shade = glm::smoothstep(0.2f, 0.75f, s.nearest);
    Color c = PatternMix(PatternHex(0xffffff), PatternHex(0xe7defd), shade);
    c = PatternMix(c, PatternHex(0xd9cdf7), 0.6f * PatternInside(s.second - s.nearest, 0.05f, aa * 5.f));
    return PatternMix(c, PatternHex(0xfff6fb), 0.3f * TiledFbm(u, v, 4, 3, 72u));
}

Color DrawTiles(float u, float v, float aa) {
    constexpr float kTiles = 4.f;
    const float x = u * kTiles, y = v * kTiles;
    const float fx = x - std::floor(x), fy = y - std::floor(y);
    // Distance to the closest of the four sides, at most 0.5 in the middle. Both neighbours draw
    // their half of a joint, so it is twice the 0.03 used below.
    const float toEdge = std::min(std::min(fx, 1.f - fx), std::min(fy, 1.f - fy));
    const float tile = 0.94f + 0.05f * PatternHash(static_cast<int>(x), static_cast<int>(y), 81u);
    const float bevel = glm::smoothstep(0.03f, 0.12f, toEdge);
    return PatternGrey(
        glm::mix(0.72f, tile * glm::mix(0.9f, 1.f, bevel), 1.f - PatternInside(toEdge, 0.03f, aa * kTiles)));
}

// The road: u runs across it (0 and 1 its edges), v along it. Light curbs at both edges with a
// thin line inside, slabs whose joints pass under the runner and show her speed.
Color DrawRoad(float u, float v, float aa) {
    const float surface = 0.86f + 0.05f * (TiledFbm(u, v, 8, 3, 91u) - 0.5f);
    // Joints fall at v = 0, 0.5 and 1, so the halves at the two ends join when the texture
    // repeats.
    const float joint = PatternInside(std::abs(v * 2.f - std::round(v * 2.f)), 0.02f, aa * 2.f);
    float g = glm::mix(surface, 0.8f, joint);
    const float side = std::min(u, 1.f - u);
    g = glm::mix(g, 0.74f, PatternInside(std::abs(side - 0.075f), 0.008f, aa));
    // Painted last, so the curb covers the slab joints that run to the edge.
    g = glm::mix(g, 1.f, PatternInside(side, 0.06f, aa));
    return PatternGrey(g);
}

// The water's pattern: bright caustic lines where cells meet, in every channel.
Color DrawRipples(float u, float v, float aa) {
    const PatternCellHit s = TiledCells(u, v, 5, 0.85f, 101u);
    // The constant 0.05 keeps the lines soft even at large sizes, where the pixel term nearly
    // vanishes.
    const float line = PatternInside(s.second - s.nearest, 0.09f, aa * 5.f + 0.05f);
    return PatternGrey(glm::clamp(line * 0.85f + 0.15f * TiledFbm(u, v, 4, 2, 102u), 0.f, 1.f));
}

}  // namespace

std::span<const char* const> ProceduralTextures::Names() { return kPatternNames; }

bool ProceduralTextures::Knows(const std::string& name) {
    return std::any_of(std::begin(kPatternNames), std::end(kPatternNames),
                       [&](const char* known) { return name == known; });
}

TextureData ProceduralTextures::Make(const std::string& name, int size) {
    using Pattern = Color (*)(float, float, float);
    static const std::pair<const char*, Pattern> patterns[] = {
        {"Meadow", DrawMeadow}, {"Snow", DrawSnow},      {"Sand", DrawSand},   {"Cobbles", DrawCobbles},
        {"Planks", DrawPlanks}, {"Basalt", DrawBasalt},  {"Puffs", DrawPuffs}, {"Tiles", DrawTiles},
        {"Road", DrawRoad},     {"Ripples", DrawRipples}};
    TextureData data;
    Pattern pattern = nullptr;
    for (const auto& [known, draw] : patterns) {
        if (name == known) pattern = draw;
    }
    // An unknown name and a size of zero or less both return the data untouched, before anything
    // is allocated.
    if (!pattern || size <= 0) return data;
    data.name = name;
    data.width = data.height = size;
    data.repeat = true;
    data.filterLinear = true;
    // The cast comes first so that the product is not computed in int; at size 32768 it would be
    // 2^32.
    data.rgba.resize(static_cast<size_t>(size) * size * 4);
    const float pixel = 1.f / static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Samples pixel centres: size 4 gives 0.125, 0.375, 0.625 and 0.875, so the spacing
            // stays even across the repeat.
            const Color c = pattern((x + 0.5f) * pixel, (y + 0.5f) * pixel, pixel);
            uint8_t* p = &data.rgba[(static_cast<size_t>(y) * size + x) * 4];
            // The clamp is needed because some blends pass 1 slightly, such as the brightest
            // cobble at 1.005, and would not fit the byte. Rounding takes 127.5 to 128.
            p[0] = static_cast<uint8_t>(std::lround(glm::clamp(c.r, 0.f, 1.f) * 255.f));
            p[1] = static_cast<uint8_t>(std::lround(glm::clamp(c.g, 0.f, 1.f) * 255.f));
            p[2] = static_cast<uint8_t>(std::lround(glm::clamp(c.b, 0.f, 1.f) * 255.f));
            // The pattern's own alpha is ignored, so every texture is opaque.
            p[3] = 255;
        }
    }
    return data;
}

}  // namespace engine
