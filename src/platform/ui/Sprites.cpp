/*
 * Draws UI images from signed distance functions and keeps them in a shared cache keyed by the
 * full name, parameter included. Find returns a cached entry while its texture still exists;
 * otherwise Make chooses a shape from the name and Rasterize samples it once per pixel into alpha.
 * Registered sprites live in the same map, so they take precedence over a built-in of the same
 * name. The textures drawn here are recorded separately, which lets ClearCache release them and
 * leave registered ones alone.
 */
#include "platform/ui/Sprites.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <unordered_map>
#include <unordered_set>

namespace engine {

namespace {

using Sdf = std::function<float(Vector2)>;  // signed distance in pixels, negative inside

float Circle(Vector2 p, Vector2 c, float r) { return glm::length(p - c) - r; }

// The half size includes the rounded corners. With half 10 and radius 4, a point 10 to the right
// of the centre gives q = (4, -6) and 4 + 0 - 4 = 0, exactly on the edge.
float Box(Vector2 p, Vector2 c, Vector2 half, float radius) {
    const Vector2 q = glm::abs(p - c) - half + Vector2(radius);
    return glm::length(glm::max(q, Vector2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - radius;
}

float Segment(Vector2 p, Vector2 a, Vector2 b, float halfThickness) {
    const Vector2 pa = p - a, ba = b - a;
    // Clamping keeps the nearest point between the ends, which gives the stroke round caps. The
    // ends must differ, since their squared distance is the divisor.
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.f, 1.f);
    return glm::length(pa - ba * h) - halfThickness;
}

// Takes the smallest squared distance to an edge and flips the sign at each edge crossed by a
// horizontal ray from the point; an odd count leaves it negative, meaning inside. The list must
// not be empty.
float Polygon(Vector2 p, const std::vector<Vector2>& v) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.f;
    // j trails i and starts at the last vertex, so the closing edge is included.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const Vector2 e = v[j] - v[i], w = p - v[i];
        const Vector2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.f, 1.f);
        d = std::min(d, glm::dot(b, b));
        // One comparison includes equality and the other does not, so a vertex shared by two edges
        // is not counted twice.
        const bool c0 = p.y >= v[i].y, c1 = p.y<v[j].y, c2 = e.x * w.y> e.y * w.x;
        if ((c0 && c1 && c2) || (!c0 && !c1 && !c2)) s = -s;
    }
    return s * std::sqrt(d);
}

float Union(float a, float b) { return std::min(a, b); }
// Negating b turns its inside into outside, so the maximum keeps what is in a but not in b.
float Cut(float a, float b) { return std::max(a, -b); }

TextureId Rasterize(const std::string& name, int w, int h, const Sdf& sdf) {
    TextureData data;
    data.name = "Sprite:" + name;
    data.width = w;
    data.height = h;
    // Colour stays white even where alpha becomes 0, so filtering at the edges does not blend in a
    // dark fringe.
    data.rgba.assign(size_t(w) * size_t(h) * 4, 255);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float d = sdf({float(x) + 0.5f, float(y) + 0.5f});
            // Gives an edge ramp one pixel wide: distance -0.5 is opaque, 0 gives alpha 128 and
            // 0.5 is transparent.
            const float a = std::clamp(0.5f - d, 0.f, 1.f);
            data.rgba[(size_t(y) * size_t(w) + size_t(x)) * 4 + 3] = uint8_t(std::lround(a * 255.f));
        }
    }
    return Textures::Create(std::move(data));
}

constexpr int kIcon = 128;

// Icons are drawn on a unit square (y down) and scaled to kIcon pixels.
Sdf Unit(std::function<float(Vector2)> f) {
    // The distance is scaled back along with the point, so Rasterize still gets pixels: 0.01 units
    // become 1.28 px.
    return [f = std::move(f)](Vector2 px) { return f(px / float(kIcon)) * float(kIcon); };
}

