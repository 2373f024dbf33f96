// Each icon is a union of rounded boxes and discs on a 64 x 64 canvas (y down), rasterised once
// with one pixel of anti-aliasing into a white texture with alpha.
#include "appearance/gates/GateIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "platform/ui/Sprites.h"

namespace game {

using engine::TextureId;

namespace {

constexpr int kSize = 64;

struct Shape {
    enum Kind { Box, Disc } kind;
    float cx, cy, hx, hy, radius;  // box: centre, half sizes, corner radius; disc: centre, radius in hx
};

float Distance(const Shape& s, float x, float y) {
    if (s.kind == Shape::Disc) return std::hypot(x - s.cx, y - s.cy) - s.hx;
    const float qx = std::fabs(x - s.cx) - (s.hx - s.radius);
    const float qy = std::fabs(y - s.cy) - (s.hy - s.radius);
    const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
    return outside + std::min(std::max(qx, qy), 0.f) - s.radius;
}

Shape B(float cx, float cy, float hx, float hy, float r = 2.f) { return {Shape::Box, cx, cy, hx, hy, r}; }
Shape D(float cx, float cy, float r) { return {Shape::Disc, cx, cy, r, 0.f, 0.f}; }

const std::map<std::string, std::vector<Shape>>& Designs() {
    static const std::map<std::string, std::vector<Shape>> designs{
        // A bob: crown and two side locks.
        {"Cloth/Hair", {D(32, 26, 20), B(16, 38, 6, 16, 5), B(48, 38, 6, 16, 5)}},
        // A T-shirt: body and two sleeves.
        {"Cloth/Top", {B(32, 36, 13, 20, 3), B(14, 22, 9, 6, 3), B(50, 22, 9, 6, 3)}},
        // Trousers: waist band and two legs.
        {"Cloth/Bottom", {B(32, 12, 16, 5, 2), B(23, 36, 7, 22, 2), B(41, 36, 7, 22, 2)}},
        // A boot: shaft and foot.
        {"Cloth/Shoes", {B(24, 26, 8, 18, 3), B(34, 46, 18, 6, 4)}},
        // A dress: bodice and a wide skirt built from widening bands.
        {"Cloth/Dress", {B(32, 14, 8, 8, 3), B(32, 28, 11, 6, 2), B(32, 38, 15, 6, 2), B(32, 48, 19, 7, 3)}},
        // A hat: crown and brim.
        {"Cloth/Hat", {B(32, 28, 12, 14, 4), B(32, 44, 24, 4, 3)}},
        // A scarf: the loop and a hanging end.
        {"Cloth/Scarf", {B(32, 20, 22, 7, 6), B(42, 38, 6, 16, 3)}},
        // A brooch: a gem and its setting.
        {"Cloth/Accessory", {D(32, 32, 16), D(32, 32, 7)}},
        // The pets, as the house shows the ones not yet owned: an egg, then each pet's outline.
        {"Pets/Egg", {D(32, 40, 18), D(32, 28, 14), D(32, 20, 9)}},
        // A dragon: body, head, two wings and a tail.
        {"Pets/Dragon", {D(30, 38, 14), D(46, 22, 9), B(20, 20, 8, 10, 4), B(12, 48, 10, 3, 2), B(52, 12, 2, 5, 1)}},
        // A turtle: the shell, its head and four feet.
        {"Pets/Turtle", {D(30, 34, 17), D(52, 32, 7), B(16, 50, 4, 5, 2), B(42, 50, 4, 5, 2), B(16, 20, 4, 4, 2)}},
        // A wolf's head: two pointed ears and a long snout.
        {"Pets/Wolf", {D(32, 34, 15), B(20, 14, 5, 9, 2), B(44, 14, 5, 9, 2), B(32, 48, 8, 8, 4)}},
        // A dinosaur: body, long neck and head, tail.
        {"Pets/Dinosaur", {D(28, 42, 14), B(42, 24, 4, 14, 3), D(48, 12, 7), B(10, 46, 8, 3, 2), B(28, 56, 10, 3, 1)}},
        // A reindeer's head with its antlers.
        {"Pets/Reindeer",
         {D(32, 40, 13), B(20, 18, 2, 12, 1), B(44, 18, 2, 12, 1), B(16, 10, 6, 2, 1), B(48, 10, 6, 2, 1)}},
        // A dog's head with floppy ears.
        {"Pets/Dog", {D(32, 32, 16), B(14, 36, 5, 12, 4), B(50, 36, 5, 12, 4), D(32, 44, 7)}},
        // A ferret: a long body, a small head and a tail.
        {"Pets/Ferret", {B(30, 38, 18, 7, 6), D(50, 32, 8), B(8, 40, 6, 3, 2), B(20, 46, 3, 4, 1), B(40, 46, 3, 4, 1)}},
    };
    return designs;
}

TextureId Draw(const std::string& name, const std::vector<Shape>& shapes) {
    engine::TextureData data;
    data.name = "Gate icon " + name;
    data.width = kSize;
    data.height = kSize;
    data.rgba.assign(static_cast<size_t>(kSize * kSize * 4), 255);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            float d = 1e9f;
            for (const Shape& s : shapes) d = std::min(d, Distance(s, float(x) + 0.5f, float(y) + 0.5f));
            const float alpha = std::clamp(0.5f - d, 0.f, 1.f);
            data.rgba[static_cast<size_t>((y * kSize + x) * 4 + 3)] = static_cast<uint8_t>(alpha * 255.f + 0.5f);
        }
    }
    return engine::Textures::Create(std::move(data));
}

}  // namespace

bool GateIcons::Has(const std::string& name) { return Designs().count(name) != 0; }

TextureId GateIcons::Texture(const std::string& name) {
    const auto design = Designs().find(name);
    if (design == Designs().end()) return 0;
    static std::map<std::string, TextureId> made;
    auto it = made.find(name);
    // A cleared texture store (tests) drops the pixels; draw them again.
    if (it != made.end() && engine::Textures::Get(it->second)) return it->second;
    const TextureId id = Draw(name, design->second);
    made[name] = id;
    return id;
}

void GateIcons::RegisterAsSprites() {
    for (const auto& [name, shapes] : Designs()) {
        engine::SpriteInfo sprite;
        sprite.texture = Texture(name);
        sprite.size = engine::Vector2(static_cast<float>(kSize), static_cast<float>(kSize));
        engine::Sprites::Register(name, sprite);
    }
}

}  // namespace game
