// LocationStorage: the decorations a level's road can wear, with how each changes the road and
// the finish platform.
#pragma once

#include <string>
#include <vector>

#include "core/data/RunnerTypes.h"
#include "platform/assets/Resources.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"

namespace game {

// Materials are held by resource path ("Materials/Level/Road Snow") and checked as material
// assets when the storage is validated. Beyond the road and the platform, a location paints the
// level's ground (`groundMaterial`) and gives the world its palette: the sky, fog, ambient and
// toon light of its render settings (`look`). Either may be empty: the level keeps its own.
struct LocationChangeData {
    std::string roadMaterial;
    engine::Vector2 roadUVScale{1.f, 1.f};
    std::string finishPlatformMaterial;
    std::string finishAccentMaterial;
    bool removeRegularRoad = false;
    std::string groundMaterial;
    engine::AssetRef<engine::RenderSettings> look;
    void Fields(engine::FieldVisitor& v) {
        MaterialField(v, "roadMaterial", roadMaterial);
        v.Field("roadUVScale", roadUVScale);
        MaterialField(v, "finishPlatformMaterial", finishPlatformMaterial);
        MaterialField(v, "finishAccentMaterial", finishAccentMaterial);
        v.Field("removeRegularRoad", removeRegularRoad);
        MaterialField(v, "groundMaterial", groundMaterial);
        v.Field("look", look);
    }

private:
    static void MaterialField(engine::FieldVisitor& v, const char* name, std::string& path) {
        engine::AssetRef<engine::Material> ref(path);
        v.Field(name, ref);
        if (v.IsReading()) path = ref.path;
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