Sdf IconShape(const std::string& name) {
    if (name == "Gear") {
        return Unit([](Vector2 p) {
            const Vector2 c(0.5f, 0.5f);
            float d = Circle(p, c, 0.30f);
            for (int i = 0; i < 8; ++i) {
                const float a = float(i) * 3.14159265f / 4.f;
                const Vector2 dir(std::cos(a), std::sin(a));
                const Vector2 q = p - c;
                // Turns the point into the tooth's own axes, so one box serves all eight
                // directions. It spans radius 0.27 to 0.45 and so overlaps the 0.30 disc.
                const Vector2 local(glm::dot(q, dir), -q.x * dir.y + q.y * dir.x);
                d = Union(d, Box(local, {0.36f, 0.f}, {0.09f, 0.07f}, 0.02f));
            }
            return Cut(d, Circle(p, c, 0.12f));
        });
    }
    if (name == "Check") {
        return Unit([](Vector2 p) {
            return Union(Segment(p, {0.20f, 0.52f}, {0.42f, 0.74f}, 0.075f),
                         Segment(p, {0.42f, 0.74f}, {0.82f, 0.28f}, 0.075f));
        });
    }
    if (name == "Cross") {
        return Unit([](Vector2 p) {
            return Union(Segment(p, {0.25f, 0.25f}, {0.75f, 0.75f}, 0.08f),
                         Segment(p, {0.75f, 0.25f}, {0.25f, 0.75f}, 0.08f));
        });
    }
    if (name == "Play") {
        return Unit([](Vector2 p) {
            static const std::vector<Vector2> tri{{0.32f, 0.22f}, {0.80f, 0.5f}, {0.32f, 0.78f}};
            // Subtracting from a distance grows the shape outwards by that amount and rounds its
            // corners.
            return Polygon(p, tri) - 0.03f;
        });
    }
    if (name == "Coin") {
        return Unit([](Vector2 p) {
            const Vector2 c(0.5f, 0.5f);
            float d = Circle(p, c, 0.44f);
            // The absolute value turns the circle's outline into a band, here from radius 0.305 to
            // 0.355, which is cut out as a groove.
            d = Cut(d, std::fabs(Circle(p, c, 0.33f)) - 0.025f);
            return Cut(d, Box(p, c, {0.05f, 0.15f}, 0.04f));
        });
    }
    if (name == "Heart") {
        return Unit([](Vector2 p) {
            static const std::vector<Vector2> tip{{0.16f, 0.44f}, {0.84f, 0.44f}, {0.5f, 0.86f}};
            float d = Union(Circle(p, {0.33f, 0.36f}, 0.19f), Circle(p, {0.67f, 0.36f}, 0.19f));
            return Union(d, Polygon(p, tip));
        });
    }
    if (name == "Star") {
        return Unit([](Vector2 p) {
            static const std::vector<Vector2> star = [] {
                std::vector<Vector2> v;
                for (int i = 0; i < 10; ++i) {
                    // Starts at -90 degrees, which is up because y points down, and steps by 36
                    // degrees between outer and inner points.
                    const float a = -3.14159265f / 2.f + float(i) * 3.14159265f / 5.f;
                    const float r = (i % 2 == 0) ? 0.46f : 0.20f;
                    v.push_back({0.5f + r * std::cos(a), 0.54f + r * std::sin(a)});
                }
                return v;
            }();
            return Polygon(p, star) - 0.015f;
        });
    }
    if (name == "Lock") {
        return Unit([](Vector2 p) {
            float shackle = std::fabs(Circle(p, {0.5f, 0.40f}, 0.17f)) - 0.05f;
            // Keeps only the part of the ring above y = 0.50. The body starts at 0.45, so the two
            // overlap without a gap.
            shackle = std::max(shackle, p.y - 0.50f);
            float d = Union(Box(p, {0.5f, 0.66f}, {0.29f, 0.21f}, 0.05f), shackle);
            const float hole = Union(Circle(p, {0.5f, 0.62f}, 0.055f), Box(p, {0.5f, 0.71f}, {0.025f, 0.07f}, 0.f));
            return Cut(d, hole);
        });
    }
    if (name == "Home") {
        return Unit([](Vector2 p) {
            static const std::vector<Vector2> roof{{0.5f, 0.12f}, {0.93f, 0.50f}, {0.07f, 0.50f}};
            float d = Union(Polygon(p, roof), Box(p, {0.5f, 0.68f}, {0.30f, 0.22f}, 0.02f));
            return Cut(d, Box(p, {0.5f, 0.78f}, {0.08f, 0.13f}, 0.02f));
        });
    }
    if (name == "Cart") {
        return Unit([](Vector2 p) {
            static const std::vector<Vector2> basket{{0.20f, 0.26f}, {0.90f, 0.30f}, {0.80f, 0.62f}, {0.28f, 0.62f}};
            float d = Polygon(p, basket) - 0.01f;
            d = Union(d, Segment(p, {0.06f, 0.18f}, {0.20f, 0.26f}, 0.035f));
            d = Union(d, Segment(p, {0.28f, 0.62f}, {0.26f, 0.70f}, 0.03f));
            d = Union(d, Circle(p, {0.34f, 0.80f}, 0.08f));
            return Union(d, Circle(p, {0.72f, 0.80f}, 0.08f));
        });
    }
    // An empty function tells Make that the name is not an icon.
    return {};
}

// Without a slash the fallback is used; text that is not entirely an integer gives -1; other
// values are clamped. For RoundedRect, "/300" becomes 256 and "/12px" fails. Callers pass a lower
// limit of at least 1, so -1 cannot be a valid result.
int ParamOr(const std::string& name, size_t slash, int fallback, int lo, int hi) {
    if (slash == std::string::npos) return fallback;
    int value = 0;
    const char* begin = name.data() + slash + 1;
    const char* end = name.data() + name.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end) return -1;
    return std::clamp(value, lo, hi);
}

