// Pet: the component on a pet's root. It knows where a rider sits, the pet's renderers (which
// colour gates recolour) and its skeleton root (which its clothes bind to), switches its run
// and idle clips, and turns it on the spot at a finish or on a stand.
#pragma once

#include <vector>

#include "appearance/PetsStorage.h"
#include "platform/anim/Animator.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenHandle.h"

namespace game {

class Pet : public engine::Component {
public:
    static constexpr const char* MoveKey = "Move";
    static constexpr const char* IdleKey = "Idle";

    engine::Ref<engine::Transform> riderHolder;
    engine::Ref<engine::Animator> animator;
    // A pet with a single clip keeps playing it whatever its rider does.
    bool hasMultipleAnims = true;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    engine::Ref<engine::Transform> root;

    void Initialize(const PetData* petData) { _data = petData; }
    const PetData* Data() const { return _data; }

    engine::Transform* RiderHolder() const { return riderHolder ? riderHolder.Get() : &transform(); }
    engine::Transform* Root() const { return root ? root.Get() : &transform(); }
    std::vector<engine::Renderer*> Renderers() const;
    // The heroine's move animation while she rides this pet.
    int RiderAnimIndex() const { return _data ? _data->riderAnimIndex : 1; }

    void ToggleMove(bool on);
    // Moves under `parent` at its origin, facing its way.
    void SetParent(engine::Transform* parent);
    // Turns endlessly about its own vertical axis, 180 degrees every `duration` seconds.
    void RotateOnLoop(float duration);

    void Fields(engine::FieldVisitor& v) override;

private:
    const PetData* _data = nullptr;
    engine::TweenHandle _turn;
};

}  // namespace game
