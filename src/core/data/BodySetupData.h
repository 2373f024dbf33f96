// BodySetupData: how a level's runners start out: the body parts the heroine begins without, and
// parts both runners begin out of shape, so that the level's right scale gate puts them back.
#pragma once

#include <vector>

#include "core/data/AppearanceTypes.h"

namespace game {

// A part scaled at the start like a multiplying gate would: a negative value divides by its size.
struct BodyPartScale {
    BodyPart part = BodyPart::Unset;
    float value = 1.f;

    void Fields(engine::FieldVisitor& v) {
        v.Field("part", part);
        v.Field("value", value);
    }
};

struct BodySetupData {
    static constexpr const char* kAssetKind = "body setup";
    std::vector<BodyPart> missingParts;
    std::vector<BodyPartScale> scaledParts;

    void Fields(engine::FieldVisitor& v) {
        v.Field("missingParts", missingParts);
        v.Field("scaledParts", scaledParts);
    }
};

}  // namespace game
