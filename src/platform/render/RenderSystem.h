// RenderSystem: the frame system that draws the world. Each frame it steps the particle systems
// (AfterUpdate) and then (Draw), for every enabled camera in depth order, collects the live
// renderers the camera sees (layer mask, bounding sphere in the view), batches opaque meshes by
// material + mesh into instanced draws, lays blob shadows, draws transparent things back to
// front, and finally the UI's DrawList2D over everything (then clears that list).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/RenderBackend.h"
#include "platform/runtime/FrameLoop.h"

namespace engine {

class Camera;

class RenderSystem final : public IFrameSystem {
public:
    explicit RenderSystem(IRenderBackend& backend);
    ~RenderSystem() override;

    // Where the frame size comes from (the window's drawable size); fixed 540 x 960 otherwise.
    void SetViewportSource(std::function<void(int& width, int& height)> source) { _viewport = std::move(source); }
    void SetViewportSize(int width, int height);
    // Drawn over the finished frame (after the UI, before a screenshot is taken): a developer
    // overlay. Empty for none.
    void SetOverlay(std::function<void()> overlay) { _overlay = std::move(overlay); }

    void AfterUpdate() override;
    void Draw() override;

    // Writes the frame drawn by the `drawNumber`-th Draw (1 = the first) to a PNG file.
    void RequestScreenshot(std::string file, int64_t drawNumber);
    bool screenshotWritten() const { return _screenshotWritten; }

    IRenderBackend& backend() { return _backend; }
    int64_t drawCount() const { return _drawCount; }

    // RGB rows from the top to a PNG; false (logged) on failure.
    static bool WritePng(const std::string& file, int width, int height, const std::vector<uint8_t>& rgb);

private:
    struct OpaqueItem;
    struct OpaqueBatch;
    struct TransparentItem;
    void DrawView(Camera& camera, int viewIndex, int width, int height);
    void DrawScreen();
    void FlushQuads(const class Material* material, TextureId texture);

    IRenderBackend& _backend;
    std::function<void(int&, int&)> _viewport;
    std::function<void()> _overlay;
    int _width = 540, _height = 960;
    int64_t _drawCount = 0;
    std::string _screenshotFile;
    int64_t _screenshotAt = -1;
    bool _screenshotWritten = false;

    // Scratch lists kept between frames so that drawing allocates nothing once warmed up.
    std::vector<OpaqueItem> _opaque;
    std::vector<OpaqueBatch> _opaqueBatches;
    std::vector<TransparentItem> _transparent;
    std::vector<MeshInstance> _instances;
    std::vector<MeshInstance> _shadows;
    std::vector<QuadVertex> _quads;
    std::vector<Camera*> _cameras;
};

}  // namespace engine
