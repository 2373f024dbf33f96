// TestRoadDriver: input set-up, road meshes, movement start and a smoothed follow camera.
#include "demo/TestRoadDriver.h"

#include <cmath>
#include <memory>

#include <spdlog/spdlog.h>

#include "core/input/InputService.h"
#include "core/services/AllServices.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Time.h"
#include "platform/spline/Spline.h"
#include "runner/OpponentMovement.h"
#include "runner/PlayerMovement.h"

namespace game {

// Both movements are optional: a missing heroine is logged, a missing rival is passed over. Each
// one is given its road before it is started or reset.
void TestRoadDriver::Start() {
    EnsureInput();

    if (PlayerMovement* p = player.Get()) {
        p->Initialize(playerRoad.Get());
        p->StartMove();
    } else {
        spdlog::warn("TestRoadDriver: no heroine to drive");
    }
    if (OpponentMovement* r = rival.Get()) {
        r->Initialize(rivalRoad.Get());
        // From where the start offset put it, not from the road's first point.
        r->ResetMove();
    }
    // A blend of 1 puts the camera straight at its place, so the scene does not open with a glide
    // from wherever the rig stood.
    PlaceCamera(1.f);
}

// Reuses what is already there: a handler found in the world is taken before a new one is made,
// and an input service already in the container is kept.
void TestRoadDriver::EnsureInput() {
    InputHandler* handler = engine::FindObjectOfType<InputHandler>();
    if (!handler) handler = engine::World::Current().CreateGameObject("InputHandler")->AddComponent<InputHandler>();
    AllServices& services = AllServices::Container();
    if (!services.Single<IInputService>())
        services.RegisterSingle<IInputService>(std::make_shared<InputService>(handler));
}

// With sharpness 6, a frame of 1/60 s closes 1 - exp(-0.1), about 9.5% of the gap. Two such frames
// close about 18.1%, the same as one frame of 1/30 s.
void TestRoadDriver::LateUpdate() {
    // Frame-rate independent smoothing: the same share of the gap is closed per second.
    PlaceCamera(1.f - std::exp(-cameraSharpness * engine::Time::deltaTime()));
}

// `blend` is the share of the gap to close, from 0 (stay) to 1 (jump). Without a rig or a heroine
// nothing moves.
void TestRoadDriver::PlaceCamera(float blend) {
    engine::Transform* cam = cameraRig.Get();
    PlayerMovement* p = player.Get();
    if (!cam || !p) return;
    const engine::Transform& runner = p->transform();
    // The offset turns with her: (0, 5, -8) is 5 up and 8 behind in her own frame, whichever way
    // the road bends.
    const engine::Vector3 desired = runner.TransformPoint(cameraOffset);
    cam->SetPosition(glm::mix(cam->position(), desired, blend));
    // Only the position is smoothed. The aim is set anew on each call, at a point 1 above her
    // origin and `lookAhead` in front, so she stays in view while the camera lags.
    cam->LookAt(runner.TransformPoint(engine::Vector3(0.f, 1.f, lookAhead)));
}

void TestRoadDriver::Fields(engine::FieldVisitor& v) {
    v.Field("player", player);
    v.Field("playerRoad", playerRoad);
    v.Field("rival", rival);
    v.Field("rivalRoad", rivalRoad);
    v.Field("cameraRig", cameraRig);
    v.Field("cameraOffset", cameraOffset);
    v.Field("cameraSharpness", cameraSharpness);
    v.Field("lookAhead", lookAhead);
}

}  // namespace game
