// Bone names, pose blending and the bone binding of a figure (see Skeleton.h).
#include "platform/anim/Skeleton.h"

#include "platform/object/GameObject.h"

namespace engine {

namespace {
// Indexed by the numeric value of Bone, so the order must match the enum: entry 5 is "UpperArm.L"
// because Bone::UpperArmL is 5. A new bone needs its name at the same position here.
constexpr std::array<const char*, kBoneCount> kBoneNames = {
    "Hips",       "Spine",  "Chest",      "Neck",       "Head",   "UpperArm.L", "LowerArm.L", "Hand.L", "UpperArm.R",
    "LowerArm.R", "Hand.R", "UpperLeg.L", "LowerLeg.L", "Foot.L", "UpperLeg.R", "LowerLeg.R", "Foot.R",
};

void Collect(Transform& node, const SkeletonBinding::SubtreeFilter& skip, bool isRoot,
             std::array<Transform*, kBoneCount>& found) {
    // The root is exempt from the filter, so a figure can still be bound when the filter would
    // match its own object.
    if (!isRoot && skip && skip(node.gameObject())) return;
    if (const auto bone = BoneFromName(node.gameObject().name())) {
        Transform*& slot = found[static_cast<size_t>(*bone)];
        // Parents are visited before children and earlier siblings before later ones, so a
        // duplicate name further on never replaces the first match.
        if (!slot) slot = &node;
    }
    for (size_t i = 0; i < node.childCount(); ++i) Collect(*node.GetChild(i), skip, false, found);
}
}  // namespace

const char* BoneName(Bone bone) {
    const auto index = static_cast<size_t>(bone);
    return index < kBoneCount ? kBoneNames[index] : "";
}

std::optional<Bone> BoneFromName(std::string_view name) {
    for (size_t i = 0; i < kBoneCount; ++i) {
        if (name == kBoneNames[i]) return static_cast<Bone>(i);
    }
    return std::nullopt;
}

void BlendPoses(const Pose& from, const Pose& to, float weight, Pose& out) {
    // Each entry is read before it is written, so `out` may be the same object as `from` or `to`.
    for (size_t i = 0; i < kBoneCount; ++i) {
        // glm's slerp takes the short way round, so q and -q blend alike.
        out.rotations[i] = glm::normalize(glm::slerp(from.rotations[i], to.rotations[i], weight));
    }
    out.hipsOffset = glm::mix(from.hipsOffset, to.hipsOffset, weight);
}

size_t SkeletonBinding::Bind(Transform& root, const SubtreeFilter& skip) {
    // Restoring the old rest pose first keeps a rebind in mid-motion from capturing the animated
    // pose as rest.
    Unbind();
    std::array<Transform*, kBoneCount> found{};
    Collect(root, skip, true, found);
    for (size_t i = 0; i < kBoneCount; ++i) {
        if (!found[i]) continue;
        _bones[i] = found[i];
        _restRotations[i] = found[i]->localRotation();
        ++_count;
    }
    if (Transform* hips = bone(Bone::Hips)) _restHipsPosition = hips->localPosition();
    return _count;
}

void SkeletonBinding::Unbind() {
    // The hips' position goes back before the loop, which clears the reference needed to reach
    // them.
    if (Transform* hips = bone(Bone::Hips)) hips->SetLocalPosition(_restHipsPosition);
    for (size_t i = 0; i < kBoneCount; ++i) {
        if (Transform* t = _bones[i].Get()) t->SetLocalRotation(_restRotations[i]);
        _bones[i] = nullptr;
    }
    _count = 0;
}

void SkeletonBinding::Apply(const Pose& pose) const {
    if (_count == 0) return;
    for (size_t i = 0; i < kBoneCount; ++i) {
        // With rest on the left, the pose rotation acts in the bone's own rest frame; swapping the
        // factors would turn it about the parent's axes.
        if (Transform* t = _bones[i].Get()) t->SetLocalRotation(_restRotations[i] * pose.rotations[i]);
    }
    if (Transform* hips = bone(Bone::Hips)) hips->SetLocalPosition(_restHipsPosition + pose.hipsOffset);
}

}  // namespace engine
