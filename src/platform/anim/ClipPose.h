// ClipPose: an animation clip of a model file (GltfClip) read as a figure's Pose. The track of
// each skeleton bone gives that bone's turn from the rest it was keyed on, the hips' track also
// the hips' offset; tracks of other nodes are ignored. Keys are blended linearly (rotations
// slerped) and held before the first and after the last.
#pragma once

#include "platform/anim/Skeleton.h"
#include "platform/render/GltfModel.h"

namespace engine {

void SampleClipPose(const GltfClip& clip, float seconds, Pose& pose);

}  // namespace engine
