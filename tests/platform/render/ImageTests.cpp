// The OpenGL renderer drawn offscreen (SDL's offscreen driver over EGL) and compared with a
// stored picture. Set STYLESPRINT_BLESS=1 to store the current picture as the new reference
// after checking it by eye. Skipped only when no GL context can be made at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <stb/stb_image.h>

#include "RenderTestWorld.h"
#include "platform/paint/PaintSurface.h"
#include "platform/render/Light.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlRenderBackend.h"
#include "platform/window/SdlWindowBackend.h"

using namespace engine;
using namespace engine::test;

namespace {

// Renders fixed scenes with the real OpenGL backend into a small square window, reads the pixels
// back and judges them. One test checks a few colours at projected points and then compares the
// picture with a stored PNG; the other checks single pixels of screen quads. The fixture creates
// the window with its GL context before the backend and releases them in reverse. Changing the
// scene, camera or light in DrawBoxes changes the picture, so the reference must then be stored
// again.
constexpr int kSize = 128;
const char* kReference = STYLESPRINT_TEST_ASSETS "/render/reference/Boxes.png";

class GlImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        WindowSettings settings;
        settings.width = settings.height = kSize;
        settings.gles = Gles();
        std::string error;
        window = SdlWindowBackend::Create(settings, error);
        if (!window) GTEST_SKIP() << "no GL context can be made here: " << error;
        gl = std::make_unique<GlRenderBackend>();
        ASSERT_TRUE(gl->Init(window->gles(), error)) << error;
    }
    virtual bool Gles() const { return false; }
    void TearDown() override {
        gl.reset();
        window.reset();
    }
    std::unique_ptr<SdlWindowBackend> window;
    std::unique_ptr<GlRenderBackend> gl;
};

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    // Pixels are packed three bytes each without row padding: at width 128, At(10, 2) starts at
    // byte (2 * 128 + 10) * 3 = 798. The range is not checked.
    const uint8_t* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

Picture DrawBoxes(GlRenderBackend& gl, SdlWindowBackend& window) {
    RenderTestWorld t;
    // These settings are shared by the process, so they are reset to keep another test from
    // altering the picture.
    RenderSettings::Current() = RenderSettings{};
    // The test world's own system draws into its recording backend, so a second one is needed to
    // draw through GL.
    RenderSystem system(gl);
    system.SetViewportSize(window.drawableWidth(), window.drawableHeight());
    t.camera->transform().SetPosition({0.f, 3.f, -8.f});
    t.camera->transform().SetEulerAngles({15.f, 0.f, 0.f});
    GameObject* sun = t.world.CreateGameObject("Sun");
    sun->AddComponent<Light>();
    sun->transform().SetEulerAngles({50.f, -30.f, 0.f});
    t.AddBox({0, 0, 0}, ColorMaterial(Color(0.4f, 0.8f, 0.4f)), "Plane");
    t.AddBox({-2.f, 0.5f, 0.f}, ColorMaterial(Color(0.95f, 0.15f, 0.15f)))->castShadows = true;
    t.AddBox({0.f, 0.5f, 1.f}, ColorMaterial(Color(0.95f, 0.85f, 0.1f)), "Sphere")->castShadows = true;
    t.AddBox({2.f, 0.5f, 0.f}, ColorMaterial(Color(0.15f, 0.3f, 0.95f)))->castShadows = true;
    system.Draw();
    Picture p;
    // Read before Present, since the content of the back buffer is undefined after a swap.
    EXPECT_TRUE(gl.ReadPixels(p.width, p.height, p.rgb));
    window.Present();
    return p;
}

void GlExpectLikeTheBoxesReference(const Picture& p) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* ref = stbi_load(kReference, &w, &h, &channels, 3);
    ASSERT_NE(ref, nullptr) << "no reference picture at " << kReference << " (run with STYLESPRINT_BLESS=1)";
    ASSERT_EQ(w, p.width);
    ASSERT_EQ(h, p.height);
    constexpr int kTolerance = 12;          // per channel, 0..255
    constexpr double kMaxDifferent = 0.01;  // of all pixels
    size_t different = 0;
    for (size_t i = 0; i < static_cast<size_t>(w) * h; ++i) {
        for (int c = 0; c < 3; ++c) {
            if (std::abs(int(ref[i * 3 + c]) - int(p.rgb[i * 3 + c])) > kTolerance) {
                ++different;
                break;
            }
        }
    }
    stbi_image_free(ref);
    EXPECT_LE(static_cast<double>(different) / (w * h), kMaxDifferent) << different << " pixels differ";
}

