/*
 * Bends a mesh by its bones on the CPU and hands out the result in world space. SkinnedWorldMesh
 * resolves the source, copies it once, binds bones by name if none were given, builds one matrix
 * per bind pose and rewrites the copy's vertices. The source is only read, so renderers sharing it
 * don't disturb each other.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include <functional>

#include "platform/object/GameObject.h"

namespace engine {

void SkinnedMeshRenderer::Fields(FieldVisitor& v) {
    v.Field("mesh", _meshName);
    v.Field("bones", bones);
    v.Field("rootBone", rootBone);
    Renderer::Fields(v);
}

const MeshPtr& SkinnedMeshRenderer::sharedMesh() {
    bool changed = false;
    const MeshPtr& mesh = _meshName.Resolve(&changed);
    // The private copy was made from the previous mesh, so its vertex count and triangles may not
    // fit the new one.
    if (changed) _skinned.reset();
    return mesh;
}

void SkinnedMeshRenderer::SetSharedMesh(MeshPtr mesh) {
    _meshName.Set(std::move(mesh));
    _skinned.reset();
}

std::vector<std::string> SkinnedMeshRenderer::BoneNames() const {
    std::vector<std::string> names(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        if (Transform* b = bones[i].Get()) {
            names[i] = b->gameObject().name();
        } else if (i < _boneNames.size()) {
            names[i] = _boneNames[i];
        }
    }
    return names;
}

size_t SkinnedMeshRenderer::RebindBones(Transform* skeletonRoot) { return RebindBones(skeletonRoot, BoneNames()); }

size_t SkinnedMeshRenderer::RebindBones(Transform* skeletonRoot, const std::vector<std::string>& boneNames) {
    _boneNames = boneNames;
    bones.assign(boneNames.size(), Ref<Transform>());
    rootBone = skeletonRoot;
    // With no skeleton all slots are left empty, but the names are already stored, so a later
    // RebindBones(root) can still fill them.
    if (!skeletonRoot) return 0;
    size_t found = 0;
    std::function<Transform*(Transform*, const std::string&)> findByName = [&](Transform* t,
                                                                               const std::string& name) -> Transform* {
        if (t->gameObject().name() == name) return t;
        for (size_t c = 0; c < t->childCount(); ++c) {
            if (Transform* hit = findByName(t->GetChild(c), name)) return hit;
        }
        return nullptr;
    };
    for (size_t i = 0; i < boneNames.size(); ++i) {
        if (boneNames[i].empty()) continue;
        if (Transform* hit = findByName(skeletonRoot, boneNames[i])) {
            bones[i] = hit;
            ++found;
        }
    }
    return found;
}

const MeshPtr& SkinnedMeshRenderer::SkinnedWorldMesh() {
    const MeshPtr& source = sharedMesh();
    if (!source) return source;
    if (!_skinned) {
        _skinned = std::make_shared<Mesh>(*source);
        _skinned->name = source->name + " (Skinned)";
        _skinned->boneWeights.clear();  // drawn as a plain mesh
        _skinned->boneIndices.clear();
    }
    if (bones.empty() && !source->boneNames.empty() && !_boundByMesh) {
        // Raised before the search, so a skeleton that lacks the names is not searched again every
        // frame.
        _boundByMesh = true;
        Transform* start = rootBone.Get() ? rootBone.Get() : transform().parent();
        if (start) RebindBones(start, source->boneNames);
    }
    const Matrix4& self = transform().localToWorldMatrix();
    const size_t boneCount = source->bindPoses.size();
    _palette.resize(boneCount);
    for (size_t b = 0; b < boneCount; ++b) {
        Transform* bone = b < bones.size() ? bones[b].Get() : nullptr;
        // The bind pose takes a vertex from mesh space into the bone's space, and the bone's
        // matrix takes it on to the world.
        _palette[b] = bone ? bone->localToWorldMatrix() * source->bindPoses[b] : self;
    }
    const size_t n = source->positions.size();
    const bool weighted = source->boneWeights.size() == n && source->boneIndices.size() == n && boneCount > 0;
    for (size_t i = 0; i < n; ++i) {
        Matrix4 skin(0.f);
        if (weighted) {
            const Vector4& w = source->boneWeights[i];
            const glm::u8vec4& idx = source->boneIndices[i];
            float total = 0.f;
            for (int k = 0; k < 4; ++k) {
                if (w[k] <= 0.f || idx[k] >= boneCount) continue;
                skin += _palette[idx[k]] * w[k];
                total += w[k];
            }
            // Skipped influences leave a total below 1, which would pull the vertex towards the
            // world origin. Weights 0.5 and 0.25 add up to 0.75, so the sum is scaled by 4/3.
            if (total <= 0.f)
                skin = self;
            else if (total != 1.f)
                skin = skin * (1.f / total);
        } else {
            skin = self;
        }
        _skinned->positions[i] = Vector3(skin * Vector4(source->positions[i], 1.f));
        // The 0 in w keeps the bone's translation out of the normal. The source needs a normal for
        // each position.
        _skinned->normals[i] = glm::normalize(Vector3(skin * Vector4(source->normals[i], 0.f)));
    }
    // The vertices were rewritten in place behind the same pointer, so the change has to be
    // announced.
    _skinned->MarkChanged();
    return _skinned;
}

Bounds SkinnedMeshRenderer::localBounds() const {
    // Bent meshes reach beyond their rest box; a generous box keeps them from being culled early.
    const MeshPtr& mesh = _meshName.cached();
    if (!mesh) return {};
    // Doubled about the rest centre, whatever the bones do: a half size of 1 becomes 2.
    Bounds b = mesh->bounds();
    b.extents *= 2.f;
    return b;
}

}  // namespace engine
