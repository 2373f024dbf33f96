// TrackData: the road a level's runners follow: a spline template and how many times its
// tile repeats.
#pragma once

#include <vector>

#include "platform/object/ObjectTemplate.h"
#include "platform/spline/SplinePoint.h"

namespace game {

struct TrackData {
    static constexpr const char* kAssetKind = "track";
    engine::TemplateRef splinePrefab;
    int tilesCount = 1;

    // The points of the first Spline in the template, in world space as the template places
    // them (its root pose and the poses of the nodes above the spline). Empty, with an error
    // line, when the template is missing or holds no spline.
    std::vector<engine::SplinePoint> GetPoints() const;

    void Fields(engine::FieldVisitor& v) {
        v.Field("splinePrefab", splinePrefab);
        v.Field("tilesCount", tilesCount);
    }
};

}  // namespace game
