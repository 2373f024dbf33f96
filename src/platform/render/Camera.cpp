/*
 * Turns a camera's pose and lens settings into view and projection matrices, and converts points
 * between world, viewport and screen. Enabled cameras sit in a live list, from which the main one
 * is picked. The screen size is shared by all cameras, so a resize affects every later conversion.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/object/GameObject.h"
#include "platform/render/RenderRegistry.h"

namespace engine {

namespace {
int g_screenWidth = 540;
int g_screenHeight = 960;
}  // namespace

void Camera::Fields(FieldVisitor& v) {
    v.Field("fieldOfView", fieldOfView);
    v.Field("nearClipPlane", nearClipPlane);
    v.Field("farClipPlane", farClipPlane);
    v.Field("clearFlags", clearFlags);
    v.Field("backgroundColor", backgroundColor);
    v.Field("depth", depth);
    v.Field("cullingMask", cullingMask);
}

// Removes again after OnDisable, because a destroyed camera left in the list would be a dangling
// pointer.
Camera::~Camera() { LiveList<Camera>::Remove(this); }
void Camera::OnEnable() { LiveList<Camera>::Add(this); }
void Camera::OnDisable() { LiveList<Camera>::Remove(this); }

// Prefers the first tagged camera, then the first one without a target texture; null if there is
// none.
Camera* Camera::main() {
    const auto& all = LiveList<Camera>::All();
    // A camera drawing into a texture is a preview's, never the player's view.
    for (Camera* c : all) {
        if (c->targetTexture == 0 && c->CompareTag("MainCamera")) return c;
    }
    for (Camera* c : all) {
        if (c->targetTexture == 0) return c;
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return LiveList<Camera>::All(); }

void Camera::SetScreenSize(int width, int height) {
    // A 0 by 0 window becomes 1 by 1, which avoids dividing by zero in aspect() and the screen
    // conversions.
    g_screenWidth = std::max(width, 1);
    g_screenHeight = std::max(height, 1);
}
int Camera::screenWidth() { return g_screenWidth; }
int Camera::screenHeight() { return g_screenHeight; }

float Camera::aspect() const {
    if (targetTexture != 0 && targetWidth > 0 && targetHeight > 0)
        return static_cast<float>(targetWidth) / static_cast<float>(targetHeight);
    return static_cast<float>(g_screenWidth) / static_cast<float>(g_screenHeight);
}

bool Camera::DrawsLayer(int layer) const {
    // Shifting by a negative count or by 32 and more is undefined. A mask of 5 draws layers 0 and
    // 2.
    if (layer < 0 || layer > 31) return false;
    return (static_cast<uint32_t>(cullingMask) >> layer) & 1u;
}

Matrix4 Camera::worldToCameraMatrix() const {
    // The camera's own axes are view space: x right, y up, z forward (scale ignored).
    const Matrix4 pose = glm::translate(Matrix4(1.f), transform().position()) * glm::mat4_cast(transform().rotation());
    // For an unrotated camera at z = -10, the world origin gets view z = 10.
    return glm::inverse(pose);
}

Matrix4 Camera::projectionMatrix() const {
    // Keeps the matrix finite: near 1 with far 0.5 uses 1.001 as the far plane.
    const float nearPlane = std::max(nearClipPlane, 1e-4f);
    const float farPlane = std::max(farClipPlane, nearPlane * 1.001f);
    return glm::perspectiveLH_NO(glm::radians(glm::clamp(fieldOfView, 1.f, 179.f)), aspect(), nearPlane, farPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector4 view = worldToCameraMatrix() * Vector4(world, 1.f);
    const Vector4 clip = projectionMatrix() * view;
    // w is the depth in front of the camera, so it is zero on the camera's own plane. Negative
    // values are kept for points behind it.
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(g_screenWidth), v.y * static_cast<float>(g_screenHeight), v.z};
}

CameraRay Camera::ScreenPointToRay(const Vector3& screen) const {
    // Maps pixels to -1..1: x = 405 on a 540-wide screen gives 0.5.
    const float nx = screen.x / static_cast<float>(g_screenWidth) * 2.f - 1.f;
    const float ny = screen.y / static_cast<float>(g_screenHeight) * 2.f - 1.f;
    const float tanHalf = std::tan(glm::radians(glm::clamp(fieldOfView, 1.f, 179.f)) * 0.5f);
    const Vector3 local(nx * tanHalf * aspect(), ny * tanHalf, 1.f);
    CameraRay ray;
    ray.direction = glm::normalize(transform().rotation() * local);
    ray.origin = transform().position() + ray.direction * (nearClipPlane / glm::length(local));
    return ray;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const float nx = screen.x / static_cast<float>(g_screenWidth) * 2.f - 1.f;
    const float ny = screen.y / static_cast<float>(g_screenHeight) * 2.f - 1.f;
    const float tanHalf = std::tan(glm::radians(glm::clamp(fieldOfView, 1.f, 179.f)) * 0.5f);
    // screen.z is depth along the forward axis, not distance along the ray; zero gives the camera
    // position.
    const Vector3 local(nx * tanHalf * aspect() * screen.z, ny * tanHalf * screen.z, screen.z);
    return transform().position() + transform().rotation() * local;
}

}  // namespace engine
