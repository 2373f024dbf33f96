// Conversions between world positions and UI positions: a world point to an anchored position
// relative to a canvas's centre, and a point seen by the UI camera to the game camera's world.
#pragma once

#include "platform/math/Math.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace game {

struct TransformPositionExtensions {
    // v = the camera's viewport point of `position`; with the canvas size (w, h):
    // (v.x w - w / 2, v.y h - h / 2, 0).
    static engine::Vector3 WorldToUiPosition(const engine::Camera& camera, const engine::Canvas& canvas,
                                             const engine::Vector3& position);
    // The game camera's world point for the viewport point `position` has in the UI camera
    // (at the same distance along the view).
    static engine::Vector3 UiToWorldPosition(const engine::Camera& uiCamera, const engine::Camera& gameCamera,
                                             const engine::Vector3& position);
};

}  // namespace game
