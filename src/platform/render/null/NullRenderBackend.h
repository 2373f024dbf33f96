// NullRenderBackend: the headless renderer. Implements: every IRenderBackend call (render targets
// included) as a DrawRecord
// (pass, mesh, material, texture, instances, triangles) plus counts; the last frame's records
// stay readable until the next frame begins, for tests and benchmarks. Draws nothing.
#pragma once

#include <vector>

#include "platform/render/RenderBackend.h"

namespace engine {

class NullRenderBackend final : public IRenderBackend {
public:
    const char* name() const override { return "null"; }
    bool ReadsVertices() const override { return false; }
    void BeginFrame(int width, int height) override;
    void BeginView(const ViewParams& view) override;
    void DrawMesh(const Mesh& mesh, size_t subMesh, const Material& material, std::span<const MeshInstance> instances,
                  DrawPass pass) override;
    void DrawShadows(std::span<const MeshInstance> discs) override;
    void DrawQuads(const Material& material, TextureId texture, std::span<const QuadVertex> vertices) override;
    void DrawScreenQuads(TextureId texture, const ClipRect& clip, std::span<const QuadVertex> vertices) override;
    void EndFrame() override {}
    bool ReadPixels(int&, int&, std::vector<uint8_t>&) override { return false; }
    // Takes every target and counts it; the views in it are recorded like the screen's.
    bool BeginTarget(TextureId texture, int width, int height, const Color& clear) override;
    void EndTarget() override { _inTarget = 0; }

    const std::vector<DrawRecord>& records() const { return _records; }
    // Draw calls of one pass in the last frame.
    uint32_t CountPass(DrawPass pass) const;
    uint32_t views() const { return _views; }
    const ViewParams& lastView() const { return _lastView; }
    // Instances drawn in the last frame, per pass.
    uint32_t InstancesInPass(DrawPass pass) const;
    // Render targets begun in the last frame, and the one being drawn into now (0: the screen).
    uint32_t targets() const { return _targets; }
    TextureId inTarget() const { return _inTarget; }

private:
    void Record(const DrawRecord& record);

    std::vector<DrawRecord> _records;
    ViewParams _lastView;
    uint32_t _views = 0;
    uint32_t _targets = 0;
    TextureId _inTarget = 0;
};

}  // namespace engine
