#include "runner/MakeupFaceView.h"

#include <string_view>

#include "platform/camera/VirtualCamera.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/tween/Tweens.h"
#include "runner/CameraController.h"

namespace game {

using namespace engine;

namespace {

Transform* FaceViewFindBone(Transform& root, std::string_view name) {
    if (root.gameObject().name() == name) return &root;
    for (size_t i = 0; i < root.childCount(); ++i) {
        if (Transform* found = FaceViewFindBone(*root.GetChild(i), name)) return found;
    }
    return nullptr;
}

}  // namespace

void MakeupFaceView::Attach(Transform* body, Transform* model) {
    _body = body;
    _head = model ? FaceViewFindBone(*model, "Head") : nullptr;
}

void MakeupFaceView::Show() {
    _back.Kill();
    CameraController* cameras = CameraController::Instance();
    if (!cameras) return;
    VirtualCamera* camera = cameras->CameraOf(CameraType::Makeup);
    Transform* body = _body.Get();
    const Transform* head = _head.Get();
    // The camera's aim runs from its offset to its look-at offset; it must point backwards, at her.
    const Vector3 aim = camera ? camera->lookAtOffset - camera->followOffset : Vector3(0.f);
    if (!camera || !body || !head || aim.z > -1e-3f) {
        Follow();
        return;
    }
    if (!_point) {
        GameObject* go = World::Current().CreateGameObject("Makeup Face View", body);
        _point = &go->transform();
    }
    // In her frame: the camera FaceDistance in front of the head on the aim's line through it.
    const Quaternion frame = body->rotation();
    const Vector3 headInFrame = glm::conjugate(frame) * (head->position() - body->position());
    const Vector3 cameraAt = headInFrame - aim * (FaceDistance / -aim.z);
    _point->SetPosition(body->position() + frame * (cameraAt - camera->followOffset));
    _point->SetRotation(frame);
    _showing = true;
    // Rigid while it shows her: she sets off towards the camera, and a lagging one would let her
    // run into it. The mirror's own damping comes back with the follow camera.
    _camera = camera;
    _positionDamping = camera->positionDamping;
    _rotationDamping = camera->rotationDamping;
    camera->positionDamping = Vector3(0.f);
    camera->rotationDamping = 0.f;
    cameras->ChangeCameraTo(CameraType::Makeup, _point.Get());
    // A cut: turning round from the mirror to her would sweep the view over the fields.
    camera->SnapNextUpdate();
}

void MakeupFaceView::RunOn() {
    if (!_showing) return;
    _back.Kill();
    _back = Tweens::DelayedCall(
        RunOnSeconds, [this] { Follow(); }, true);
}

void MakeupFaceView::Follow() {
    if (VirtualCamera* camera = _camera.Get(); camera && _showing) {
        camera->positionDamping = _positionDamping;
        camera->rotationDamping = _rotationDamping;
    }
    _showing = false;
    if (CameraController* cameras = CameraController::Instance()) cameras->ChangeCameraTo(CameraType::Follow);
}

void MakeupFaceView::Kill() { _back.Kill(); }

}  // namespace game