bool Make(const std::string& name, SpriteInfo& out) {
    const size_t slash = name.find('/');
    // Branches that compare base accept a parameter; those that compare the whole name do not, so
    // "Pill/3" matches nothing.
    const std::string base = name.substr(0, slash);
    if (base == "RoundedRect") {
        const int r = ParamOr(name, slash, 24, 1, 256);
        if (r < 0) return false;
        // Radius 24 gives 52 px with borders of 25, leaving 2 px in the middle to stretch. The box
        // is inset by half a pixel so that its edge falls on the outermost pixel centres.
        const int size = 2 * r + 4;
        const float half = float(size) * 0.5f;
        out.texture = Rasterize(name, size, size, [=](Vector2 p) {
            return Box(p, {half, half}, {half - 0.5f, half - 0.5f}, float(r));
        });
        out.size = {float(size), float(size)};
        const float b = float(r + 1);
        out.border = {b, b, b, b};
        return true;
    }
    if (name == "Pill") {
        const int r = 64;
        const int w = 2 * r + 4, h = 2 * r;
        out.texture = Rasterize(name, w, h, [=](Vector2 p) {
            return Box(p, {float(w) * 0.5f, float(h) * 0.5f}, {float(w) * 0.5f - 0.5f, float(h) * 0.5f - 0.5f},
                       float(h) * 0.5f - 0.5f);
        });
        out.size = {float(w), float(h)};
        // Left and right borders of 65 leave 2 of the 132 px to stretch, while 64 above and below
        // use up the whole height.
        out.border = {float(r + 1), float(r), float(r + 1), float(r)};
        out.fitBordersToHeight = true;
        return true;
    }
    if (name == "Circle") {
        out.texture = Rasterize(name, kIcon, kIcon, [](Vector2 p) { return Circle(p, {64.f, 64.f}, 63.5f); });
        out.size = {float(kIcon), float(kIcon)};
        return true;
    }
    if (base == "Ring") {
        const int t = ParamOr(name, slash, 14, 1, 63);
        if (t < 0) return false;
        const float th = float(t);
        out.texture = Rasterize(name, kIcon, kIcon, [=](Vector2 p) {
            // The band is centred at 63.5 - t/2, so the outer edge matches Circle at any
            // thickness: 14 covers radius 49.5 to 63.5.
            return std::fabs(Circle(p, {64.f, 64.f}, 63.5f - th * 0.5f)) - th * 0.5f;
        });
        out.size = {float(kIcon), float(kIcon)};
        return true;
    }
    if (slash == std::string::npos) {
        Sdf icon = IconShape(name);
        if (!icon) return false;
        out.texture = Rasterize(name, kIcon, kIcon, icon);
        out.size = {float(kIcon), float(kIcon)};
        return true;
    }
    return false;
}

struct Cache {
    std::unordered_map<std::string, SpriteInfo> sprites;
    std::unordered_set<std::string> reportedUnknown;
    std::unordered_set<TextureId> made;  // textures the factory drew (registered ones belong to their owner)
};
Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

const SpriteInfo* Sprites::Find(const std::string& name) {
    Cache& cache = TheCache();
    auto it = cache.sprites.find(name);
    if (it != cache.sprites.end()) {
        // If the texture is gone, the entry is dropped and control falls through to Make, which
        // can redraw built-in names only.
        if (Textures::Get(it->second.texture)) return &it->second;
        cache.sprites.erase(it);  // the texture store was cleared under us
    }
    SpriteInfo info;
    if (!Make(name, info)) {
        // insert reports true only for a new name, so a sprite requested every frame logs once
        // until ClearCache.
        if (cache.reportedUnknown.insert(name).second) {
            spdlog::error(
                "Sprites: unknown sprite \"{}\" (expected RoundedRect[/radius], Pill, Circle, "
                "Ring[/thickness], an icon name or a registered sprite)",
                name);
        }
        return nullptr;
    }
    cache.made.insert(info.texture);
    // Map elements stay in place when the map grows, so the returned pointer lasts until this
    // entry is erased or the cache is cleared.
    return &cache.sprites.emplace(name, info).first->second;
}

// Replaces an existing entry in place. A texture drawn earlier under that name stays in the made
// set and is released by ClearCache.
void Sprites::Register(const std::string& name, const SpriteInfo& sprite) { TheCache().sprites[name] = sprite; }

// This list is separate from the comparisons in Make and IconShape, so a new shape has to be added
// here as well.
const std::vector<std::string>& Sprites::BuiltinNames() {
    static const std::vector<std::string> names{"RoundedRect", "Pill", "Circle", "Ring", "Gear", "Check", "Cross",
                                                "Play",        "Coin", "Heart",  "Star", "Lock", "Home",  "Cart"};
    return names;
}

void Sprites::ClearCache() {
    Cache& cache = TheCache();
    // Release comes before the clear because this set is the record of which ids were drawn here.
    for (TextureId id : cache.made) Textures::Release(id);
    cache.made.clear();
    cache.sprites.clear();
    cache.reportedUnknown.clear();
}

}  // namespace engine