TEST_F(GlImageTest, BoxesMatchTheReferencePicture) {
    const Picture p = DrawBoxes(*gl, *window);
    ASSERT_EQ(p.width, kSize);
    ASSERT_EQ(p.height, kSize);

    // Independent of the reference: the red box is on the left, the blue one on the right, the
    // sky at the top is blue-ish and brighter than the ground below.
    Camera::SetScreenSize(kSize, kSize);
    auto pixel = [&](Vector3 world) {
        RenderTestWorld probe;
        probe.camera->transform().SetPosition({0.f, 3.f, -8.f});
        probe.camera->transform().SetEulerAngles({15.f, 0.f, 0.f});
        const Vector3 s = probe.camera->WorldToScreenPoint(world);
        return p.At(static_cast<int>(s.x), kSize - 1 - static_cast<int>(s.y));
    };
    const uint8_t* red = pixel({-2.f, 0.6f, -0.5f});
    const uint8_t* blue = pixel({2.f, 0.6f, -0.5f});
    EXPECT_GT(red[0], red[2] + 60) << "red box on the left";
    EXPECT_GT(blue[2], blue[0] + 60) << "blue box on the right";
    const uint8_t* sky = p.At(kSize / 2, 2);
    EXPECT_GT(sky[2], sky[0]);

    if (const char* bless = std::getenv("STYLESPRINT_BLESS"); bless && *bless == '1') {
        std::filesystem::create_directories(std::filesystem::path(kReference).parent_path());
        ASSERT_TRUE(RenderSystem::WritePng(kReference, p.width, p.height, p.rgb));
        GTEST_SKIP() << "reference stored at " << kReference;
    }
    GlExpectLikeTheBoxesReference(p);
}

TEST_F(GlImageTest, ScreenQuadsDrawOverTheWorldWithTheirClip) {
    RenderTestWorld t;
    RenderSystem system(*gl);
    system.SetViewportSize(window->drawableWidth(), window->drawableHeight());
    DrawList2D::Main().Clear();
    DrawList2D::Main().AddRect(0, 0, 64, 64, Color(1, 0, 1, 1));
    // The quad covers 64 to 128 but its clip ends at 96 both ways. So (70, 70) must be green,
    // while (110, 110) lies within the quad and outside the clip.
    DrawList2D::Main().AddRect(64, 64, 64, 64, Color(0, 1, 0, 1), 0, {0, 0}, {1, 1}, ClipRect{64, 64, 32, 32});
    system.Draw();
    Picture p;
    ASSERT_TRUE(gl->ReadPixels(p.width, p.height, p.rgb));
    window->Present();
    const uint8_t* magenta = p.At(10, 10);  // PNG rows from the top, like the draw list
    EXPECT_EQ(magenta[0], 255);
    EXPECT_EQ(magenta[1], 0);
    const uint8_t* inside = p.At(70, 70);
    EXPECT_EQ(inside[1], 255);
    const uint8_t* clipped = p.At(110, 110);
    EXPECT_NE(clipped[1], 255) << "outside the clip rectangle";
}

// A painted texture is sent again only where it changed: the first stamp's texels, then a second
// stamp elsewhere, each show after their frame's publish, and the first survives the second.
TEST_F(GlImageTest, APaintedTextureShowsEachFramesChangedRectangle) {
    RenderTestWorld t;
    RenderSystem system(*gl);
    system.SetViewportSize(window->drawableWidth(), window->drawableHeight());
    TextureData data;
    data.width = data.height = 4;
    data.filterLinear = false;
    data.rgba.assign(4 * 4 * 4, 255);
    const TextureId tex = Textures::Create(std::move(data));
    PaintSurface surface(tex);
    Brush red;
    red.color = Color(1, 0, 0, 1);
    auto draw = [&] {
        DrawList2D::Main().Clear();
        DrawList2D::Main().AddRect(0, 0, kSize, kSize, Color(1, 1, 1, 1), tex);
        system.Draw();
        Picture p;
        EXPECT_TRUE(gl->ReadPixels(p.width, p.height, p.rgb));
        window->Present();
        return p;
    };
    Picture p = draw();  // the whole texture goes up once
    EXPECT_EQ(p.At(10, 10)[1], 255);
    surface.Stamp({0.5f, 0.5f}, red, 0.5f);  // texel (0, 0): the top-left 32 x 32 pixels
    ASSERT_TRUE(surface.Publish());
    p = draw();
    EXPECT_EQ(p.At(10, 10)[0], 255);
    EXPECT_EQ(p.At(10, 10)[1], 0);
    EXPECT_EQ(p.At(100, 100)[1], 255);
    surface.Stamp({3.5f, 3.5f}, red, 0.5f);  // texel (3, 3): the bottom-right corner
    ASSERT_TRUE(surface.Publish());
    EXPECT_EQ(Textures::Get(tex)->changed, (TexelRect{3, 3, 4, 4}));
    p = draw();
    EXPECT_EQ(p.At(100, 100)[1], 0);
    EXPECT_EQ(p.At(10, 10)[1], 0);
    EXPECT_EQ(p.At(70, 10)[1], 255);
    DrawList2D::Main().Clear();
    Textures::Release(tex);
}

