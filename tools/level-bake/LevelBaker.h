// LevelBaker: turns a level's authored data (its track and objects list) into the road template
// that the game instantiates (Templates/Levels/<name>). Used by the level-bake tool, which writes
// the templates, and by asset-check, which re-bakes in memory to catch templates left stale.
//
// How a level is baked:
// - The level spline is the level's track: the tile's points repeated `tilesCount` times, each
//   repeat moved so its first point lands on the previous repeat's last point (that duplicate is
//   dropped; the joint keeps the arriving handle of the earlier repeat and the leaving handle of
//   the later one). Type and sample rate are the tile spline's.
// - Object i of n sits at arc length x + (L - x - y) * i / max(n - 1, 1) along the level spline
//   of length L, with (x, y) = `objectsDistance`: the free run before the first object and after
//   the last. Fewer than 8 units between neighbours (or no room at all) is a problem.
// - Each object is a holder child of "PlayerObjects" at its point, turned along the road and named
//   "NN <ObjectID>" (NN: its index in the list, two digits). Inside it the instance(s) sit at the
//   offsets of ObjectSpawner::PositionOf: Unset in the middle, Left/Right 1.5 to the side, Double a
//   Left and Right pair. An instance places the pool's template; an id without a pool entry gets
//   a node with a MonoSpawner {id} holding the `emptyObject` placeholder. A pool entry with no
//   template, or one naming a template that does not exist, is a problem (and the placeholder is
//   used).
// - A gate (Gate*, ThreeD*, MakeupMirror) with a pool entry is its template inlined, its gate
//   component set from the object (action, value, right or wrong side, outfit, category, icon,
//   colour; the rules are in docs/levels.md) and its references moved under its holder. The k-th
//   Double gate pair has its right gate on the Left when k is even. The root then carries a
//   CustomizablesConfigurer listing the heroine's and the rival's gates by path, and LevelSetup's
//   customizablesConfigurer names it.
// - A positioner places its template and, at each of the template's MonoSpawner points, the
//   template of the object's `includeObjID` (what PositionerAfterPath::SetupSpawners and the fill
//   do at authoring time); the fills are siblings of the positioner, since a placed template takes
//   no children.
// - On a Double track the same holders go under "OpponentObjects", moved by
//   ObjectSpawner::opponentOffset in the road's frame, leaving out the ids of
//   ObjectsPool::opponentIgnorables (whole holders, and positioner fills of those ids).
// - Roads: "Roads/PlayerRoad" (a copy of the level spline, an 8 wide SplineMesh and its renderer)
//   and, on Double tracks, "Roads/OpponentRoad" (the level spline's points moved 6 to the left of
//   each point). Pre-roads: "PreRoads/PreRoad", a road box 8 wide over z -9.7..0, and
//   "PreRoads/Ground", a grass plane under the whole level. "OpponentPoint" is 6 left of the start.
// - The root "Level NN" (named after the template file) carries LevelSetup and ObjectSpawner.
// Numbers are rounded to 1e-4 so the files are stable and short.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data/LevelContentPaths.h"
#include "core/data/LevelsStorage.h"
#include "core/data/ObjectsPool.h"

namespace game {

struct LevelBakeSettings {
    static constexpr float MinObjectGap = 8.f;
    static constexpr float RoadWidth = 5.5f;  // leaves a gap to the rival's road, 6 to the side
    static constexpr float PreRoadLength = 9.7f;
    static constexpr float GroundMargin = 40.f;
};

// The road template of `level` (whose resource path is `levelPath`, written into LevelSetup and
// used to label problems) with the objects of `pool` (found at `poolPath`, for its problems).
// Problems are `file: field: what was expected` lines. Null when the level cannot be baked at all
// (no track, or a track with fewer than two points).
nlohmann::ordered_json BakeLevel(const LevelBuilder& level, const std::string& levelPath, const ObjectsPool& pool,
                                 std::vector<std::string>& problems,
                                 const std::string& poolPath = LevelBakePaths::ObjectsPool);

// The text level-bake writes: 2-space indent, keys in field order, trailing newline.
std::string LevelTemplateText(const nlohmann::ordered_json& bakedTemplate);

// One level, loaded and baked from the content root.
struct LevelBakeResult {
    std::string levelPath;        // "Gameplay/Level Builder/Level 01"
    std::string templatePath;     // the level's prefab, "Templates/Levels/Level 01"; empty when unset
    nlohmann::ordered_json json;  // null when nothing could be baked
    std::vector<std::string> problems;
    bool Baked() const { return !json.is_null() && !templatePath.empty(); }
};
LevelBakeResult BakeLevelAt(const std::string& levelPath, const std::string& poolPath = LevelBakePaths::ObjectsPool);

// Whether the template file on disk parses to the same JSON as `result`; false when it is
// missing or unreadable too.
bool CommittedTemplateMatches(const LevelBakeResult& result);

// The levels of the level list, in order.
std::vector<std::string> ListedLevels();

}  // namespace game
