// FPSSetter: sets the game's target frame rate to `fps` when it is made.
#pragma once

#include "platform/object/Component.h"

namespace game {

class FPSSetter : public engine::Component {
public:
    int fps = 60;

    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
