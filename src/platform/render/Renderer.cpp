/*
 * Keeps the state world renderers share: material slots, live-list membership and a cached world
 * sphere, plus the lookup of meshes by name. Slots are filled once from the asset references, on
 * enable or at the first call that needs them; after that the slots are what callers read and
 * change. Copies made for this renderer are also listed in _instances, which is how a later call
 * tells its own copy from a shared material.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/render/GltfModel.h"
#include "platform/render/RenderRegistry.h"

namespace engine {

bool MeshName::Check(std::vector<std::string>& errors) const {
    // No name is valid and means no mesh: Resolve then gives null.
    if (path.empty()) return true;
    // A model file's mesh: the model's own problems say more than "no such mesh".
    if (path.find(".glb#") != std::string::npos) return GltfModel::CheckPart(path, "mesh", errors);
    if (Mesh::Exists(path)) return true;
    std::string builtins;
    for (const std::string& name : Mesh::BuiltinNames()) builtins += name + ", ";
    errors.push_back("no mesh named \"" + path + "\" (expected " + builtins + "a registered mesh or a model's part)");
    return false;
}

// Repeats the removal of OnDisable, so a renderer destroyed while still listed leaves no pointer
// to itself behind.
Renderer::~Renderer() { LiveList<Renderer>::Remove(this); }

void Renderer::OnEnable() {
    // Materials are looked up when the object comes alive (a level's build), not in the frame
    // that first draws it.
    EnsureMaterials();
    LiveList<Renderer>::Add(this);
}
void Renderer::OnDisable() { LiveList<Renderer>::Remove(this); }

void Renderer::Fields(FieldVisitor& v) {
    v.Field("materials", _materialAssets);
    v.Field("castShadows", castShadows);
    v.Field("sortingBias", sortingBias);
}

void Renderer::EnsureMaterials() {
    if (_resolved) return;
    // Set once and not cleared here, so later changes to _materialAssets no longer reach the
    // slots.
    _resolved = true;
    for (const auto& asset : _materialAssets) {
        // An empty reference still takes a null slot, which keeps slot numbers equal to asset
        // positions.
        _slots.push_back(asset.Empty() ? nullptr : Material::Shared(asset.path));
        // A model file's image is found now, while the object comes alive, not in a drawn frame.
        if (_slots.back()) _slots.back()->mainTexture();
    }
}

bool Renderer::OwnsInstance(const Material* m) const {
    // Null is not owned, so an empty slot gets a copy of the default material in material() and
    // materials().
    return m && std::any_of(_instances.begin(), _instances.end(), [&](const MaterialPtr& i) { return i.get() == m; });
}

MaterialPtr Renderer::material() {
    EnsureMaterials();
    if (_slots.empty()) _slots.push_back(nullptr);
    MaterialPtr& slot = _slots[0];
    // The first call copies the shared material and later calls return that same copy. If
    // SetSharedMaterial puts another material in the slot, the next call copies again.
    if (!OwnsInstance(slot.get())) {
        slot = Material::Instantiate(slot ? *slot : *Material::Default());
        _instances.push_back(slot);
    }
    return slot;
}

std::vector<MaterialPtr> Renderer::materials() {
    EnsureMaterials();
    if (_slots.empty()) _slots.push_back(nullptr);
    for (MaterialPtr& slot : _slots) {
        if (!OwnsInstance(slot.get())) {
            slot = Material::Instantiate(slot ? *slot : *Material::Default());
            _instances.push_back(slot);
        }
    }
    return _slots;
}

MaterialPtr Renderer::sharedMaterial() {
    EnsureMaterials();
    return _slots.empty() ? nullptr : _slots[0];
}

const std::vector<MaterialPtr>& Renderer::sharedMaterials() {
    EnsureMaterials();
    return _slots;
}

size_t Renderer::materialCount() {
    EnsureMaterials();
    return _slots.size();
}

void Renderer::SetSharedMaterial(size_t index, MaterialPtr m) {
    EnsureMaterials();
    // Setting index 2 on a renderer with one slot gives three: the old one, a null one and `m`.
    if (index >= _slots.size()) _slots.resize(index + 1);
    _slots[index] = std::move(m);
    // Copies no slot holds any more are let go, so swapping materials often does not pile them up.
    std::erase_if(_instances, [&](const MaterialPtr& i) {
        return std::none_of(_slots.begin(), _slots.end(), [&](const MaterialPtr& s) { return s == i; });
    });
}

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> list) {
    EnsureMaterials();
    _slots = std::move(list);
    // Own copies handed back in the new list stay owned; the others are dropped.
    std::erase_if(_instances, [&](const MaterialPtr& i) {
        return std::none_of(_slots.begin(), _slots.end(), [&](const MaterialPtr& s) { return s == i; });
    });
}

void Renderer::WorldSphere(Vector3& center, float& radius) const {
    const Bounds b = localBounds();
    const Transform& t = transform();
    // The box is compared as well as the pose, since a swapped mesh changes the sphere while the
    // transform stands still.
    if (t.changeCount() != _sphereChanges || b.center != _sphereBounds.center || b.extents != _sphereBounds.extents) {
        const Matrix4& m = t.localToWorldMatrix();
        _sphereCenter = Vector3(m * Vector4(b.center, 1.f));
        const float sx = glm::length(Vector3(m[0])), sy = glm::length(Vector3(m[1])), sz = glm::length(Vector3(m[2]));
        // The half diagonal times the largest axis scale: extents (1, 2, 2) give 3, and scales 1,
        // 1, 2 make it 6.
        _sphereRadius = glm::length(b.extents) * std::max({sx, sy, sz});
        _sphereBounds = b;
        _sphereChanges = t.changeCount();
    }
    center = _sphereCenter;
    radius = _sphereRadius;
}

// ---- MeshRenderer ----------------------------------------------------------------------

const MeshPtr& MeshName::Resolve(bool* changed) {
    const bool renamed = _resolvedName != path;
    if (renamed) {
        // Noted whatever Find gives, so a name is looked up once and not on every call.
        _resolvedName = path;
        _mesh = path.empty() ? nullptr : Mesh::Find(path);
    }
    if (changed) *changed = renamed;
    return _mesh;
}

void MeshName::Set(MeshPtr mesh) {
    _mesh = std::move(mesh);
    path = _mesh ? _mesh->name : std::string();
    // Marks the name as already looked up; otherwise the next Resolve would replace the given mesh
    // with the result of Find.
    _resolvedName = path;
}

const MeshPtr& MeshRenderer::mesh() { return _meshName.Resolve(); }

void MeshRenderer::SetMesh(MeshPtr mesh) { _meshName.Set(std::move(mesh)); }

void MeshRenderer::SetMesh(const std::string& name) { _meshName.path = name; }

Bounds MeshRenderer::localBounds() const {
    // Being const, this can't resolve the name, so a new name shows in the box only after mesh()
    // has run.
    const MeshPtr& mesh = _meshName.cached();
    return mesh ? mesh->bounds() : Bounds{};
}

void MeshRenderer::Fields(FieldVisitor& v) {
    v.Field("mesh", _meshName);
    Renderer::Fields(v);
}

}  // namespace engine
