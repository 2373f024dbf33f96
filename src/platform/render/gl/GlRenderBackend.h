// GlRenderBackend: the OpenGL renderer. Implements: OpenGL 3.3 core or OpenGL ES 3.0 (the shaders
// differ only in their version line), VAOs per mesh with buffers re-uploaded when the mesh
// version moves, instanced mesh draws (per-instance matrix and tint through
// glVertexAttribDivisor), toon lighting with a rim light, a water surface, ambient and
// per-vertex distance fog, a sky gradient,
// soft blob shadows, alpha-blended world quads (sprites, text, particles, ring fills), screen
// quads with scissor clips, texture upload by version (only the changed rectangle when the texture
// names one), and reading the back buffer as RGB.
// Needs a current GL context (SdlWindowBackend or WebBackend makes one) before Init.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/RenderBackend.h"
#include "platform/render/gl/GlRenderTargets.h"

namespace engine {

class GlRenderBackend final : public IRenderBackend {
public:
    GlRenderBackend();
    ~GlRenderBackend() override;

    // Compiles the shaders for the current context. False, with the reason, when it cannot.
    bool Init(bool gles, std::string& error);

    const char* name() const override { return "gl"; }
    // Where the frame goes in a framebuffer of `framebufferWidth` x `framebufferHeight` pixels:
    // the `width` x `height` of BeginFrame at (x, y) from the bottom-left. The rest is cleared to
    // black (the bars around a portrait game in a wide window). Unset: the frame fills it all.
    void SetTargetArea(int x, int y, int framebufferWidth, int framebufferHeight);
    void BeginFrame(int width, int height) override;
    void BeginView(const ViewParams& view) override;
    void DrawMesh(const Mesh& mesh, size_t subMesh, const Material& material, std::span<const MeshInstance> instances,
                  DrawPass pass) override;
    void DrawShadows(std::span<const MeshInstance> discs) override;
    void DrawQuads(const Material& material, TextureId texture, std::span<const QuadVertex> vertices) override;
    void DrawScreenQuads(TextureId texture, const ClipRect& clip, std::span<const QuadVertex> vertices) override;
    void EndFrame() override;
    bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgb) override;
    bool BeginTarget(TextureId texture, int width, int height, const Color& clear) override;
    void EndTarget() override;

private:
    struct GpuMesh {
        uint32_t vao = 0;
        uint32_t buffers[5] = {};  // positions, normals, uvs, colours, indices
        uint32_t version = 0;
        bool hasUvs = false, hasColors = false;
        int64_t lastUsed = 0;
    };
    struct GpuTexture {
        uint32_t name = 0;
        uint32_t version = 0;
        int width = 0, height = 0;
        int64_t lastUsed = 0;
    };
    struct Program {
        uint32_t id = 0;
        int viewProj = -1, color = -1, tex = -1, sunDir = -1, sunColor = -1, ambient = -1, camPos = -1, fog = -1,
            fogColor = -1, texScale = -1, texOffset = -1, arc = -1, ring = -1, emptyColor = -1, screen = -1,
            invViewProj = -1, skyTop = -1, skyHorizon = -1, rim = -1, time = -1;
    };

    // The mesh shader's variants, one program each: unlit or toon, with or without a texture, and
    // water.
    enum class MeshVariant { Unlit, UnlitTextured, Toon, ToonTextured, Water };
    static constexpr int kMeshVariants = 5;
    // The world quads' shader by mode: textured, soft dot (an untextured particle), ring fill.
    static constexpr int kQuadModes = 3;

    bool Build(Program& p, const char* vs, const char* fs, std::string& error, const char* defines = "");
    void SetViewUniforms(const Program& p);
    GpuMesh& Upload(const Mesh& mesh);
    uint32_t TextureFor(TextureId id);
    void UploadInstances(std::span<const MeshInstance> instances);
    void BindInstanceAttributes();
    void EnsureQuadIndices(size_t quads);
    void CollectUnused();
    // Draws the view's sky where the opaque pass left the far plane.
    void DrawPendingSky();

    std::string _header;
    Program _meshPrograms[kMeshVariants];
    Program _quadPrograms[kQuadModes];
    Program _shadow, _screen, _sky;
    bool _skyPending = false;
    void* _inFlight = nullptr;  // the last frame's end (a GL sync), waited for before the next one draws
    uint32_t _instanceBuffer = 0;
    uint32_t _quadVao = 0, _quadBuffer = 0, _quadIndices = 0;
    size_t _quadIndexCapacity = 0;  // quads
    uint32_t _shadowVao = 0, _shadowBuffer = 0;
    uint32_t _skyVao = 0;
    uint32_t _white = 0;
    std::unordered_map<uint64_t, GpuMesh> _meshes;
    std::unordered_map<TextureId, GpuTexture> _textures;
    ViewParams _view;
    Matrix4 _viewProj{1.f};
    // The frame's area in the framebuffer's pixels; a letterboxed frame scissors everything to it.
    void ScissorToArea(float x0, float y0, float x1, float y1);
    bool Letterboxed() const;

    // Anisotropic filtering of tiled textures: the driver's limit (0: none) and how much we ask.
    static constexpr float kAnisotropy = 8.f;
    float _maxAnisotropy = 0.f;
    bool _softwareRasterizer = false;  // Mesa's llvmpipe or softpipe: every texel read costs
    int _width = 1, _height = 1;
    int _areaX = 0, _areaY = 0;
    int _framebufferWidth = 0, _framebufferHeight = 0;  // 0: the frame's own size
    int64_t _frame = 0;
    bool _ready = false;
    // Render targets (GlRenderTargets.cpp); a view drawn into one is flipped upright.
    GlRenderTargets _targets;
    bool _intoTarget = false;
};

}  // namespace engine
