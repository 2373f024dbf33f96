#include "runner/rival/AIChoiceHandler.h"

#include <algorithm>
#include <map>

#include <spdlog/spdlog.h>

#include "core/levels/LevelSetup.h"
#include "platform/object/Transform.h"

namespace game {

using engine::SplinePoint;
using engine::Vector3;

void AIChoiceHandler::Initialize(float chance, LevelSetup* levelSetup) {
    _chance = chance;
    if (levelSetup) {
        _levelSpline = levelSetup->levelSpline;
        _opponentPoint = levelSetup->opponentPoint;
    }
    if (engine::Spline* path = spline.Get()) path->transform().SetParent(nullptr, /*worldPositionStays=*/true);
    if (generateOnStart) GeneratePath();
}

void AIChoiceHandler::GeneratePath() {
    engine::Spline* path = spline.Get();
    engine::Spline* level = _levelSpline.Get();
    if (!path || !level) {
        spdlog::warn("AIChoiceHandler: {}: no path spline or level spline; the rival keeps her path as authored",
                     gameObject().name());
        return;
    }
    const float lane = _opponentPoint ? _opponentPoint->position().x : 0.f;
    std::vector<Vector3> points = SortPoints(*level, BasePoints(*level, lane));
    if (points.size() < 2) return;

    auto setPath = [path](const std::vector<Vector3>& positions) {
        std::vector<SplinePoint> pts;
        pts.reserve(positions.size());
        for (const Vector3& p : positions) pts.emplace_back(p);
        path->SetPoints(std::move(pts), engine::SplineSpace::World);
    };
    setPath(points);
    setPath(ExcludeNearPoints(*path));
    AdjustTangents(*path);
}

std::vector<Vector3> AIChoiceHandler::BasePoints(const engine::Spline& levelSpline, float laneOffset) {
    std::vector<SplinePoint> control = levelSpline.GetPoints(engine::SplineSpace::World);
    std::vector<Vector3> out;
    out.reserve(control.size());
    for (size_t i = 0; i < control.size(); ++i) {
        const engine::SplineSample s = levelSpline.Evaluate(levelSpline.GetPointPercent(i));
        out.push_back(control[i].position + s.right * laneOffset);
    }
    return out;
}

std::vector<Vector3> AIChoiceHandler::SortPoints(const engine::Spline& levelSpline, const std::vector<Vector3>& points) {
    std::map<double, Vector3> byPercent;
    for (const Vector3& p : points) byPercent.emplace(levelSpline.Project(p).percent, p);  // first one wins
    std::vector<Vector3> out;
    out.reserve(byPercent.size());
    for (const auto& [percent, p] : byPercent) out.push_back(p);
    return out;
}

std::vector<Vector3> AIChoiceHandler::ExcludeNearPoints(const engine::Spline& path) {
    const std::vector<SplinePoint> pts = path.GetPoints(engine::SplineSpace::World);
    if (pts.size() <= 2) {
        std::vector<Vector3> out;
        for (const SplinePoint& p : pts) out.push_back(p.position);
        return out;
    }
    std::vector<Vector3> out{pts.front().position};
    float reference = 0.f;
    for (size_t i = 1; i + 1 < pts.size(); ++i) {
        const float along = path.CalculateLength(0.0, path.GetPointPercent(i));
        if (along - reference > MinPointDistance) {
            out.push_back(pts[i].position);
            reference = along;
        }
    }
    out.push_back(pts.back().position);
    return out;
}

void AIChoiceHandler::AdjustTangents(engine::Spline& path) {
    std::vector<SplinePoint> pts = path.GetPoints(engine::SplineSpace::Local);
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        const Vector3 p0 = pts[i].position;
        const Vector3 delta = pts[i + 1].position - p0;
        const float length = glm::length(delta);
        const Vector3 u = length > 1e-5f ? delta / length : Vector3(0.f);
        pts[i].tangent = p0 - u * (length / 6.f);
        pts[i].tangent2 = p0 + u * (length / 6.f);
    }
    path.SetPoints(std::move(pts), engine::SplineSpace::Local);
}

void AIChoiceHandler::Fields(engine::FieldVisitor& v) {
    v.Field("generateOnStart", generateOnStart);
    v.Field("spline", spline);
}

}  // namespace game
