/*
 * Turns a model clip at a given time into bone rotations and a hips offset relative to rest,
 * finding the surrounding keys for each track and leaving pose entries without keys unchanged.
 */
#include "platform/anim/ClipPose.h"

#include <algorithm>

namespace engine {

namespace {

// The index of the last key at or before `t` and how far it is towards the next one.
void ClipKeyAt(const std::vector<float>& times, float t, size_t& index, float& blend) {
    // This also covers an empty or single-key list, so the code below has two keys to work with.
    if (times.size() < 2 || t <= times.front()) {
        index = 0;
        blend = 0.f;
        return;
    }
    if (t >= times.back()) {
        index = times.size() - 1;
        blend = 0.f;
        return;
    }
    // With keys at 0, 0.5 and 1 and t = 0.75, upper_bound finds index 2, giving index 1 and blend
    // 0.5.
    const auto next = std::upper_bound(times.begin(), times.end(), t);
    index = static_cast<size_t>(next - times.begin()) - 1;
    const float span = times[index + 1] - times[index];
    blend = span > 0.f ? (t - times[index]) / span : 0.f;
}

}  // namespace

void SampleClipPose(const GltfClip& clip, float seconds, Pose& pose) {
    for (const GltfTrack& track : clip.tracks) {
        const std::optional<Bone> bone = BoneFromName(track.node);
        if (!bone) continue;
        size_t i = 0;
        float blend = 0.f;
        if (!track.rotations.empty()) {
            ClipKeyAt(track.rotationTimes, seconds, i, blend);
            const Quaternion& a = track.rotations[i];
            // At the last key blend is 0, which keeps i + 1 from reading past the end.
            const Quaternion key = blend > 0.f ? glm::slerp(a, track.rotations[i + 1], blend) : a;
            pose[*bone] = glm::inverse(track.restRotation) * key;
        }
        if (*bone == Bone::Hips && !track.translations.empty()) {
            ClipKeyAt(track.translationTimes, seconds, i, blend);
            const Vector3& a = track.translations[i];
            const Vector3 key = blend > 0.f ? glm::mix(a, track.translations[i + 1], blend) : a;
            pose.hipsOffset = key - track.restTranslation;
        }
    }
}

}  // namespace engine
