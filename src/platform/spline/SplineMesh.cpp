// SplineMesh: builds the road strip from the spline's baked samples.
#include "platform/spline/SplineMesh.h"

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

#include <spdlog/spdlog.h>

#include "platform/object/GameObject.h"

namespace engine {

// Turns the spline's world-space samples into a two-sided strip of vertices in this object's local
// space and hands it to a MeshRenderer on the same object. Start and LateUpdate ask dirty(), which
// compares the current spline, settings and matrix with the _built values that BuildStrip stored
// last time. Any new input to the geometry therefore needs both a stored copy and a comparison, or
// edits to it go unnoticed. An explicitly set spline wins over one on the object.
Spline* SplineMesh::TargetSpline() const {
    if (Spline* s = spline.Get()) return s;
    return GetComponent<Spline>();
}

bool SplineMesh::dirty() const {
    const Spline* s = TargetSpline();
    if (!_built || s != _builtSpline || width != _builtWidth || uvScale != _builtUVScale) return true;
    // The own matrix counts because the vertices are stored relative to it: moving this object
    // alone changes their local positions.
    if (s && (s->version() != _builtSplineVersion || transform().localToWorldMatrix() != _builtMatrix)) return true;
    return false;
}

void SplineMesh::Rebuild() {
    BuildStrip();
    // A MeshRenderer beside the strip draws it; the strip stays plain data for everything else.
    if (auto* renderer = GetComponent<MeshRenderer>(); renderer && !_mesh.indices.empty()) {
        renderer->SetMesh(Mesh::Create(name() + " strip", _mesh.positions, _mesh.indices, _mesh.normals, _mesh.uvs));
    }
}

void SplineMesh::BuildStrip() {
    Spline* s = TargetSpline();
    _mesh.Clear();
    // The inputs are recorded before the null check, so a missing spline leaves the mesh clean and
    // the warning is not repeated each frame.
    _built = true;
    _builtSpline = s;
    _builtWidth = width;
    _builtUVScale = uvScale;
    _builtMatrix = transform().localToWorldMatrix();
    ++_version;
    if (!s) {
        spdlog::warn("SplineMesh '{}': no spline to build from (none set and none on the object); the mesh is empty",
                     name());
        _builtSplineVersion = 0;
        return;
    }

    const std::vector<SplineSample>& samples = s->samples();
    // Read after samples(), so the stored number belongs to the bake these vertices come from.
    _builtSplineVersion = s->version();
    const float length = s->CalculateLength();
    const Transform& t = transform();
    _mesh.positions.reserve(samples.size() * 2);
    _mesh.normals.reserve(samples.size() * 2);
    _mesh.uvs.reserve(samples.size() * 2);
    for (const SplineSample& sample : samples) {
        const float half = 0.5f * width * sample.size;
        const Vector3 normal = glm::normalize(t.InverseTransformDirection(sample.up));
        // Percent 0.5 on a length of 40 with uvScale.y 0.25 gives v = 5, so texture density stays
        // the same however long the road is.
        const float v = static_cast<float>(sample.percent) * length * uvScale.y;
        _mesh.positions.push_back(t.InverseTransformPoint(sample.position - sample.right * half));
        _mesh.positions.push_back(t.InverseTransformPoint(sample.position + sample.right * half));
        _mesh.normals.push_back(normal);
        _mesh.normals.push_back(normal);
        _mesh.uvs.emplace_back(0.f, v);
        _mesh.uvs.emplace_back(uvScale.x, v);
    }
    // One sample makes no quad, and with none the unsigned size() - 1 below would wrap around.
    if (samples.size() < 2) return;
    _mesh.indices.reserve((samples.size() - 1) * 6);
    for (uint32_t k = 0; k + 1 < samples.size(); ++k) {
        const uint32_t left = 2 * k, right = 2 * k + 1, nextLeft = 2 * k + 2, nextRight = 2 * k + 3;
        // For k = 0 this gives triangles 0, 2, 1 and 1, 2, 3. Both wind the same way, with the
        // cross product of their edges pointing along the sample's up.
        _mesh.indices.insert(_mesh.indices.end(), {left, nextLeft, right, right, nextLeft, nextRight});
    }
}

void SplineMesh::Start() {
    if (autoRebuild && dirty()) Rebuild();
}

void SplineMesh::LateUpdate() {
    if (autoRebuild && dirty()) Rebuild();
}

void SplineMesh::Fields(FieldVisitor& v) {
    v.Field("spline", spline);
    v.Field("width", width);
    v.Field("uvScale", uvScale);
    v.Field("material", material);
    v.Field("autoRebuild", autoRebuild);
}

}  // namespace engine
