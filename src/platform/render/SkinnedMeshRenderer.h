// SkinnedMeshRenderer: a mesh bent by a skeleton. Each vertex follows up to four bones
// (Transforms, held as Ref) through the mesh's bind poses; skinning runs on the CPU once per
// drawn frame into a private mesh that is drawn as it is. RebindBones moves the mesh onto
// another skeleton by bone name (clothes put on a different character). A renderer given no
// bones whose mesh names its own (a model file's skin) binds them by name on first draw, under
// the root bone, else under its parent.
#pragma once

#include <vector>

#include "platform/object/Ref.h"
#include "platform/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer final : public Renderer {
public:
    SkinnedMeshRenderer() : Renderer(RendererKind::SkinnedMesh) {}

    std::vector<Ref<Transform>> bones;  // slot i drives the mesh's bone i
    Ref<Transform> rootBone;

    const MeshPtr& sharedMesh();
    void SetSharedMesh(MeshPtr mesh);

    // Each bone slot gets the first transform named like its current bone among `skeletonRoot`
    // and its descendants (depth first); a slot without a namesake becomes empty. The root bone
    // becomes `skeletonRoot`. Returns how many slots found a namesake.
    size_t RebindBones(Transform* skeletonRoot);
    // The same, with the bone names given (for slots that are already empty).
    size_t RebindBones(Transform* skeletonRoot, const std::vector<std::string>& boneNames);
    // Names of the current bones ("" for empty slots).
    std::vector<std::string> BoneNames() const;

    // Skins the mesh into world space and returns it (null without a mesh). Vertices of an empty
    // bone slot stay where the bind pose puts them relative to this renderer.
    const MeshPtr& SkinnedWorldMesh();

    Bounds localBounds() const override;
    void Fields(FieldVisitor& v) override;

private:
    MeshName _meshName;
    MeshPtr _skinned;
    std::vector<Matrix4> _palette;
    std::vector<std::string> _boneNames;  // remembered so slots can rebind after their bone died
    bool _boundByMesh = false;            // the bones were looked up once by the mesh's bone names
};

}  // namespace engine
