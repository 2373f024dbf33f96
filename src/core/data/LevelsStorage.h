// The level list and what each level is: its meta data (type, goal outfit, rewards), its
// template and track, and the authored objects the level was baked from.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/AppearanceTypes.h"
#include "core/data/BodySetupData.h"
#include "core/data/GameEnums.h"
#include "platform/object/ObjectTemplate.h"
#include "core/data/RunnerTypes.h"
#include "core/data/TrackData.h"

namespace game {

// Copied by value wherever it is passed.
struct LevelMetaData {
    LevelType levelType = LevelType::Regular;
    OutfitType goalOutfit = OutfitType::Unset;
    OutfitType alternativeOutfit = OutfitType::Unset;
    GoalType displayGoalType = GoalType::Outfit;
    LevelTrackType levelTrackType = LevelTrackType::Double;
    PetID petID = PetID::Unset;
    LocationID locationID = LocationID::Unset;
    float levelReward = 0.f;
    float collectReward = 0.f;
    engine::AssetRef<BodySetupData> bodySetup;
    float AIChance = 0.f;

    void Fields(engine::FieldVisitor& v) {
        v.Field("levelType", levelType);
        v.Field("goalOutfit", goalOutfit);
        v.Field("alternativeOutfit", alternativeOutfit);
        v.Field("displayGoalType", displayGoalType);
        v.Field("levelTrackType", levelTrackType);
        v.Field("petID", petID);
        v.Field("locationID", locationID);
        v.Field("levelReward", levelReward);
        v.Field("collectReward", collectReward);
        v.Field("bodySetup", bodySetup);
        v.Field("AIChance", AIChance);
    }

    bool IsLevel(LevelType type) const { return levelType == type; }
    bool IsTrack(LevelTrackType trackType) const { return levelTrackType == trackType; }
    bool IsGoal(GoalType type) const { return displayGoalType == type; }
    bool IsOpponentLevel() const { return levelType == LevelType::Regular && levelTrackType == LevelTrackType::Double; }
    bool IsFreeChoiceLevel() const {
        return levelType == LevelType::Regular && levelTrackType == LevelTrackType::Single;
    }
    bool IsPetLevel() const { return levelType == LevelType::PetGrow || levelType == LevelType::PetCustomize; }
    bool IsRegularLevel() const { return levelType == LevelType::Regular; }
    static bool IsRunnerLevel(LevelType type) { return static_cast<int>(type) < 3; }
    static bool IsHomeLevel(LevelType type) { return type == LevelType::HomeBuild; }
};

struct SpawnObject {
    ObjectID id = ObjectID::Unset;
    SpawnType positionType = SpawnType::Unset;
    ActionType action = ActionType::Add;
    float value = 100.f;
    ObjectID includeObjID = ObjectID::Money;
    int indexInCategory = 0;

    void Fields(engine::FieldVisitor& v) {
        v.Field("id", id);
        v.Field("positionType", positionType);
        v.Field("action", action);
        v.Field("value", value);
        v.Field("includeObjID", includeObjID);
        v.Field("indexInCategory", indexInCategory);
    }

    bool IsScaleable() const;
    bool IsPositioner() const;
    bool IsCloth3d() const;
};

// One configuration asset per level.
struct LevelBuilder {
    static constexpr const char* kAssetKind = "level";
    LevelMetaData metaData;
    engine::TemplateRef prefab;
    engine::AssetRef<TrackData> track;
    engine::Vector2 objectsDistance{10.f, 50.f};
    std::vector<SpawnObject> objects;

    void Fields(engine::FieldVisitor& v) {
        v.Field("metaData", metaData);
        v.Field("prefab", prefab);
        v.Field("track", track);
        v.Field("objectsDistance", objectsDistance);
        v.Field("objects", objects);
    }

    // Null when `index` is outside the list.
    const SpawnObject* GetObject(int index) const;
};

struct LevelHint {
    LevelType levelType = LevelType::Regular;
    LevelTrackType levelTrackType = LevelTrackType::Double;
    std::string description;
    std::vector<std::string> loseDescription;
    std::string loseOption;
    std::string winDescription;

    void Fields(engine::FieldVisitor& v) {
        v.Field("levelType", levelType);
        v.Field("levelTrackType", levelTrackType);
        v.Field("description", description);
        v.Field("loseDescription", loseDescription);
        v.Field("loseOption", loseOption);
        v.Field("winDescription", winDescription);
    }
};

// Draws integers in [0, count); the level list takes it so tests can fix the draw.
using IndexDraw = int (*)(int count);

struct LevelsStorage {
    static constexpr const char* kAssetKind = "level list";
    std::vector<engine::AssetRef<LevelBuilder>> levels;
    std::vector<LevelHint> levelsHint;
    int openHomeAfter = 3;
    bool randomAfterLoop = false;

    void Fields(engine::FieldVisitor& v) {
        v.Field("levels", levels);
        v.Field("levelsHint", levelsHint);
        v.Field("openHomeAfter", openHomeAfter);
        v.Field("randomAfterLoop", randomAfterLoop);
    }

    int Count() const { return static_cast<int>(levels.size()); }
    // The level at `index`, or null outside the list or when its asset cannot be loaded.
    const LevelBuilder* GetLevelData(int index) const;
    // The level's type; Regular for levels that cannot be read.
    LevelType GetLevelType(int index) const;
    // The position of the level that follows `index` once `loopIndex` levels were played.
    int GetNextIndex(int index, int loopIndex, IndexDraw draw = nullptr) const;
    // `index` + 1, or 0 after the last level.
    int GetNextIndex(int index) const;
    // The first hint for both values, or a hint without texts.
    LevelHint GetLevelHint(LevelType type, LevelTrackType track) const;
    std::string GetLevelDescription(LevelType type, LevelTrackType track) const;
};

}  // namespace game
