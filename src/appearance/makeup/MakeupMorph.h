// MakeupMorph: the heroine's link to the makeup mirror. It relays the painting progress to the
// makeup panel, passes the chosen variant on to the mirror, and when the mirror is done turns the
// camera back to following her and puts the painted face onto her own face renderer.
#pragma once

#include <functional>
#include <vector>

#include "appearance/BuilderInterfaces.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"

namespace engine {
class Renderer;
}

namespace game {

// One face area of the heroine that a makeup lands on.
struct MakeupPart {
    MakeupType type = MakeupType::Lipstick;
    engine::Ref<engine::Renderer> renderer;  // the face renderer
    int materialIndex = 0;                   // the slot that receives the painted material
    void Fields(engine::FieldVisitor& v);
};

class MakeupMorph : public engine::Component, public IMakeupMorph {
public:
    std::vector<MakeupPart> makeupParts;

    // Follows `mirror` from now on (a later mirror replaces it).
    void Initialize(IMakeupMirror& mirror) override;
    void ChangeMakeup(const MakeupPreset& preset) override;
    // How the camera goes back to following the heroine; the camera controller installs it
    // (without one the camera stays where it is).
    void SetCameraFollow(std::function<void()> follow) { _cameraFollow = std::move(follow); }

    // The first face part of that makeup type, or null.
    const MakeupPart* PartFor(MakeupType type) const;

    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void OnMirrorComplete();
    void UpdateFace();

    engine::Ref<IMakeupMirror> _mirror;
    std::function<void()> _cameraFollow;
    engine::Subscription _onRatio;
    engine::Subscription _onComplete;
};

}  // namespace game
