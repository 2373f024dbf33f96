// AIChoiceHandler: plans the rival's path when the level is built. Her path is a spline of her
// own, laid along her lane (the level's road moved sideways by her start marker's x), sorted by
// distance along the road, thinned so no two points crowd, and smoothed. The choice of the gates
// she takes or avoids plugs into the planning through the gate lists of the level's configurer.
#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/spline/Spline.h"

namespace game {

class LevelSetup;

class AIChoiceHandler : public engine::Component {
public:
    // Points along her path closer than this to the previous kept one are dropped.
    static constexpr float MinPointDistance = 3.25f;

    bool generateOnStart = true;
    engine::Ref<engine::Spline> spline;  // her path

    engine::Spline* Spline() const { return spline.Get(); }

    // Keeps the level's road and her start marker, frees the path from her object (it stays put
    // while she moves) and, with generateOnStart, plans it.
    void Initialize(float chance, LevelSetup* levelSetup);
    void GeneratePath();

    // Planning steps, each usable on its own.
    // The level spline's control points moved sideways by `laneOffset` along its right direction.
    static std::vector<engine::Vector3> BasePoints(const engine::Spline& levelSpline, float laneOffset);
    // Ordered by the percent of their projection on the level spline; a repeated percent is dropped.
    static std::vector<engine::Vector3> SortPoints(const engine::Spline& levelSpline,
                                                   const std::vector<engine::Vector3>& points);
    // Keeps the first and last points and every other one lying more than MinPointDistance along
    // `path` beyond the previous kept one.
    static std::vector<engine::Vector3> ExcludeNearPoints(const engine::Spline& path);
    // Handles a sixth of the way to the next point, along the line to it; the last point keeps its own.
    static void AdjustTangents(engine::Spline& path);

    float chance() const { return _chance; }
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Ref<engine::Spline> _levelSpline;
    engine::Ref<engine::Transform> _opponentPoint;
    float _chance = 0.5f;
};

}  // namespace game
