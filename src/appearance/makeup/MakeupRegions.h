// MakeupRegions: where each makeup goes on the face texture, as a rectangle in the texture's uv
// space (u right, v up, 0..1) per makeup type. The mirror counts only the texels of the current
// type's rectangle, so the bar fills as the eyelids (or the lips) take the colour and paint that
// strays onto the cheeks does not count. A record of its own so the rectangles follow the face
// model: a new head with another uv layout needs only a new file.
#pragma once

#include <string>
#include <vector>

#include "appearance/OutfitsStorage.h"
#include "platform/assets/Reflection.h"
#include "platform/math/Math.h"

namespace game {

struct MakeupRegion {
    MakeupType type = MakeupType::Lipstick;
    engine::Vector2 uvMin{0.f, 0.f};
    engine::Vector2 uvMax{1.f, 1.f};
    void Fields(engine::FieldVisitor& v) {
        v.Field("type", type);
        v.Field("uvMin", uvMin);
        v.Field("uvMax", uvMax);
    }
};

struct MakeupRegions {
    static constexpr const char* kAssetKind = "makeup regions";
    static constexpr const char* Folder = "Gameplay/Runner/Makeup/";

    std::vector<MakeupRegion> regions;
    void Fields(engine::FieldVisitor& v) { v.Field("regions", regions); }

    // The first region of that type, or null.
    const MakeupRegion* For(MakeupType type) const;
    // One `file: field: problem` line per region outside 0..1, empty or repeated, and per makeup
    // type without one.
    std::vector<std::string> Problems(const std::string& file) const;
};

}  // namespace game
