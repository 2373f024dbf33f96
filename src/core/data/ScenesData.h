// The scene list: which scene plays which level types, where a level of each scene leads
// next, and whether leaving it advances the level counters.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/GameEnums.h"

namespace game {

struct SceneData {
    std::string sceneName;
    std::vector<LevelType> levelTypes;  // the first is the scene's own type
    LevelType autoTransitionTo = LevelType::None;
    bool incrementIndex = false;

    void Fields(engine::FieldVisitor& v) {
        v.Field("sceneName", sceneName);
        v.Field("levelTypes", levelTypes);
        v.Field("autoTransitionTo", autoTransitionTo);
        v.Field("incrementIndex", incrementIndex);
    }
};

struct ScenesData {
    static constexpr const char* kAssetKind = "scene list";
    std::vector<SceneData> scenesData;

    void Fields(engine::FieldVisitor& v) { v.Field("scenesData", scenesData); }

    // First scene serving the type; none when no scene does.
    std::optional<std::string> GetSceneName(LevelType type) const;
    bool Incremental(LevelType type) const;
    // Regular when no scene lists the type.
    LevelType AutoTransitionTo(LevelType type) const;
    // First type of the first scene of that name; none for unlisted scenes.
    std::optional<LevelType> GetLevelType(const std::string& sceneName) const;
};

}  // namespace game
