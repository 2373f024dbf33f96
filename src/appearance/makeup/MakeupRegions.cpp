#include "appearance/makeup/MakeupRegions.h"

#include <cmath>

#include <spdlog/fmt/fmt.h>

namespace game {

namespace {

bool InUnit(float value) { return std::isfinite(value) && value >= 0.f && value <= 1.f; }

}  // namespace

const MakeupRegion* MakeupRegions::For(MakeupType type) const {
    for (const MakeupRegion& region : regions) {
        if (region.type == type) return &region;
    }
    return nullptr;
}

std::vector<std::string> MakeupRegions::Problems(const std::string& file) const {
    std::vector<std::string> problems;
    for (size_t i = 0; i < regions.size(); ++i) {
        const MakeupRegion& r = regions[i];
        const std::string at = fmt::format("{}: regions[{}]", file, i);
        if (!InUnit(r.uvMin.x) || !InUnit(r.uvMin.y) || !InUnit(r.uvMax.x) || !InUnit(r.uvMax.y)) {
            problems.push_back(at + ": expected uvMin and uvMax inside 0..1");
        } else if (r.uvMin.x >= r.uvMax.x || r.uvMin.y >= r.uvMax.y) {
            problems.push_back(at + ": expected uvMin below and left of uvMax (the rectangle is empty)");
        }
        if (For(r.type) != &r) problems.push_back(at + ".type: a second region for this makeup type");
    }
    for (MakeupType type : {MakeupType::Lipstick, MakeupType::Eyeshadow}) {
        if (!For(type)) {
            problems.push_back(fmt::format("{}: regions: expected a region for makeup type {}", file,
                                           type == MakeupType::Lipstick ? "Lipstick" : "Eyeshadow"));
        }
    }
    return problems;
}

}  // namespace game
