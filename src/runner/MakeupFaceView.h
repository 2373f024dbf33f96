// MakeupFaceView: the camera moment after the makeup. When the mirror is done, the makeup camera
// turns from the mirror to the heroine herself and shows her new face from the front while she
// gets up and sets off; a moment after she runs on, the follow camera takes over again. Without a
// head to look at (or a makeup camera) the follow camera takes over at once.
//
// The makeup camera keeps its own offsets (they frame the mirror's face); the view point it is
// attached to is placed so that, with those offsets, the camera stands FaceDistance in front of
// her head and aims through it. The point rides on her steered body, so the camera stays with her
// as she starts to run.
#pragma once

#include "platform/object/Ref.h"
#include "platform/tween/TweenHandle.h"

#include "platform/math/Math.h"

namespace engine {
class Transform;
class VirtualCamera;
}  // namespace engine

namespace game {

class MakeupFaceView {
public:
    static constexpr float FaceDistance = 1.1f;  // how far in front of her head the camera stands
    static constexpr float RunOnSeconds = 0.8f;  // how long it still shows her once she runs on

    // `body`: the transform the view point rides on; `model`: where her "Head" bone is looked up.
    void Attach(engine::Transform* body, engine::Transform* model);
    // The makeup is done: the camera turns to her face.
    void Show();
    // She runs on: the follow camera takes over RunOnSeconds later.
    void RunOn();
    void Kill();
    // The point the camera is attached to while it shows her (null before the first Show).
    engine::Transform* viewPoint() const { return _point.Get(); }
    bool Showing() const { return _showing; }

private:
    void Follow();

    engine::Ref<engine::Transform> _body;
    engine::Ref<engine::Transform> _head;
    engine::Ref<engine::Transform> _point;
    engine::TweenHandle _back;
    bool _showing = false;
    engine::Ref<engine::VirtualCamera> _camera;  // the makeup camera, while it shows her
    engine::Vector3 _positionDamping{0.f};       // its own damping, given back after
    float _rotationDamping = 0.f;
};

}  // namespace game
