#include "flow/levels/PlayableLevel.h"

namespace game {

namespace {

// True when `ref` names an asset that loads; otherwise the fault names its file.
bool Loads(const engine::AssetRefBase& ref, int index, std::vector<LevelFault>& faults) {
    std::vector<std::string> problems;
    if (!ref.path.empty() && ref.Check(problems)) return true;
    LevelFault fault;
    fault.levelIndex = index;
    fault.file = ref.path.empty() ? std::string("(no ") + ref.KindName() + " named)" : ref.path;
    fault.problem = problems.empty() ? std::string("cannot be loaded as ") + ref.KindName() : problems.front();
    faults.push_back(std::move(fault));
    return false;
}

}  // namespace

int FindPlayableLevel(const LevelsStorage& levels, int from, std::vector<LevelFault>& faults) {
    const int count = levels.Count();
    if (count <= 0) return -1;
    if (from < 0 || from >= count) from = 0;
    for (int step = 0; step < count; ++step) {
        const int index = (from + step) % count;
        const auto& ref = levels.levels[static_cast<size_t>(index)];
        if (!Loads(ref, index, faults)) continue;
        const LevelBuilder* level = ref.Get();
        if (!level) continue;
        // The home level is built by its scene, not from a road.
        if (level->metaData.levelType == LevelType::HomeBuild) return index;
        if (Loads(level->prefab, index, faults)) return index;
    }
    return -1;
}

std::string DescribeForPlayer(const LevelFault& fault) {
    return "Level " + std::to_string(fault.levelIndex + 1) + " cannot be loaded (" + fault.file +
           "); playing the next level";
}

}  // namespace game
