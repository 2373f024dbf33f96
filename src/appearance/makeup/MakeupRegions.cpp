/*
 * Answers where makeup may land on the face's uv square and which spots count as painted. Cover
 * gives the strength of paint at a uv from the region's ovals, and Counts builds on it, adding the
 * region's rectangle. For looks a region up by makeup type, and Problems uses the same lookup to
 * check the loaded data.
 */
#include "appearance/makeup/MakeupRegions.h"

#include <algorithm>
#include <cmath>

#include <spdlog/fmt/fmt.h>

namespace game {

namespace {

bool InUnit(float value) { return std::isfinite(value) && value >= 0.f && value <= 1.f; }

// How far `uv` lies from the oval's centre, 1 on its rim.
float MakeupOvalDistance(const MakeupOval& oval, const engine::Vector2& uv) {
    const engine::Vector2 centre = (oval.uvMin + oval.uvMax) * 0.5f;
    const engine::Vector2 half = (oval.uvMax - oval.uvMin) * 0.5f;
    // A flat or inverted oval would divide by zero or flip sign below; 2 lies beyond the rim, so
    // Cover skips it.
    if (half.x <= 0.f || half.y <= 0.f) return 2.f;
    const engine::Vector2 d = (uv - centre) / half;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

bool MakeupRegionInRectangle(const engine::Vector2& uv, const engine::Vector2& a, const engine::Vector2& b) {
    return uv.x >= a.x && uv.x <= b.x && uv.y >= a.y && uv.y <= b.y;
}

}  // namespace

float MakeupRegion::Cover(const engine::Vector2& uv) const {
    if (ovals.empty()) return 1.f;
    // The core is the inner part with full cover. With a feather of 0 it reaches the rim, so every
    // distance below 1 returns early and the division by 1 - core never sees zero.
    const float core = 1.f - std::clamp(feather, 0.f, 0.9f);
    float best = 0.f;
    for (const MakeupOval& oval : ovals) {
        const float d = MakeupOvalDistance(oval, uv);
        if (d >= 1.f) continue;
        if (d <= core) return 1.f;
        // A smooth fall from the core to the rim.
        const float t = (1.f - d) / (1.f - core);
        // With a feather of 0.4 the core ends at 0.6, so a distance of 0.8 gives t = 0.5 and a
        // cover of 0.5. Overlapping ovals keep the stronger cover instead of adding up.
        best = std::max(best, t * t * (3.f - 2.f * t));
    }
    return best;
}

bool MakeupRegion::Counts(const engine::Vector2& uv) const {
    if (!MakeupRegionInRectangle(uv, uvMin, uvMax)) return false;
    // The feathered rim has a cover below 1, so it can take paint without counting.
    return ovals.empty() || Cover(uv) >= 1.f;
}

const MakeupRegion* MakeupRegions::For(MakeupType type) const {
    for (const MakeupRegion& region : regions) {
        if (region.type == type) return &region;
    }
    return nullptr;
}

// Gathers every problem instead of stopping at the first; an empty list means none was found.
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
        // For returns the first region of a type, so a different address marks this one as a later
        // duplicate that lookups would never reach.
        if (For(r.type) != &r) problems.push_back(at + ".type: a second region for this makeup type");
        if (!std::isfinite(r.feather) || r.feather < 0.f || r.feather > 0.9f) {
            problems.push_back(at + ".feather: expected a share of the oval's radius in 0..0.9");
        }
        for (size_t k = 0; k < r.ovals.size(); ++k) {
            const MakeupOval& o = r.ovals[k];
            const std::string oval = fmt::format("{}.ovals[{}]", at, k);
            // Written as a negated comparison so that a corner that is not a number is reported
            // here too.
            if (!(o.uvMin.x < o.uvMax.x && o.uvMin.y < o.uvMax.y)) {
                problems.push_back(oval + ": expected uvMin below and left of uvMax (the oval is empty)");
            } else if (!MakeupRegionInRectangle(o.uvMin, r.uvMin, r.uvMax) ||
                       !MakeupRegionInRectangle(o.uvMax, r.uvMin, r.uvMax)) {
                problems.push_back(oval + ": expected the oval inside its region's uvMin..uvMax");
            }
        }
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
