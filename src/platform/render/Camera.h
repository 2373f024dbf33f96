// Camera: a perspective view from its transform, looking along +Z with +Y up and X to the right
// (left-handed, like the editor the content was made in). Cameras draw in order of `depth`; the
// first clears to the sky (or its background colour), later ones draw over it. Screen points
// are pixels with the origin at the bottom-left, y up; z is the distance along the view.
#pragma once

#include "platform/object/Component.h"
#include "platform/render/Texture.h"

namespace engine {

struct CameraRay {
    Vector3 origin{0.f};
    Vector3 direction{0.f, 0.f, 1.f};  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

enum class CameraClear { Sky, SolidColor, DepthOnly };

template <>
struct EnumNames<CameraClear> {
    static constexpr std::pair<CameraClear, const char*> values[] = {
        {CameraClear::Sky, "Sky"}, {CameraClear::SolidColor, "SolidColor"}, {CameraClear::DepthOnly, "DepthOnly"}};
};

class Camera final : public Component {
public:
    float fieldOfView = 60.f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    CameraClear clearFlags = CameraClear::Sky;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.f};
    float depth = 0.f;         // lower draws first
    int32_t cullingMask = -1;  // bit n: draw objects on layer n
    // Set: the camera draws into this texture of targetWidth x targetHeight pixels (a 3D preview
    // shown by the UI) instead of the screen, cleared to its background colour, without sky,
    // fog or ground shadows. Its aspect is the target's.
    TextureId targetTexture = 0;
    int targetWidth = 0;
    int targetHeight = 0;

    // The first enabled screen camera tagged "MainCamera", else the first enabled screen camera;
    // null if none (cameras drawing into a texture never count).
    static Camera* main();
    // Every enabled camera, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    // The size of the screen the cameras draw to, in pixels; set by the render system each frame.
    static void SetScreenSize(int width, int height);
    static int screenWidth();
    static int screenHeight();
    int pixelWidth() const { return screenWidth(); }
    int pixelHeight() const { return screenHeight(); }
    float aspect() const;

    bool DrawsLayer(int layer) const;

    Matrix4 worldToCameraMatrix() const;
    Matrix4 projectionMatrix() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // x, y in [0, 1] across the screen (bottom-left origin); z the distance along the view.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    // A screen point (pixels, z = distance from the camera) back into the world.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // From the camera through a screen point (z is ignored).
    CameraRay ScreenPointToRay(const Vector3& screen) const;

    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
