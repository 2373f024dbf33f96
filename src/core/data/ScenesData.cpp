/*
 * Answers questions about the scene list by scanning it in authored order. Where several scenes
 * serve a type, the first decides its name and transition, so reordering the list can change both.
 */
#include "core/data/ScenesData.h"

#include <algorithm>

namespace game {

namespace {
bool Serves(const SceneData& scene, LevelType type) {
    return std::find(scene.levelTypes.begin(), scene.levelTypes.end(), type) != scene.levelTypes.end();
}
}  // namespace

std::optional<std::string> ScenesData::GetSceneName(LevelType type) const {
    for (const SceneData& s : scenesData) {
        if (Serves(s, type)) return s.sceneName;
    }
    return std::nullopt;
}

bool ScenesData::Incremental(LevelType type) const {
    // Looks at all scenes serving the type, not just the first: if only the second one has
    // incrementIndex set, the result is still true.
    return std::any_of(scenesData.begin(), scenesData.end(),
                       [&](const SceneData& s) { return Serves(s, type) && s.incrementIndex; });
}

LevelType ScenesData::AutoTransitionTo(LevelType type) const {
    for (const SceneData& s : scenesData) {
        // A listed scene can return None, the field's default; Regular below is only for types
        // that no scene lists.
        if (Serves(s, type)) return s.autoTransitionTo;
    }
    return LevelType::Regular;
}

std::optional<LevelType> ScenesData::GetLevelType(const std::string& sceneName) const {
    for (const SceneData& s : scenesData) {
        // An entry without level types is passed over, and the search goes on to later entries of
        // the same name.
        if (s.sceneName == sceneName && !s.levelTypes.empty()) return s.levelTypes.front();
    }
    return std::nullopt;
}

}  // namespace game
