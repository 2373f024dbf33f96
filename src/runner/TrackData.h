// TrackData: the road a level's runners follow: a spline template and how many times its
// tile repeats.
#pragma once

#include "platform/object/ObjectTemplate.h"

namespace game {

struct TrackData {
    static constexpr const char* kAssetKind = "track";
    engine::TemplateRef splinePrefab;
    int tilesCount = 1;

    void Fields(engine::FieldVisitor& v) {
        v.Field("splinePrefab", splinePrefab);
        v.Field("tilesCount", tilesCount);
    }
};

}  // namespace game
