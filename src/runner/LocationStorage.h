// LocationStorage: the decorations a level's road can wear, with how each changes the road and
// the finish platform.
#pragma once

#include <string>
#include <vector>

#include "platform/object/ObjectTemplate.h"
#include "runner/RunnerTypes.h"

namespace game {

struct LocationChangeData {
    std::string roadMaterial;
    engine::Vector2 roadUVScale{1.f, 1.f};
    std::string finishPlatformMaterial;
    std::string finishAccentMaterial;
    bool removeRegularRoad = false;
    void Fields(engine::FieldVisitor& v) {
        v.Field("roadMaterial", roadMaterial);
        v.Field("roadUVScale", roadUVScale);
        v.Field("finishPlatformMaterial", finishPlatformMaterial);
        v.Field("finishAccentMaterial", finishAccentMaterial);
        v.Field("removeRegularRoad", removeRegularRoad);
    }
};

struct LocationData {
    LocationID id = LocationID::Unset;
    LocationChangeData changeData;
    engine::TemplateRef prefab;
    void Fields(engine::FieldVisitor& v) {
        v.Field("id", id);
        v.Field("changeData", changeData);
        v.Field("prefab", prefab);
    }
};

struct LocationStorage {
    static constexpr const char* kAssetKind = "location storage";
    std::vector<LocationData> locations;
    void Fields(engine::FieldVisitor& v) { v.Field("locations", locations); }
    // The first entry with that id; null when none.
    const LocationData* GetData(LocationID id) const {
        for (const LocationData& l : locations) {
            if (l.id == id) return &l;
        }
        return nullptr;
    }
};

}  // namespace game
