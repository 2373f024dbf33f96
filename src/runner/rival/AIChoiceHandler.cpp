// AIChoiceHandler: the rival's gate decisions and the path through them. The random picks draw
// from the stream handed in (the game's default stream, seeded by --seed), so a seeded run plans
// the same path every time.
#include "runner/rival/AIChoiceHandler.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <spdlog/spdlog.h>

#include "appearance/gates/ClothCustomizer.h"
#include "appearance/gates/CustomizablesConfigurer.h"
#include "appearance/gates/Customizer.h"
#include "core/utils/MathHelper.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/runtime/Random.h"
#include "runner/level/LevelSetup.h"

namespace game {

using engine::SplinePoint;
using engine::Vector3;

// Must run before a path can be planned, as it supplies the chance and the level's references.
// With a null levelSetup the references stay as they were.
void AIChoiceHandler::Initialize(float chance, LevelSetup* levelSetup) {
    _chance = chance;
    if (levelSetup) {
        _levelSpline = levelSetup->levelSpline;
        _opponentPoint = levelSetup->opponentPoint;
        _customizablesConfigurer = levelSetup->customizablesConfigurer;
    }
    // Detached from its parent so that the path stays still in the world while that parent moves;
    // keeping the world position leaves it where it was authored.
    if (engine::Spline* path = spline.Get()) path->transform().SetParent(nullptr, /*worldPositionStays=*/true);
    // Comes last because planning needs the references stored above.
    if (generateOnStart) GeneratePath();
}

void AIChoiceHandler::GeneratePath() { GeneratePath(engine::Random::Default()); }

void AIChoiceHandler::GeneratePath(engine::RandomSource& random) {
    engine::Spline* path = spline.Get();
    engine::Spline* level = _levelSpline.Get();
    if (!path || !level) {
        spdlog::warn("AIChoiceHandler: {}: no path spline or level spline; the rival keeps her path as authored",
                     gameObject().name());
        return;
    }
    // The point's world x serves as her sideways distance from the level spline, measured along
    // the spline's right vector. With no point she runs on the spline itself.
    const float lane = _opponentPoint ? _opponentPoint->position().x : 0.f;
    RoadGates gates;
    // Without a configurer the gates stay empty, and the plan is just the road's own points
    // shifted to her lane.
    if (const CustomizablesConfigurer* configurer = _customizablesConfigurer.Get()) gates = GatherGates(*configurer);
    PlanPath(*level, *path, lane, gates, _chance, random);
}

// Cloth gates keep their category because PickClothes filters by it; for the others the position
// is enough. Null entries are skipped, so every stored gate has a position.
AIChoiceHandler::RoadGates AIChoiceHandler::GatherGates(const CustomizablesConfigurer& configurer) {
    RoadGates gates;
    for (bool right : {true, false}) {
        SideGates& side = right ? gates.right : gates.wrong;
        for (const ClothCustomizer* cloth : configurer.GetOpponentClothesBy(right)) {
            if (cloth) side.clothes.push_back({cloth->transform().position(), cloth->GetClothCategory()});
        }
        for (const Customizer* other : configurer.GetOpponentCustomizersBy(right)) {
            if (other) side.others.push_back(other->transform().position());
        }
    }
    return gates;
}

// --- picking ---

std::vector<int> AIChoiceHandler::GetChoices(float fraction, int count, engine::RandomSource& random) {
    // The count is rounded up: 4 gates at 0.55 give 2.2, so 3 are picked, while 4 at 0.5 give
    // 1.9999 after the allowance, so 2. Even a small chance therefore picks one: 3 gates at 0.01
    // give about 0.03, which becomes 1. A fraction above 1 counts as 1.
    if (fraction <= 0.f || count <= 0) return {};
    // The small allowance keeps float noise in the level's chance (1 - 0.55f is 0.45000002f) from
    // rounding a whole number of gates up by one.
    const float wanted = static_cast<float>(count) * std::min(fraction, 1.f) - 1e-4f;
    const int k = std::clamp(static_cast<int>(std::ceil(wanted)), 0, count);
    return RandomHelper::ArrayOfInt(k, count, random);
}

// Only entries of the index list are removed, never gates, so the indices that remain still point
// at the right gates.
void AIChoiceHandler::ExcludeCategories(std::vector<int>& indices, const std::vector<ClothGate>& gates,
                                        const std::vector<ClothCategory>& excluded) {
    // Every occurrence goes: the index list may repeat an index, and a surviving repeat would let
    // her take a gate of a category she must not.
    for (size_t g = 0; g < gates.size(); ++g) {
        if (std::find(excluded.begin(), excluded.end(), gates[g].category) == excluded.end()) continue;
        std::erase(indices, static_cast<int>(g));
    }
}

std::vector<AIChoiceHandler::ClothGate> AIChoiceHandler::PickClothes(float fraction,
                                                                     const std::vector<ClothGate>& gates,
                                                                     const std::vector<ClothCategory>& excluded,
                                                                     engine::RandomSource& random) {
    // The draw covers all the gates and the exclusion comes after it, with no replacement drawn.
    // If 3 indices are drawn and one has an excluded category, 2 gates are picked.
    std::vector<int> indices = GetChoices(fraction, static_cast<int>(gates.size()), random);
    ExcludeCategories(indices, gates, excluded);
    std::vector<ClothGate> picked;
    picked.reserve(indices.size());
    for (int i : indices) picked.push_back(gates[static_cast<size_t>(i)]);
    return picked;
}

// --- points ---

std::vector<Vector3> AIChoiceHandler::GetResultOf(const engine::Spline& levelSpline, float laneOffset, float fraction,
                                                  const std::vector<ClothGate>& pickedClothes, const SideGates& side,
                                                  engine::RandomSource& random) {
    // The clothes were picked by the caller, because the wrong side's picks depend on the right
    // side's; the other gates are drawn here with the same fraction.
    std::vector<Vector3> choices;
    for (int i : GetChoices(fraction, static_cast<int>(side.others.size()), random)) {
        choices.push_back(side.others[static_cast<size_t>(i)]);
    }
    for (const ClothGate& cloth : pickedClothes) choices.push_back(cloth.position);

    // Every gate of the side goes in here, so a cloth gate dropped for its category counts as not
    // chosen and gets an avoid point.
    std::vector<Vector3> all = side.others;
    for (const ClothGate& cloth : side.clothes) all.push_back(cloth.position);

    // Chosen gates are listed before avoid points. When both fall on the same percent of the road,
    // SortPoints keeps the first, so the chosen gate stays in the path.
    std::vector<Vector3> result = choices;
    const std::vector<Vector3> avoid = GetAvoidPoints(levelSpline, laneOffset, choices, all);
    result.insert(result.end(), avoid.begin(), avoid.end());
    return result;
}

// Gives one point beside her lane for each gate not chosen. Chosen gates are recognised by exactly
// equal position, which works because both lists hold copies of the same stored positions; an
// adjusted or recomputed position would no longer match.
std::vector<Vector3> AIChoiceHandler::GetAvoidPoints(const engine::Spline& levelSpline, float laneOffset,
                                                     const std::vector<Vector3>& choices,
                                                     const std::vector<Vector3>& all) {
    std::vector<Vector3> out;
    for (const Vector3& p : all) {
        if (std::find(choices.begin(), choices.end(), p) != choices.end()) continue;
        const engine::SplineSample s = levelSpline.Project(p);
        // The nearest place on the road, moved to her lane. With a right vector of (1, 0, 0), the
        // road at x 0 and an offset of -6, the lane is at x -6; a gate at -4.5 lies to its right
        // and is passed at -6 minus AvoidDistance, a gate at -7.5 at -6 plus AvoidDistance.
        const Vector3 lane = s.position + s.right * laneOffset;
        const Vector3 toGate = p - lane;
        const float toGateLength = glm::length(toGate);
        // A gate right on the lane has no direction, and dividing by its zero length would give
        // NaN. The zero vector makes the dot product 0, which selects the right-hand side below.
        const Vector3 d = toGateLength > 1e-5f ? toGate / toGateLength : Vector3(0.f);
        const float rightLength = glm::length(s.right);
        const Vector3 r = rightLength > 1e-5f ? s.right / rightLength : Vector3(0.f);
        // A gate to the right of her lane is passed on the left, and the other way round; a gate
        // straight on her lane is passed on the right.
        out.push_back(glm::dot(d, r) > 0.f ? lane - s.right * AvoidDistance : lane + s.right * AvoidDistance);
    }
    return out;
}

// The road's points must come first and the gates' points after them, because PlanPath tells the
// two kinds apart by index alone.
std::vector<Vector3> AIChoiceHandler::PlanPoints(const engine::Spline& levelSpline, float laneOffset,
                                                 const RoadGates& gates, float chance, engine::RandomSource& random) {
    std::vector<Vector3> points = BasePoints(levelSpline, laneOffset);

    // The right side uses the chance and the wrong side the remainder: at 0.75 with 4 cloth gates
    // on each side, 3 right ones and 1 wrong one are drawn before exclusions.
    const std::vector<ClothGate> rightClothes =
        PickClothes(chance, gates.right.clothes, {ClothCategory::Unset}, random);
    // Categories already taken on the right side are barred on the wrong side, so she does not
    // pick a right and a wrong gate of the same category. This is why the right side is picked
    // first.
    std::vector<ClothCategory> taken;
    for (const ClothGate& cloth : rightClothes) taken.push_back(cloth.category);
    const std::vector<ClothGate> wrongClothes = PickClothes(1.f - chance, gates.wrong.clothes, taken, random);

    // The four draws share one stream in a fixed order: right clothes, wrong clothes, right
    // others, wrong others. Swapping them would change the path a given seed produces.
    const std::vector<Vector3> right = GetResultOf(levelSpline, laneOffset, chance, rightClothes, gates.right, random);
    const std::vector<Vector3> wrong =
        GetResultOf(levelSpline, laneOffset, 1.f - chance, wrongClothes, gates.wrong, random);
    points.insert(points.end(), right.begin(), right.end());
    points.insert(points.end(), wrong.begin(), wrong.end());
    return points;
}

void AIChoiceHandler::PlanPath(const engine::Spline& levelSpline, engine::Spline& path, float laneOffset,
                               const RoadGates& gates, float chance, engine::RandomSource& random) {
    // PlanPoints lists one road point per control point of the level's road before the gates' points.
    std::vector<Vector3> points;
    std::vector<bool> gatePoints;
    SortPoints(levelSpline, PlanPoints(levelSpline, laneOffset, gates, chance, random), levelSpline.pointCount(),
               points, gatePoints);
    // Checked before the path is touched, so the authored points are still whole when this
    // returns.
    if (points.size() < 2) {
        spdlog::warn(
            "AIChoiceHandler: the level's road gives fewer than two points; the rival keeps her path as authored");
        return;
    }
    auto setPath = [&path](const std::vector<Vector3>& positions) {
        std::vector<SplinePoint> pts;
        pts.reserve(positions.size());
        for (const Vector3& p : positions) pts.emplace_back(p);
        path.SetPoints(std::move(pts), engine::SplineSpace::World);
    };
    // The path is set twice. The first pass holds all sorted points, so that ExcludeNearPoints can
    // measure distances along the path itself and match gatePoints to it by index; the second pass
    // holds only the points that were kept.
    setPath(points);
    setPath(ExcludeNearPoints(path, gatePoints));
    // Has to follow the last setPath, which builds its points from positions alone and would
    // discard tangents set earlier.
    AdjustTangents(path);
}

// Gives exactly one point per control point, in order; PlanPath counts on that number to find
// where the gates' points begin. The position comes from the control point, and the sideways
// direction from evaluating the spline at that point's percent.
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

std::vector<Vector3> AIChoiceHandler::SortPoints(const engine::Spline& levelSpline,
                                                 const std::vector<Vector3>& points) {
    std::vector<Vector3> sorted;
    std::vector<bool> gatePoints;
    // Passing the full size as the first gate index marks no point as a gate's, so the first point
    // at each percent simply wins.
    SortPoints(levelSpline, points, points.size(), sorted, gatePoints);
    return sorted;
}

// Orders points by where they project onto the level's road. The map sorts by percent and holds
// one point for each: a road point at 0.5 gives way to a gate's point at 0.5, but a second gate's
// point there is dropped. The two output lists run in parallel, one flag per position.
void AIChoiceHandler::SortPoints(const engine::Spline& levelSpline, const std::vector<Vector3>& points,
                                 size_t firstGatePoint, std::vector<Vector3>& sorted, std::vector<bool>& gatePoints) {
    struct Entry {
        Vector3 position;
        bool gate;
    };
    std::map<double, Entry> byPercent;
    for (size_t i = 0; i < points.size(); ++i) {
        const bool gate = i >= firstGatePoint;
        auto [it, added] = byPercent.try_emplace(levelSpline.Project(points[i]).percent, Entry{points[i], gate});
        // The first one of a percent wins, except that a gate's point wins over the plain road's.
        if (!added && gate && !it->second.gate) it->second = Entry{points[i], gate};
    }
    sorted.clear();
    gatePoints.clear();
    sorted.reserve(byPercent.size());
    gatePoints.reserve(byPercent.size());
    for (const auto& [percent, entry] : byPercent) {
        sorted.push_back(entry.position);
        gatePoints.push_back(entry.gate);
    }
}

std::vector<Vector3> AIChoiceHandler::ExcludeNearPoints(const engine::Spline& path) {
    // With no flags every point counts as a road point, so only the spacing rule applies.
    return ExcludeNearPoints(path, {});
}

// Thins the path so that points do not crowd each other. The first and last points are always
// kept; one in between stays only when it is more than MinPointDistance along the path from the
// last kept one. The flags must match the path's points by index.
std::vector<Vector3> AIChoiceHandler::ExcludeNearPoints(const engine::Spline& path,
                                                        const std::vector<bool>& gatePoints) {
    const std::vector<SplinePoint> pts = path.GetPoints(engine::SplineSpace::World);
    if (pts.size() <= 2) {
        std::vector<Vector3> out;
        for (const SplinePoint& p : pts) out.push_back(p.position);
        return out;
    }
    // The size check lets an empty or shorter flag list stand for "not a gate".
    auto isGate = [&gatePoints](size_t i) { return i < gatePoints.size() && gatePoints[i]; };
    // Indices of the kept points with their distances along the path.
    std::vector<size_t> kept{0};
    std::vector<float> keptAlong{0.f};
    for (size_t i = 1; i + 1 < pts.size(); ++i) {
        const float along = path.CalculateLength(0.0, path.GetPointPercent(i));
        if (isGate(i)) {
            // The distances are those along this path, the one she runs: a road point kept just
            // before a gate's point gives way to it (the start never does), so she never runs
            // straight past a gate she chose or into one she meant to pass by.
            while (kept.size() > 1 && !isGate(kept.back()) && along - keptAlong.back() <= MinPointDistance) {
                kept.pop_back();
                keptAlong.pop_back();
            }
        }
        // With D as the minimum, a road point at 2D and a gate at 2.5D: the road point is removed
        // above, the gate is measured from the start and kept. Of two gates closer than D the
        // earlier stays, since the loop above never removes a gate's point.
        if (along - keptAlong.back() > MinPointDistance) {
            kept.push_back(i);
            keptAlong.push_back(along);
        }
    }
    std::vector<Vector3> out;
    out.reserve(kept.size() + 1);
    for (size_t i : kept) out.push_back(pts[i].position);
    // Added without a distance check, so the path always reaches its authored end, even if the
    // last kept point is close to it.
    out.push_back(pts.back().position);
    return out;
}

// Puts both handles of a point on the straight line to the next point, a sixth of that distance to
// either side: with points at z 0 and z 12, the first gets handles at z -2 and z 2. Coinciding
// points get handles on the point itself. The last point has no next one, so its tangents stay as
// they are.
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

// Only these two are authored; the chance and the level's references arrive through Initialize.
void AIChoiceHandler::Fields(engine::FieldVisitor& v) {
    v.Field("generateOnStart", generateOnStart);
    v.Field("spline", spline);
}

}  // namespace game
