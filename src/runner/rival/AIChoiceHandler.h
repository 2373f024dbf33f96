// AIChoiceHandler: plans the rival's path when the level is built. Her path is a spline of her
// own along her lane (the level's road moved sideways by her start marker's x) that passes through
// the gates she decides to take and swerves 1.5 to the far side of the others; her decisions are
// random, weighted by the level's AI chance. The planning steps are static functions over plain
// data (gate positions and cloth categories), so they run and test without a level around them.
#pragma once

#include <vector>

#include "core/data/AppearanceTypes.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/spline/Spline.h"

namespace engine {
class RandomSource;
}

namespace game {

class LevelSetup;
class CustomizablesConfigurer;

class AIChoiceHandler : public engine::Component {
public:
    // Points along her path closer than this to the previous kept one are dropped.
    static constexpr float MinPointDistance = 3.25f;
    // How far off her lane centre she passes a gate she does not want.
    static constexpr float AvoidDistance = 1.5f;

    // A cloth gate as the planning sees it.
    struct ClothGate {
        engine::Vector3 position{0.f};
        ClothCategory category = ClothCategory::Unset;
    };
    // The gates of one side (right or wrong) of her road, each list in the configurer's order.
    struct SideGates {
        std::vector<ClothGate> clothes;
        std::vector<engine::Vector3> others;  // body, aspect and 3D cloth gates
    };
    struct RoadGates {
        SideGates right;
        SideGates wrong;
    };

    bool generateOnStart = true;
    engine::Ref<engine::Spline> spline;  // her path

    engine::Spline* Spline() const { return spline.Get(); }

    // Keeps the chance, the level's road, gate lists and her start marker, frees the path from
    // her object (it stays put while she moves) and, with generateOnStart, plans it.
    void Initialize(float chance, LevelSetup* levelSetup);
    // Plans her path from the level's gates, drawing from the game's random stream.
    void GeneratePath();
    void GeneratePath(engine::RandomSource& random);

    float chance() const { return _chance; }
    void Fields(engine::FieldVisitor& v) override;

    // --- planning steps, each usable on its own ---

    // Indices of the gates picked from a list of `count` with the fraction f: none for f = 0,
    // otherwise ceil(count × f) of them (RandomHelper::ArrayOfInt: the first 0, the others drawn
    // with redraws, a repeat possible).
    static std::vector<int> GetChoices(float fraction, int count, engine::RandomSource& random);
    // Removes every occurrence of the index of each gate whose category is excluded.
    static void ExcludeCategories(std::vector<int>& indices, const std::vector<ClothGate>& gates,
                                  const std::vector<ClothCategory>& excluded);
    // The cloth gates picked with `fraction`, never one of an excluded category, in index-list order.
    static std::vector<ClothGate> PickClothes(float fraction, const std::vector<ClothGate>& gates,
                                              const std::vector<ClothCategory>& excluded, engine::RandomSource& random);
    // One side's points: the gates she takes (picked others with `fraction`, then `pickedClothes`)
    // followed by an avoid point for every other gate of the side.
    static std::vector<engine::Vector3> GetResultOf(const engine::Spline& levelSpline, float laneOffset, float fraction,
                                                    const std::vector<ClothGate>& pickedClothes, const SideGates& side,
                                                    engine::RandomSource& random);
    // For each of `all` that is not exactly one of `choices`: her lane centre at that gate's
    // distance moved AvoidDistance to the side away from the gate.
    static std::vector<engine::Vector3> GetAvoidPoints(const engine::Spline& levelSpline, float laneOffset,
                                                       const std::vector<engine::Vector3>& choices,
                                                       const std::vector<engine::Vector3>& all);
    // The unsorted point list: base points, then the right side's, then the wrong side's.
    static std::vector<engine::Vector3> PlanPoints(const engine::Spline& levelSpline, float laneOffset,
                                                   const RoadGates& gates, float chance, engine::RandomSource& random);
    // The whole planning: points sorted, set on `path`, thinned and smoothed. With fewer than two
    // points the path is left as it was.
    static void PlanPath(const engine::Spline& levelSpline, engine::Spline& path, float laneOffset,
                         const RoadGates& gates, float chance, engine::RandomSource& random);

    // The level spline's control points moved sideways by `laneOffset` along its right direction.
    static std::vector<engine::Vector3> BasePoints(const engine::Spline& levelSpline, float laneOffset);
    // Ordered by the percent of their projection on the level spline; a repeated percent is dropped.
    static std::vector<engine::Vector3> SortPoints(const engine::Spline& levelSpline,
                                                   const std::vector<engine::Vector3>& points);
    // The same, where the points from `firstGatePoint` on are the gates' (taken or passed by): on a
    // repeated percent a gate's point wins over a road point. `gatePoints` tells which sorted
    // point is a gate's.
    static void SortPoints(const engine::Spline& levelSpline, const std::vector<engine::Vector3>& points,
                           size_t firstGatePoint, std::vector<engine::Vector3>& sorted, std::vector<bool>& gatePoints);
    // Keeps the first and last points and every other one lying more than MinPointDistance along
    // `path` beyond the previous kept one.
    static std::vector<engine::Vector3> ExcludeNearPoints(const engine::Spline& path);
    // The same, where `gatePoints` marks the points of gates (one flag per path point; missing
    // flags are road points): a road point kept too near before a gate's point is dropped for it,
    // so only road points give way to a gate, and the gates' points among themselves thin as above.
    static std::vector<engine::Vector3> ExcludeNearPoints(const engine::Spline& path,
                                                          const std::vector<bool>& gatePoints);
    // Handles a sixth of the way to the next point, along the line to it; the last point keeps its own.
    static void AdjustTangents(engine::Spline& path);

    // Her road's gates as listed by the level's configurer (positions in world space).
    static RoadGates GatherGates(const CustomizablesConfigurer& configurer);

private:
    engine::Ref<engine::Spline> _levelSpline;
    engine::Ref<CustomizablesConfigurer> _customizablesConfigurer;
    engine::Ref<engine::Transform> _opponentPoint;
    float _chance = 0.5f;
};

}  // namespace game
