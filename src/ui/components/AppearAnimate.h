// AppearAnimate: makes an object appear when it starts: it grows from nothing to full size
// and/or slides in from an offset back to where it was placed, after a delay.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/tween/Ease.h"

namespace game {

class AppearAnimate : public engine::Component {
public:
    float startDelay = 0.5f;
    bool scaleAnimate = false;
    float scaleDuration = 0.5f;
    engine::Ease scaleEase = engine::Ease::Linear;
    bool positionAnimate = false;
    float moveDuration = 0.5f;
    engine::Vector3 offset{0.f};
    engine::Ease moveEase = engine::Ease::Linear;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
};

}  // namespace game
