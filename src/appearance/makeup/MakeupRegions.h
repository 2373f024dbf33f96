// MakeupRegions: where each makeup goes on the face texture, as a rectangle in the texture's uv
// space (u right, v up, 0..1) per makeup type. The mirror counts only the texels of the current
// type's rectangle, so the bar fills as the eyelids (or the lips) take the colour and paint that
// strays onto the cheeks does not count. A record of its own so the rectangles follow the face
// model: a new head with another uv layout needs only a new file.
//
// A region may give the makeup its shape with ovals (the lips, one lid per eye), each the ellipse
// inside its own uv rectangle. Paint then sticks only inside the ovals, fading out over the outer
// `feather` share of each oval's radius so the makeup has soft edges however often it is painted
// over, and only the ovals' fully painted cores count. A region without ovals takes paint
// everywhere and counts its whole rectangle.
#pragma once

#include <string>
#include <vector>

#include "appearance/OutfitsStorage.h"
#include "platform/assets/Reflection.h"
#include "platform/math/Math.h"

namespace game {

// An ellipse inside the uv rectangle from uvMin to uvMax.
struct MakeupOval {
    engine::Vector2 uvMin{0.f, 0.f};
    engine::Vector2 uvMax{1.f, 1.f};
    void Fields(engine::FieldVisitor& v) {
        v.Field("uvMin", uvMin);
        v.Field("uvMax", uvMax);
    }
};

struct MakeupRegion {
    MakeupType type = MakeupType::Lipstick;
    engine::Vector2 uvMin{0.f, 0.f};
    engine::Vector2 uvMax{1.f, 1.f};
    std::vector<MakeupOval> ovals;  // empty: the whole rectangle
    float feather = 0.35f;          // the outer share of an oval's radius where the paint fades
    void Fields(engine::FieldVisitor& v) {
        v.Field("type", type);
        v.Field("uvMin", uvMin);
        v.Field("uvMax", uvMax);
        v.Field("ovals", ovals);
        v.Field("feather", feather);
    }

    bool Shaped() const { return !ovals.empty(); }
    // How much makeup the face takes at `uv`, 0..1: 1 in an oval's core, fading to 0 at its rim
    // and outside every oval (1 everywhere for a region without ovals).
    float Cover(const engine::Vector2& uv) const;
    // Whether the texel at `uv` counts towards the painted share: inside the rectangle and, for
    // a shaped region, in an oval's core.
    bool Counts(const engine::Vector2& uv) const;
};

struct MakeupRegions {
    static constexpr const char* kAssetKind = "makeup regions";
    static constexpr const char* Folder = "Gameplay/Runner/Makeup/";

    std::vector<MakeupRegion> regions;
    void Fields(engine::FieldVisitor& v) { v.Field("regions", regions); }

    // The first region of that type, or null.
    const MakeupRegion* For(MakeupType type) const;
    // One `file: field: problem` line per region outside 0..1, empty or repeated, per oval empty
    // or outside its region, per feather outside 0..0.9, and per makeup type without a region.
    std::vector<std::string> Problems(const std::string& file) const;
};

}  // namespace game
