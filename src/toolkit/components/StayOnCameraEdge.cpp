/*
 * Turns a viewport fraction into pixels and then into a world point, and moves the object there.
 * This happens once, in Awake, so later camera or screen size changes are not followed.
 */
#include "toolkit/components/StayOnCameraEdge.h"

#include "platform/assets/Reflection.h"
#include "platform/object/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Screen.h"

namespace game {

void StayOnCameraEdge::Fields(engine::FieldVisitor& v) { v.Field("screenEdgePosition", screenEdgePosition); }

void StayOnCameraEdge::Awake() {
    _mainCamera = engine::Camera::main();
    // Without a main camera the object stays where it was.
    if (!_mainCamera) return;
    engine::Transform& t = transform();
    // On a 1080 by 1920 screen the default {0.5, 0} gives pixel (540, 0).
    const engine::Vector3 screen{screenEdgePosition.x * static_cast<float>(engine::Screen::width()),
                                 screenEdgePosition.y * static_cast<float>(engine::Screen::height()),
                                 t.localPosition().z};
    const engine::Vector3 world = _mainCamera->ScreenToWorldPoint(screen);
    const engine::Vector3 at = t.position();
    t.SetPosition({world.x, world.y, at.z});
}

}  // namespace game
