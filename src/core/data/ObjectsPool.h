// ObjectsPool: the templates of every spawnable road object by id, and the fixed id sets that
// tell how the level baker and the gates treat an object.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "core/data/GameEnums.h"
#include "platform/object/ObjectTemplate.h"

namespace game {

struct ObjectData {
    ObjectID id = ObjectID::Unset;
    engine::TemplateRef prefab;
    void Fields(engine::FieldVisitor& v) {
        v.Field("id", id);
        v.Field("prefab", prefab);
    }
};

struct ObjectsPool {
    static constexpr const char* kAssetKind = "objects pool";
    std::vector<ObjectData> objects;
    void Fields(engine::FieldVisitor& v) { v.Field("objects", objects); }

    // The template of the first entry with that id; null when none.
    const engine::TemplateRef* GetPrefab(ObjectID id) const {
        // A linear search, so with duplicate ids the earlier entry wins and the later one is never
        // reached.
        for (const ObjectData& o : objects) {
            if (o.id == id) return &o.prefab;
        }
        return nullptr;
    }

    // What the rival's road goes without. The mirror is the heroine's mini-game: a rival stopped
    // at a mirror of her own would never be made up and never run on, so her road has none (she
    // waits while the heroine is made up, which keeps the race even).
    static constexpr std::array opponentIgnorables{ObjectID::BonusRoad, ObjectID::Money, ObjectID::MakeupMirror};
    static constexpr std::array uncontrollables{
        ObjectID::TrickZoneJump,    ObjectID::TrickZoneWall,       ObjectID::TrickZoneSlide,
        ObjectID::Money,            ObjectID::PositionersCurbe,    ObjectID::PositionersStraight,
        ObjectID::PositionersSnakeMove};
    // Wider than the GateScale ids: ThreeDEgg and the hammer and saw obstacles belong here too, so
    // SpawnObject::IsScaleable is true for them.
    static constexpr std::array scaleables{
        ObjectID::GateScaleArms,   ObjectID::GateScaleHands,           ObjectID::GateScaleHead,
        ObjectID::GateScaleLegs,   ObjectID::GateScaleNeck,            ObjectID::GateScaleEgg,
        ObjectID::ThreeDEgg,       ObjectID::ObstacleHammerHorizontal, ObjectID::ObstacleHammerVertical,
        ObjectID::ObstacleSawArms, ObjectID::ObstacleSawLegs};
    // These three ids are repeated in `uncontrollables`; check both sets when adding a positioner.
    static constexpr std::array positioners{ObjectID::PositionersCurbe, ObjectID::PositionersStraight,
                                            ObjectID::PositionersSnakeMove};
    // The ThreeD prefix alone does not qualify: ThreeDScissors and ThreeDEgg are left out, so
    // SpawnObject::IsCloth3d is false for them.
    static constexpr std::array Clothes3D{
        ObjectID::ThreeDClothHair,          ObjectID::ThreeDClothCostume,       ObjectID::ThreeDClothTop,
        ObjectID::ThreeDClothBottom,        ObjectID::ThreeDClothShoes,         ObjectID::ThreeDClothUnderwear,
        ObjectID::ThreeDClothBackAccessory, ObjectID::ThreeDClothHeadAccessory, ObjectID::ThreeDClothNecklace,
        ObjectID::ThreeDClothFaceAccessory};

    // N is a template parameter because the sets differ in length, from 2 ids to 11.
    template <size_t N>
    static bool IsIn(const std::array<ObjectID, N>& set, ObjectID id) {
        return std::find(set.begin(), set.end(), id) != set.end();
    }
};

}  // namespace game
