#include "core/data/LevelsStorage.h"

#include "core/data/ObjectsPool.h"
#include "platform/runtime/Random.h"

namespace game {

bool SpawnObject::IsScaleable() const { return ObjectsPool::IsIn(ObjectsPool::scaleables, id); }
bool SpawnObject::IsPositioner() const { return ObjectsPool::IsIn(ObjectsPool::positioners, id); }
bool SpawnObject::IsCloth3d() const { return ObjectsPool::IsIn(ObjectsPool::Clothes3D, id); }

const SpawnObject* LevelBuilder::GetObject(int index) const {
    if (index < 0 || index >= static_cast<int>(objects.size())) return nullptr;
    return &objects[static_cast<size_t>(index)];
}

const LevelBuilder* LevelsStorage::GetLevelData(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    // The list holds asset references, so a valid position can still give null here when the
    // level's asset cannot be loaded.
    return levels[static_cast<size_t>(index)].Get();
}

LevelType LevelsStorage::GetLevelType(int index) const {
    const LevelBuilder* level = GetLevelData(index);
    return level ? level->metaData.levelType : LevelType::Regular;
}

int LevelsStorage::GetNextIndex(int index, int loopIndex, IndexDraw draw) const {
    const int count = Count();
    // The first pass walks the list in order; the loop index reaches the count on the last level.
    if (loopIndex < count) return index + 1;

    std::vector<int> candidates;
    for (int i = 0; i < count; ++i) {
        const LevelType type = GetLevelType(i);
        if (type == LevelType::PetGrow || type == LevelType::PetCustomize || i == index) continue;
        candidates.push_back(i);
    }
    // A list of nothing but pet levels and the current one leaves no candidate; stay put
    // rather than index an empty list.
    if (candidates.empty()) return index;

    const int candidateCount = static_cast<int>(candidates.size());
    if (randomAfterLoop) {
        const int pick = draw ? draw(candidateCount) : engine::Random::Range(0, candidateCount);
        return candidates[static_cast<size_t>(pick)];
    }
    // A negative index (a damaged save) takes the first candidate, like one past the end.
    return index >= 0 && index < candidateCount - 1 ? candidates[static_cast<size_t>(index)] : candidates.front();
}

// Plain wrap-around that neither skips pet levels nor draws at random: with five levels, 3 leads
// to 4 and 4 leads to 0. An empty list also gives 0, for which GetLevelData returns null.
int LevelsStorage::GetNextIndex(int index) const { return index + 1 < Count() ? index + 1 : 0; }

LevelHint LevelsStorage::GetLevelHint(LevelType type, LevelTrackType track) const {
    for (const LevelHint& hint : levelsHint) {
        if (hint.levelType == type && hint.levelTrackType == track) return hint;
    }
    // Returned by value, so callers need no null check; the fallback still carries the requested
    // type and track.
    LevelHint empty;
    empty.levelType = type;
    empty.levelTrackType = track;
    return empty;
}

std::string LevelsStorage::GetLevelDescription(LevelType type, LevelTrackType track) const {
    return GetLevelHint(type, track).description;
}

}  // namespace game
