// CameraController: the runner scene's fixed set of virtual cameras (follow, final, makeup,
// winner, home item focus), of which it enables the ones of the type asked for; and
// CameraLockX, the camera extension that keeps a camera on its target's line sideways.
#pragma once

#include <vector>

#include "core/components/SingletonComponent.h"
#include "core/data/EnumNames.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

enum class CameraType { None = 0, Follow = 1, Final = 2, Makeup = 3, Winner = 4, HomeItemFocus = 5 };

struct CameraState {
    CameraType type = CameraType::None;
    engine::Ref<engine::VirtualCamera> camera;
    void Fields(engine::FieldVisitor& v) {
        v.Field("type", type);
        v.Field("camera", camera);
    }
};

class CameraController : public SingletonComponent<CameraController> {
public:
    // Delay before the focus camera of ChangeCameraToWithReset takes over.
    static constexpr float ResetLeadIn = 0.5f;

    std::vector<CameraState> cameras;

    // The Follow camera follows and looks at `player`, a Final camera follows it, and the
    // Follow camera goes live.
    void Initialize(engine::Transform* player);
    // Enables exactly the cameras of `type` (none when no state has it); the last of them
    // becomes the current camera.
    void ChangeCameraTo(CameraType type);
    // The first camera of `type` follows and looks at `attachTarget`, then goes live.
    void ChangeCameraTo(CameraType type, engine::Transform* attachTarget);
    // After ResetLeadIn seconds shows `type` on `attachTarget`, and after `duration` more goes
    // back to Follow. A new call replaces a reset still under way.
    void ChangeCameraToWithReset(CameraType type, engine::Transform* attachTarget, float duration);

    engine::VirtualCamera* CurrentCamera() const { return _currentCam.Get(); }
    // The camera of the first state of `type`; null when there is none.
    engine::VirtualCamera* CameraOf(CameraType type) const;

    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override { v.Field("cameras", cameras); }

private:
    engine::Ref<engine::VirtualCamera> _currentCam;
    engine::SequenceHandle _reset;
};

// After the camera's body stage, puts the camera's x on the target's world x.
class CameraLockX : public engine::VirtualCameraExtension {
public:
    engine::Ref<engine::Transform> target;
    void PostPipelineStage(engine::VirtualCamera& camera, engine::CameraStage stage, engine::CameraState& state,
                           float deltaTime) override;
    void Fields(engine::FieldVisitor& v) override { v.Field("target", target); }
};

}  // namespace game

GAME_ENUM_NAMES(game::CameraType, GAME_ENUM_VALUE(None), GAME_ENUM_VALUE(Follow), GAME_ENUM_VALUE(Final),
                GAME_ENUM_VALUE(Makeup), GAME_ENUM_VALUE(Winner), GAME_ENUM_VALUE(HomeItemFocus));
