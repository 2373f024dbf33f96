/*
 * Both conversions pass through viewport coordinates, fractions of the view, so source and
 * destination may differ in pixel size.
 */
#include "ui/components/TransformPositionExtensions.h"

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace game {

using namespace engine;

Vector3 TransformPositionExtensions::WorldToUiPosition(const Camera& camera, const Canvas& canvas,
                                                       const Vector3& position) {
    const Vector3 v = camera.WorldToViewportPoint(position);
    const Vector2 size = canvas.rect().size();
    // On an 800 by 600 canvas the viewport point (0.75, 0.5) gives (200, 0); the view's centre
    // gives zero.
    return {v.x * size.x - size.x * 0.5f, v.y * size.y - size.y * 0.5f, 0.f};
}

Vector3 TransformPositionExtensions::UiToWorldPosition(const Camera& uiCamera, const Camera& gameCamera,
                                                       const Vector3& position) {
    const Vector3 v = uiCamera.WorldToViewportPoint(position);
    // Scaled by the game camera's pixels because that camera converts the point back; z passes
    // through unscaled as the depth.
    const Vector3 screen{v.x * static_cast<float>(gameCamera.pixelWidth()),
                         v.y * static_cast<float>(gameCamera.pixelHeight()), v.z};
    return gameCamera.ScreenToWorldPoint(screen);
}

}  // namespace game
