#include "core/utils/RaycastHelper.h"

#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiInput.h"

namespace game {

using namespace engine;

void RaycastHelper::Fields(FieldVisitor& v) { v.Field("resultLayer", resultLayer); }

void RaycastHelper::Awake() { _camera = Camera::main(); }

void RaycastHelper::Update() {
    if (!Input::GetMouseButtonDown(0)) return;
    const Vector3 pointer = Input::mousePosition();
    // Input has its origin at the bottom-left, the UI at the top-left.
    const Vector2 uiPoint{pointer.x, static_cast<float>(Screen::height()) - pointer.y};
    if (UiInput::IsPointerOverUi(uiPoint)) return;
    if (!_camera) _camera = Camera::main();  // the one taken at start-up may have gone with its scene
    Camera* camera = _camera.Get();
    if (!camera) return;
    const CameraRay ray = camera->ScreenPointToRay(pointer);
    RaycastHit hit;
    if (Physics::Raycast(ray.origin, ray.direction, kMaxDistance, resultLayer, hit) && hit.collider) {
        OnClickHit.Raise(*hit.collider);
    }
}

}  // namespace game
