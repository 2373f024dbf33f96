// IRenderBackend: what the render system asks of a graphics backend, frame by frame. The system
// does the choosing, sorting and batching; a backend only turns each call into one draw (GL) or
// one record (null), so draw-call counts are the same on both. Types here are plain data.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/Texture.h"

namespace engine {

class Mesh;
class Material;

// Per-instance data of an instanced mesh draw.
struct MeshInstance {
    Matrix4 model{1.f};
    Color color;  // multiplies the material colour
};

// A vertex of camera-facing or flat quads (sprites, particles, text) in world space, or of
// screen quads in pixels (z unused). Four per quad, in the order of UiQuad corners.
struct QuadVertex {
    Vector3 position{0.f};
    Vector2 uv{0.f};
    Color color;
};

// Everything a view needs that is the same for all its draws.
struct ViewParams {
    int width = 1, height = 1;  // pixels
    Matrix4 view{1.f};
    Matrix4 projection{1.f};
    Vector3 cameraPosition{0.f};
    bool clearColor = true;  // false: keep the picture of the previous view, clear depth only
    bool drawSky = true;     // the gradient below; else fill with clearWith
    Color clearWith{0.f, 0.f, 0.f, 1.f};
    Color skyTop{0.3f, 0.55f, 0.95f, 1.f};
    Color skyHorizon{0.85f, 0.92f, 1.f, 1.f};
    Vector3 sunDirection{0.f, -1.f, 0.f};  // where the light travels
    Color sunColor{1.f, 1.f, 1.f, 1.f};
    float sunIntensity = 1.f;
    Color ambient{0.4f, 0.4f, 0.45f, 1.f};
    bool fog = true;
    Color fogColor{0.85f, 0.92f, 1.f, 1.f};
    float fogStart = 30.f, fogEnd = 120.f;
    float shadeLevel = 0.3f;  // the sun's share on the shaded side of toon-lit surfaces
    Color rimColor{1.f, 0.97f, 0.92f, 1.f};
    float rimStrength = 0.35f;
    static constexpr double kTimePeriod = 200.0;
    float time = 0.f;  // seconds, wrapped at kTimePeriod, for surfaces that move on their own (water)
};

enum class DrawPass { Sky, Opaque, Shadow, Transparent, Screen };

// One draw call as the null backend records it.
struct DrawRecord {
    DrawPass pass = DrawPass::Opaque;
    uint64_t meshId = 0;  // 0 for quads
    const Material* material = nullptr;
    TextureId texture = 0;
    uint32_t instances = 1;
    uint32_t triangles = 0;
};

struct RenderStats {
    uint32_t drawCalls = 0;
    uint64_t triangles = 0;
    uint32_t instances = 0;
};

class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;

    virtual const char* name() const = 0;
    // False for a back-end that never looks at vertex data (headless): skinned meshes are then
    // handed over unskinned, with their renderer's matrix.
    virtual bool ReadsVertices() const { return true; }
    // Starts a frame of `width` x `height` pixels; resets the stats.
    virtual void BeginFrame(int width, int height) = 0;
    // Starts a view: clears as asked and draws the sky (one draw call when drawSky).
    virtual void BeginView(const ViewParams& view) = 0;
    // One instanced draw of `subMesh` of `mesh`.
    virtual void DrawMesh(const Mesh& mesh, size_t subMesh, const Material& material,
                          std::span<const MeshInstance> instances, DrawPass pass) = 0;
    // One draw of soft dark discs on the ground: each instance maps the unit quad of XZ
    // [-1, 1]^2 into the world; its colour's alpha is the darkness.
    virtual void DrawShadows(std::span<const MeshInstance> discs) = 0;
    // One draw of world-space quads with `material` and `texture` (overrides the material's).
    virtual void DrawQuads(const Material& material, TextureId texture, std::span<const QuadVertex> vertices) = 0;
    // One draw of screen quads in pixels (origin top-left), textured, clipped to `clip`.
    virtual void DrawScreenQuads(TextureId texture, const ClipRect& clip, std::span<const QuadVertex> vertices) = 0;
    virtual void EndFrame() = 0;

    // Render targets: the views begun until EndTarget draw into `texture` (made or resized to
    // `width` x `height` on first use, then drawn by its id like any texture), cleared to `clear`
    // (alpha included, so the UI shows what lies behind the model). False when the backend has
    // no render targets (then nothing is drawn and EndTarget must not be called).
    virtual bool BeginTarget(TextureId texture, int width, int height, const Color& clear) {
        (void)texture;
        (void)width;
        (void)height;
        (void)clear;
        return false;
    }
    virtual void EndTarget() {}

    // The finished frame as RGB rows from the top; false when the backend draws nothing.
    virtual bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgb) = 0;

    const RenderStats& stats() const { return _stats; }

protected:
    RenderStats _stats;
};

}  // namespace engine
