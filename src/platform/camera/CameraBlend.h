// Camera blends as designers author them: a style (cut, linear, ease in-out) and a duration, a
// default on the camera brain and optional overrides per pair of virtual cameras, named by their
// objects' names ("*" matches any camera). CameraBlendDefinition::Weight maps elapsed time to 0..1.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/assets/Reflection.h"

namespace engine {

enum class CameraBlendStyle { Cut = 0, Linear = 1, EaseInOut = 2 };

template <>
struct EnumNames<CameraBlendStyle> {
    static constexpr std::pair<CameraBlendStyle, const char*> values[] = {
        {CameraBlendStyle::Cut, "Cut"},
        {CameraBlendStyle::Linear, "Linear"},
        {CameraBlendStyle::EaseInOut, "EaseInOut"},
    };
};

struct CameraBlendDefinition {
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    float time = 2.f;  // seconds

    // A cut, or a blend too short to be seen.
    bool IsCut() const { return style == CameraBlendStyle::Cut || !(time > 0.f); }
    // Weight of the incoming camera after `elapsed` seconds: 0 at the start, 1 from `time` on.
    // Ease in-out is smoothstep, so a blend is exactly half-way at half its time.
    float Weight(float elapsed) const;

    void Fields(FieldVisitor& v) {
        v.Field("style", style);
        v.Field("time", time);
    }
};

struct CustomCameraBlend {
    std::string from = "*";  // name of the outgoing camera's object, or "*"
    std::string to = "*";    // name of the incoming camera's object, or "*"
    CameraBlendDefinition blend;

    void Fields(FieldVisitor& v) {
        v.Field("from", from);
        v.Field("to", to);
        v.Field("blend", blend);
    }
};

// The blend for going from `fromName` to `toName`: an exact pair first, then "* -> to", then
// "from -> *", then "* -> *", then `fallback`. Among entries of equal rank the first listed wins.
const CameraBlendDefinition& FindCameraBlend(const std::vector<CustomCameraBlend>& custom, const std::string& fromName,
                                             const std::string& toName, const CameraBlendDefinition& fallback);

}  // namespace engine
