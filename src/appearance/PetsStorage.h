// PetsStorage: every pet (its templates, egg, sound and spawn effect) and how eggs grow.
#pragma once

#include <string>
#include <vector>

#include "core/data/AppearanceTypes.h"
#include "core/data/GameEnums.h"
#include "platform/object/ObjectTemplate.h"

namespace game {

struct PetData {
    PetID id = PetID::Unset;
    std::string icon;
    engine::TemplateRef prefab;
    std::string eggIcon;
    engine::TemplateRef eggPrefab;
    int riderAnimIndex = 1;
    SoundID soundID = SoundID::None;
    FxEnum fxID = FxEnum::None;
    engine::TemplateRef homeHolderPrefab;

    void Fields(engine::FieldVisitor& v) {
        v.Field("id", id);
        v.Field("icon", icon);
        v.Field("prefab", prefab);
        v.Field("eggIcon", eggIcon);
        v.Field("eggPrefab", eggPrefab);
        v.Field("riderAnimIndex", riderAnimIndex);
        v.Field("soundID", soundID);
        v.Field("fxID", fxID);
        v.Field("homeHolderPrefab", homeHolderPrefab);
    }
};

// Holds its pets by value, so the pointer GetPetData returns points into petData. It goes stale
// once the vector grows or is reassigned, or the storage is destroyed; callers that outlive that
// should keep the id and look it up again.
struct PetsStorage {
    static constexpr const char* kAssetKind = "pets storage";
    std::vector<PetData> petData;
    float maxGrowth = 5.f;
    float passLimit = 30.f;

    void Fields(engine::FieldVisitor& v) {
        v.Field("petData", petData);
        v.Field("maxGrowth", maxGrowth);
        v.Field("passLimit", passLimit);
    }
    // The first entry with that id; null when none.
    const PetData* GetPetData(PetID id) const {
        // Scans in list order, so of two entries with one id the later is never returned. Unset
        // gets no special treatment: asking for it finds an entry whose id was left at its
        // default.
        for (const PetData& p : petData) {
            if (p.id == id) return &p;
        }
        return nullptr;
    }
};

}  // namespace game
