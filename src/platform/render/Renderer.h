// Renderer: the base of everything drawn in the world (MeshRenderer here; SkinnedMeshRenderer,
// SpriteRenderer and TextRenderer3D in their own files). It holds the material slots:
// sharedMaterial() is what the slot holds (often shared with other renderers through an asset);
// material() gives this renderer its own copy on first use, which lives as long as the renderer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/object/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace engine {

// A mesh field named by its built-in or registered name; checked like an asset reference, and
// looked up again only when the name changes.
class MeshName final : public AssetRefBase {
public:
    const char* KindName() const override { return "mesh"; }
    bool Check(std::vector<std::string>& errors) const override;

    // The named mesh; `changed` (when given) tells whether this call looked it up anew.
    const MeshPtr& Resolve(bool* changed = nullptr);
    // Holds a mesh made by code; the name follows it.
    void Set(MeshPtr mesh);
    // What the last Resolve or Set gave.
    const MeshPtr& cached() const { return _mesh; }

private:
    MeshPtr _mesh;
    std::string _resolvedName;
};

// What a renderer draws, kept by each kind so the render collection needs no type test.
enum class RendererKind : uint8_t { None, Mesh, SkinnedMesh, Sprite, Text };

class Renderer : public Component {
public:
    ~Renderer() override;

    RendererKind kind() const { return _kind; }

    // This renderer's own copy of slot 0 (made from the shared one on first use, then kept);
    // a renderer without materials gets a copy of the default one.
    MaterialPtr material();
    // Own copies of every slot.
    std::vector<MaterialPtr> materials();
    // What slot 0 holds (null when there are no slots).
    MaterialPtr sharedMaterial();
    const std::vector<MaterialPtr>& sharedMaterials();
    size_t materialCount();

    // Slot 0 = `m`, as given (no copy): `renderer.material = m` in the editor's terms.
    void SetMaterial(MaterialPtr m) { SetSharedMaterial(0, std::move(m)); }
    // Slot `index` = `m`; slots up to it are added (empty) as needed.
    void SetSharedMaterial(size_t index, MaterialPtr m);
    void SetSharedMaterial(MaterialPtr m) { SetSharedMaterial(0, std::move(m)); }
    void SetSharedMaterials(std::vector<MaterialPtr> list);
    void SetMaterials(std::vector<MaterialPtr> list) { SetSharedMaterials(std::move(list)); }

    bool castShadows = false;  // a blob shadow on the ground below (none for flat things)
    // Transparent things draw far to near by their centres; this many world units nearer makes
    // a thing printed on another (a label on a gate's pane) draw over it from every angle.
    float sortingBias = 0.f;

    // Box of what is drawn, in the object's local space, and its world-space bounding sphere.
    // The sphere is kept and worked out again only when the transform's world pose or the box
    // changed.
    virtual Bounds localBounds() const { return {}; }
    void WorldSphere(Vector3& center, float& radius) const;

    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldVisitor& v) override;

protected:
    explicit Renderer(RendererKind kind = RendererKind::None) : _kind(kind) {}
    void EnsureMaterials();
    std::vector<AssetRef<Material>> _materialAssets;

private:
    bool OwnsInstance(const Material* m) const;

    std::vector<MaterialPtr> _slots;
    std::vector<MaterialPtr> _instances;  // copies this renderer made
    bool _resolved = false;
    RendererKind _kind;

    // The last world sphere and what it was worked out from.
    mutable uint32_t _sphereChanges = ~0u;
    mutable Bounds _sphereBounds;
    mutable Vector3 _sphereCenter{0.f};
    mutable float _sphereRadius = 0.f;
};

class MeshRenderer : public Renderer {
public:
    MeshRenderer() : Renderer(RendererKind::Mesh) {}

    const MeshPtr& mesh();
    void SetMesh(MeshPtr mesh);
    // The built-in or registered mesh of that name.
    void SetMesh(const std::string& name);

    Bounds localBounds() const override;
    void Fields(FieldVisitor& v) override;

private:
    MeshName _meshName;
};

}  // namespace engine
