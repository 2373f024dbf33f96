// SplineMesh: a flat road strip generated along a spline, in the local space of its own object:
// two vertices per baked spline sample (left and right edge), `width` times the point size wide,
// with u across the road (0 to uvScale.x) and v along it (distance times uvScale.y).
// Renderers read mesh() and re-upload when version() changed since their last upload.
#pragma once

#include <cstdint>
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/spline/MeshData.h"
#include "platform/spline/Spline.h"

namespace engine {

class SplineMesh final : public Component {
public:
    Ref<Spline> spline;         // unset: the spline on this object
    float width = 1.f;          // full road width at point size 1
    Vector2 uvScale{1.f, 1.f};  // x: u across the road; y: v per unit of length
    std::string material;       // resource path or name of the material, for the renderer
    bool autoRebuild = true;    // rebuild in LateUpdate when dirty()

    const MeshData& mesh() const { return _mesh; }
    // Increases with every rebuild.
    uint64_t version() const { return _version; }
    // The mesh no longer matches its spline, its settings or the relative pose of the two.
    bool dirty() const;
    // The spline this mesh is built from (the set one, else the one on this object), or null.
    Spline* TargetSpline() const;

    void Rebuild();

    void Start() override;
    void LateUpdate() override;
    void Fields(FieldVisitor& v) override;

private:
    void BuildStrip();
    MeshData _mesh;
    uint64_t _version = 0;
    bool _built = false;
    const Spline* _builtSpline = nullptr;
    uint64_t _builtSplineVersion = 0;
    float _builtWidth = 0.f;
    Vector2 _builtUVScale{0.f};
    Matrix4 _builtMatrix{1.f};
};

}  // namespace engine
