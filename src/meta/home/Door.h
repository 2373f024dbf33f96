// Door: a door between two rooms. Opening swings its leaf to the open angles, at once when the
// house loads with the room already open, or with a little show when the room has just opened.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace game::homebuild {

class Door : public engine::Component {
public:
    static constexpr float AppearDuration = 0.5f;
    static constexpr float SwingDelay = 0.5f;

    engine::Ref<engine::GameObject> target;  // the leaf
    engine::Vector3 openVector{0.f, 90.f, 0.f};
    float openDuration = 0.6f;

    void Open(bool immediately);
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game::homebuild
