// BodySetupData: how a level's heroine starts out; the body parts she begins without.
#pragma once

#include <vector>

#include "core/data/AppearanceTypes.h"

namespace game {

struct BodySetupData {
    static constexpr const char* kAssetKind = "body setup";
    std::vector<BodyPart> missingParts;

    void Fields(engine::FieldVisitor& v) { v.Field("missingParts", missingParts); }
};

}  // namespace game