// A portrait picture in a wider framebuffer: drawn only inside its area, the rest black.
TEST_F(GlImageTest, ALetterboxedFrameDrawsInsideItsAreaBetweenBlackBars) {
    constexpr int kArea = 72, kBar = (kSize - kArea) / 2;
    RenderTestWorld t;
    RenderSystem system(*gl);
    gl->SetTargetArea(kBar, 0, kSize, kSize);
    system.SetViewportSize(kArea, kSize);
    DrawList2D::Main().Clear();
    DrawList2D::Main().AddRect(0, 0, kArea, kSize, Color(1, 0, 1, 1));
    // A clipped quad keeps to the area too: its clip is in the area's pixels.
    DrawList2D::Main().AddRect(0, 0, kArea, 20, Color(0, 1, 0, 1), 0, {0, 0}, {1, 1}, ClipRect{0, 0, 10, 20});
    system.Draw();
    Picture p;
    ASSERT_TRUE(gl->ReadPixels(p.width, p.height, p.rgb));
    window->Present();
    ASSERT_EQ(p.width, kSize) << "the whole framebuffer, bars included";
    for (int x : {2, kBar - 2, kBar + kArea + 2, kSize - 2}) {
        const uint8_t* bar = p.At(x, 64);
        EXPECT_EQ(bar[0] + bar[1] + bar[2], 0) << "x " << x << " is a bar";
    }
    const uint8_t* inside = p.At(kBar + kArea / 2, 64);
    EXPECT_EQ(inside[0], 255);
    EXPECT_EQ(inside[2], 255);
    const uint8_t* clipped = p.At(kBar + 5, 10);
    EXPECT_EQ(clipped[1], 255) << "the clipped quad, offset into the area";
    const uint8_t* outsideClip = p.At(kBar + 30, 10);
    EXPECT_EQ(outsideClip[1], 0);
    gl->SetTargetArea(0, 0, 0, 0);
}

// A finely tiled ground far away at a grazing angle: filtered, it fades to its average colour;
// sampled without mipmaps it breaks into moire stripes of both colours.
TEST_F(GlImageTest, AFinelyTiledGroundFarAwayShowsNoMoire) {
    RenderTestWorld t;
    RenderSettings::Current() = RenderSettings{};
    RenderSettings::Current().fog = false;
    RenderSystem system(*gl);
    system.SetViewportSize(window->drawableWidth(), window->drawableHeight());
    t.camera->transform().SetPosition({0.f, 1.5f, 0.f});
    t.camera->transform().SetEulerAngles({8.f, 0.f, 0.f});
    auto m = ColorMaterial(Color(1, 1, 1), ShaderKind::Unlit);
    m->texture = "Checker";
    m->textureScale = {400.f, 400.f};
    MeshRenderer* ground = t.AddBox({0.f, 0.f, 100.f}, m, "Plane");
    ground->transform().SetLocalScale({20.f, 1.f, 20.f});
    system.Draw();
    Picture p;
    ASSERT_TRUE(gl->ReadPixels(p.width, p.height, p.rgb));
    window->Present();
    // The band of ground just below the horizon, 40 m and more away.
    Camera::SetScreenSize(kSize, kSize);
    const int horizon = kSize - 1 - static_cast<int>(t.camera->WorldToScreenPoint({0.f, 0.f, 1000.f}).y);
    const int near = kSize - 1 - static_cast<int>(t.camera->WorldToScreenPoint({0.f, 0.f, 40.f}).y);
    ASSERT_GT(near, horizon + 3);
    int lo = 255, hi = 0;
    for (int y = horizon + 1; y < near; ++y) {
        for (int x = 8; x < kSize - 8; ++x) {
            lo = std::min<int>(lo, p.At(x, y)[1]);
            hi = std::max<int>(hi, p.At(x, y)[1]);
        }
    }
    // The checker's two greys are 204 and 255: stripes would span most of that.
    EXPECT_LE(hi - lo, 24) << "from " << lo << " to " << hi << " in rows " << horizon + 1 << ".." << near;
}

// The same renderer on an OpenGL ES 3 context, as the browser's WebGL2 and `--gles` run it.
class GlImageTestGles : public GlImageTest {
protected:
    bool Gles() const override { return true; }
};

TEST_F(GlImageTestGles, TheFrameIsReadBackLikeTheReferenceEvenWithAnEarlierCallsErrorPending) {
    // An error left by someone else's call before the read (on OpenGL ES the developer overlay's
    // toolkit asks for desktop-only state each frame): the screenshot must still be taken.
    glEnable(GL_TEXTURE_2D);
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_INVALID_ENUM)) << "ES has no fixed-function texturing";
    glEnable(GL_TEXTURE_2D);
    const Picture p = DrawBoxes(*gl, *window);
    ASSERT_EQ(p.width, kSize);
    ASSERT_EQ(p.height, kSize);
    GlExpectLikeTheBoxesReference(p);
}

}  // namespace
