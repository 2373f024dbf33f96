/*
 * Turns elapsed time into a camera blend weight, and picks the blend for a pair of camera names in
 * one pass over the custom list.
 */
#include "platform/camera/CameraBlend.h"

#include <algorithm>

namespace engine {

float CameraBlendDefinition::Weight(float elapsed) const {
    if (IsCut()) return 1.f;
    // IsCut has already returned for a zero, negative or NaN time, so the divisor is positive
    // here.
    const float t = std::clamp(elapsed / time, 0.f, 1.f);
    switch (style) {
        case CameraBlendStyle::Linear: return t;
        // A quarter of the way in, t = 0.25 gives 0.0625 * 2.5 = 0.15625.
        case CameraBlendStyle::EaseInOut: return t * t * (3.f - 2.f * t);
        case CameraBlendStyle::Cut: break;
    }
    return 1.f;
}

const CameraBlendDefinition& FindCameraBlend(const std::vector<CustomCameraBlend>& custom, const std::string& fromName,
                                             const std::string& toName, const CameraBlendDefinition& fallback) {
    const CameraBlendDefinition* anyFrom = nullptr;
    const CameraBlendDefinition* anyTo = nullptr;
    const CameraBlendDefinition* anyAny = nullptr;
    for (const CustomCameraBlend& entry : custom) {
        const bool fromMatches = entry.from == fromName;
        const bool toMatches = entry.to == toName;
        // An exact pair can return at once, but wildcard matches must wait for the loop to end, as
        // a later entry may outrank them.
        if (fromMatches && toMatches) return entry.blend;
        if (!anyFrom && entry.from == "*" && toMatches) anyFrom = &entry.blend;
        if (!anyTo && fromMatches && entry.to == "*") anyTo = &entry.blend;
        if (!anyAny && entry.from == "*" && entry.to == "*") anyAny = &entry.blend;
    }
    if (anyFrom) return *anyFrom;
    if (anyTo) return *anyTo;
    if (anyAny) return *anyAny;
    return fallback;
}

}  // namespace engine
