// Arrow: the roulette's pointer. It sweeps back and forth over an arc (the pivot turns about z)
// or along a straight track (the graphic moves along x) and reports the slot it has entered.
// The slot is derived from where the arrow is, so the slice under it is the slice reported at
// any frame rate, even when a frame hitch skips a slot. Slots are numbered from the end the
// arrow starts at: +half of the arc, or the left end of the track.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game::roulette {

class Arrow : public engine::Component {
public:
    static constexpr int FULLCIRCLE = 360;
    // Seconds of the fade-in before the sweep starts.
    static constexpr float FadeInDuration = 0.5f;
    static constexpr float PunchDuration = 0.3f;

    // The geometry of one sweep.
    struct Data {
        int slotsCount = 1;
        float angle = 0.f;  // arc sweep in degrees; 0: straight track
        float angleOffset = 0.f;
        float duration = 1.f;  // one full back-and-forth
        float offsetYarrow = 0.f;
        engine::Vector2 rectSize{0.f, 0.f};  // straight track
        float marginBorders = 0.f;

        Data() = default;
        // Arc.
        Data(int slots, float arc, float offset, float sweepDuration, float offsetY);
        // Straight.
        Data(int slots, float sweepDuration, float offsetY, engine::Vector2 size, float margin);

        // angle + angleOffset; an arc of exactly 180 with no offset becomes 178 (the offset is
        // stored as -2 from then on), so the two ends never meet at the wrap.
        float angleWithOffset();
        bool straight() const { return angle == 0.f; }
    };

    // The slot the arrow has just entered (0 = the starting end).
    engine::Event<int> OnValueChanged;

    engine::Ref<engine::Transform> _arrow;  // the graphic, a child of the pivot

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Init(const Data& data);
    // Stops the sweep where it is with a punch of the graphic; detection ends with the punch.
    void Disable();
    // Stops at once.
    void DisableForce();

    // Modulo 360, then values above 180 less 360.
    static float WrapAngle(float angle);

    // Where the arrow is now: the pivot's z angle (arc) or the graphic's x (straight).
    float Position() const;
    // The slot at position `p`, counted from the starting end, in [0, slotsCount).
    int SlotAt(float p);
    // The last slot reported, or -1 before the first.
    int currentSlot() const { return _currentSlot; }
    bool isEnabled() const { return _isEnabled; }
    bool isMoving() const { return _sequence.IsActive(); }
    float maxAngle() const { return _maxAngle; }
    float minAngle() const { return _minAngle; }

private:
    // The sweep's step at position p: the cell count from the middle, truncated toward zero;
    // with an even slot count there is no step 0.
    int StepAt(float p);
    float UsableLength();
    void StartMotion();

    int _currentStep = 0;
    int _currentSlot = -1;
    engine::SequenceHandle _sequence;
    engine::TweenHandle _fade;
    engine::TweenHandle _punch;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _maxAngle = 0.f;
    float _minAngle = 0.f;
    bool _isEnabled = false;
    Data _data;
    float startSimplePoint = 0.f;
    float endSimplePoint = 0.f;
};

}  // namespace game::roulette
