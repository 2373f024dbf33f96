// Skeleton: the bone naming convention of our characters, the Pose an animator computes (one
// rotation per bone relative to its rest pose, plus an offset of the hips' position), and the
// binding that finds the bones under an animator's object by name and writes poses onto them.
//
// Bones are game objects named exactly as BoneName() gives, with dots for the side suffix:
//   Hips (root of the figure)
//     Spine / Chest / Neck / Head
//                 Chest / UpperArm.L / LowerArm.L / Hand.L      (and .R)
//     UpperLeg.L / LowerLeg.L / Foot.L                          (and .R)
// "L" is the figure's own left. The figure faces +Z with +Y up, so its left is on -X.
// Motions assume rest rotations near identity (limbs hanging along -Y, spine and head along +Y);
// any rest rotation works, offsets are applied in each bone's own rest frame. Missing bones are
// simply not animated, so a figure without hands or a UI object without bones is fine.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/math/Math.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"

namespace engine {

class GameObject;

enum class Bone : uint8_t {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    UpperArmL,
    LowerArmL,
    HandL,
    UpperArmR,
    LowerArmR,
    HandR,
    UpperLegL,
    LowerLegL,
    FootL,
    UpperLegR,
    LowerLegR,
    FootR,
    Count
};

inline constexpr size_t kBoneCount = static_cast<size_t>(Bone::Count);

enum class Side : uint8_t { Left, Right };

// "Hips", "UpperArm.L", ...
const char* BoneName(Bone bone);
std::optional<Bone> BoneFromName(std::string_view name);

// A figure's pose relative to its rest pose: a bone's local rotation is rest * rotations[bone],
// the hips' local position is rest + hipsOffset (in the hips' parent space, figure units where
// the hips stand about one unit above the feet).
struct Pose {
    std::array<Quaternion, kBoneCount> rotations;
    Vector3 hipsOffset{0.f};

    Pose() { rotations.fill(QuatIdentity); }
    Quaternion& operator[](Bone bone) { return rotations[static_cast<size_t>(bone)]; }
    const Quaternion& operator[](Bone bone) const { return rotations[static_cast<size_t>(bone)]; }
};

// Rotations slerped, hips offset mixed; weight 0 gives `from`, 1 gives `to`.
void BlendPoses(const Pose& from, const Pose& to, float weight, Pose& out);

// The bones of one figure with the rest pose captured when they were bound. Bones are held
// weakly: a bone destroyed with a swapped model is skipped until the next Bind.
class SkeletonBinding {
public:
    // Returns true for an object whose subtree belongs to another figure (it is not searched).
    using SubtreeFilter = std::function<bool(const GameObject& object)>;

    // Finds every bone under `root` (root included), depth-first, first match per name, and
    // captures its current local pose as rest. Returns the number of bones found.
    size_t Bind(Transform& root, const SubtreeFilter& skip = {});
    // Writes the rest pose back onto the bound bones and forgets them.
    void Unbind();

    // Writes `pose` relative to the captured rest pose.
    void Apply(const Pose& pose) const;

    size_t boneCount() const { return _count; }
    Transform* bone(Bone b) const { return _bones[static_cast<size_t>(b)].Get(); }
    const Quaternion& restRotation(Bone b) const { return _restRotations[static_cast<size_t>(b)]; }
    const Vector3& restHipsPosition() const { return _restHipsPosition; }

private:
    std::array<Ref<Transform>, kBoneCount> _bones;
    std::array<Quaternion, kBoneCount> _restRotations{};
    Vector3 _restHipsPosition{0.f};
    size_t _count = 0;
};

}  // namespace engine
