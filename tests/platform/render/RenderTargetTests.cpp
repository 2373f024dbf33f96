// Cameras that draw into a texture (the UI's 3D previews): they draw before the screen's cameras,
// into their own target, never count as the main camera, and under GL the picture in the texture
// stands upright where the UI shows it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "RenderTestWorld.h"
#include "platform/render/gl/GlRenderBackend.h"
#include "platform/window/SdlWindowBackend.h"

using namespace engine;
using namespace engine::test;

namespace {

// Checks cameras that draw into a texture, first by counting what the null backend records, then
// by reading back pixels drawn with GL. Layer 5 keeps the two views apart: the preview camera's
// mask holds only that bit, and the tests remove it from the screen camera's mask. Previewed boxes
// must therefore be put on this layer, and they stand around y = -100, in front of the preview
// camera.
constexpr int kPreviewLayer = 5;

// A camera drawing only the preview layer into a new texture.
Camera* MakePreviewCamera(RenderTestWorld& t, TextureId& texture, int size) {
    TextureData data;
    data.name = "preview";
    data.width = data.height = size;
    // The id goes back through the reference, and the caller has to release it; both tests do so
    // at their end.
    texture = Textures::Create(std::move(data));
    Camera* camera = t.world.CreateGameObject("PreviewCamera")->AddComponent<Camera>();
    camera->targetTexture = texture;
    camera->targetWidth = camera->targetHeight = size;
    camera->clearFlags = CameraClear::SolidColor;
    // Zero alpha leaves the uncovered part of the texture see-through, which the GL test relies
    // on.
    camera->backgroundColor = Color(0.f, 0.f, 0.f, 0.f);
    camera->cullingMask = 1 << kPreviewLayer;
    camera->transform().SetPosition({0.f, -100.f, -4.f});
    return camera;
}

TEST(RenderTargetTest, APreviewCameraDrawsItsLayerIntoItsTargetAndIsNeverTheMainCamera) {
    RenderTestWorld t;
    // Without this the screen camera could draw the preview's box too, and the count of two opaque
    // draws would no longer show that each box has one camera.
    t.camera->cullingMask = ~(1 << kPreviewLayer);
    TextureId texture = 0;
    Camera* preview = MakePreviewCamera(t, texture, 64);
    t.AddBox({0.f, 0.5f, 0.f}, ColorMaterial(Color(1.f, 0.f, 0.f)));
    t.AddBox({0.f, -100.f, 0.f}, ColorMaterial(Color(0.f, 1.f, 0.f)))->gameObject().SetLayer(kPreviewLayer);
    t.system.Draw();
    EXPECT_EQ(t.backend.targets(), 1u);
    EXPECT_EQ(t.backend.views(), 2u);
    EXPECT_EQ(t.backend.CountPass(DrawPass::Opaque), 2u) << "each box drawn once, by its own camera";
    EXPECT_FLOAT_EQ(preview->aspect(), 1.f);
    EXPECT_EQ(Camera::main(), t.camera);
    t.camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr) << "a preview camera does not stand in for the player's view";
    Textures::Release(texture);
}

TEST(RenderTargetTest, UnderGlThePreviewTextureStandsUprightOnTheScreen) {
    // The final 0 keeps a value already set in the environment. Both variables must be in place
    // before the window is created.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    WindowSettings settings;
    settings.width = settings.height = 128;
    std::string error;
    auto window = SdlWindowBackend::Create(settings, error);
    if (!window) GTEST_SKIP() << "no GL context can be made here: " << error;
    GlRenderBackend gl;
    ASSERT_TRUE(gl.Init(false, error)) << error;
    {
        // The inner scope destroys the world and the render system while gl and the window still
        // exist.
        RenderTestWorld t;
        // The world's own system is tied to the null backend, so a second one is needed to draw
        // through GL.
        RenderSystem system(gl);
        system.SetViewportSize(window->drawableWidth(), window->drawableHeight());
        t.camera->cullingMask = ~(1 << kPreviewLayer);
        t.camera->clearFlags = CameraClear::SolidColor;
        t.camera->backgroundColor = Color(0.f, 0.f, 1.f, 1.f);
        TextureId texture = 0;
        MakePreviewCamera(t, texture, 64);
        // A red box in the upper part of the preview's view, nothing below it.
        t.AddBox({0.f, -99.f, 0.f}, ColorMaterial(Color(1.f, 0.f, 0.f), ShaderKind::Unlit))
            ->gameObject()
            .SetLayer(kPreviewLayer);
        // The main list is shared, so it is emptied first; the preview is then drawn over the
        // whole 128 by 128 frame.
        DrawList2D::Main().Clear();
        DrawList2D::Main().AddRect(0, 0, 128, 128, Color(1, 1, 1, 1), texture);
        system.Draw();
        std::vector<uint8_t> rgb;
        int w = 0, h = 0;
        // Read before Present, because the back buffer's contents are undefined after a swap.
        ASSERT_TRUE(gl.ReadPixels(w, h, rgb));
        window->Present();
        auto at = [&](int x, int y) { return &rgb[(static_cast<size_t>(y) * w + x) * 3]; };
        // Row 30 falls on the red box and row 110 on the empty part below it. An upside-down
        // texture would swap the two, so these samples tell the orientation.
        const uint8_t* top = at(64, 30);
        const uint8_t* bottom = at(64, 110);
        EXPECT_GT(top[0], 200) << "the box shows in the upper half";
        EXPECT_LT(top[2], 60);
        EXPECT_GT(bottom[2], 200) << "the clear is see-through: the blue frame shows below";
        EXPECT_LT(bottom[0], 60);
        Textures::Release(texture);
    }
}

}  // namespace
