// The roulette: a row or an arc of slices, each with a whole-number multiplier, and the arrow
// that sweeps over them. BaseRoulette highlights the slice under the arrow and reports its
// multiplier; CurvedRoulette sweeps an arc, SimpleRoulette a straight track. The slices are
// listed from the end the arrow starts at (the arc's positive end, the track's left end).
#pragma once

#include <vector>

#include "meta/roulette/Arrow.h"
#include "meta/roulette/IAction.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"

namespace game::roulette {

class BaseRoulette : public engine::Component {
public:
    // How much bigger the slice under the arrow is drawn.
    static constexpr float HighlightScale = 1.2f;

    struct RouletteElement {
        int boost = 1;
        engine::Color fillColor{1.f, 1.f, 1.f, 1.f};
        void Fields(engine::FieldVisitor& v) {
            v.Field("boost", boost);
            v.Field("fillColor", fillColor);
        }
    };

    // The multiplier of the slice just entered.
    engine::Event<int> OnValueChanged;

    std::vector<RouletteElement> slices;
    std::vector<engine::Ref<engine::Transform>> slicesTr;  // same order and count as slices
    engine::Ref<Arrow> _arrow;
    float angleWheel = 120.f;
    float offsetYarrow = 0.f;
    float arrowDuration = 2.f;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    // Sets the arrow up for the slices and starts it.
    void Activate();
    // Stops the arrow (with its punch) and returns the multiplier under it.
    int GetResult();
    void GetResultAction();
    void DeclineAction();
    void SetActionImplementation(IAction* action) { _action = action; }

    int currentBoost() const { return _currentBoost; }
    Arrow* arrow() const { return _arrow.Get(); }

protected:
    virtual void InitArrow(int count) { (void)count; }

private:
    void OnSlot(int index);

    IAction* _action = nullptr;
    int _currentBoost = 1;
    engine::Subscription _arrowChange;
};

class CurvedRoulette final : public BaseRoulette {
public:
    float angleWheelOffset = 0.f;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void InitArrow(int count) override;
};

class SimpleRoulette final : public BaseRoulette {
public:
    engine::Vector2 _rectSize{600.f, 100.f};
    float _marginBorders = 0.f;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void InitArrow(int count) override;
};

}  // namespace game::roulette
