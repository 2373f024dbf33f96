// SplineFollower: moves its own object along a spline at a speed in world units per second along
// the curve, inside a clip range of percents, with a sideways/vertical offset from the path, and
// reports reaching the end of the range. Runners ride one of these along the road.
//
// Semantics:
// - Moves in Update (once per frame, by Time::deltaTime()), and only while `follow` is on and the
//   component is active and enabled; with follow off it leaves its transform alone, so tweens
//   may move the object. It re-evaluates the spline every frame, so edited points are picked up.
// - The applied pose is the sample at `percent`, moved by motionOffset.x along its right and
//   motionOffset.y along its up; the rotation (when applyRotation) looks along the sample's
//   forward with its up.
// - OnEndReached(percent) is raised once when a forward-moving follower (speed >= 0) arrives at
//   clipTo, and OnBeginningReached once when a backward-moving one arrives at clipFrom. It is
//   raised again only after the follower has left that end, or after following is started again
//   (SetFollow(true), Restart, re-enabling): a follower that starts following while standing at
//   the end reports it in its next update.
// - SetPercent places the follower at once and raises nothing, now or later, for that placement.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"
#include "platform/spline/Spline.h"

namespace engine {

class SplineFollower final : public Component {
public:
    // Settings that may be changed at any time.
    float followSpeed = 1.f;  // units per second along the curve; negative goes backward
    double clipFrom = 0.0;    // the range followed, in percent of the spline
    double clipTo = 1.0;
    Vector2 motionOffset{0.f};  // x along the path's right, y along its up
    bool applyRotation = true;

    Event<double> OnEndReached;        // with the percent reached (clipTo)
    Event<double> OnBeginningReached;  // with the percent reached (clipFrom)

    Spline* spline() const { return _spline.Get(); }
    // Follows `spline` from the current percent (clamped to the clip range). Counts as a new
    // start for the end notifications.
    void SetSpline(Spline* spline);

    bool follow() const { return _follow; }
    // Switching on (even when already on) re-arms the end notifications.
    void SetFollow(bool follow);

    double percent() const { return _percent; }
    // Clamped to the clip range; applies the pose now (when there is a spline); raises nothing.
    void SetPercent(double percent);
    // SetPercent, then follow from there as a fresh start.
    void Restart(double percent);

    // The clip range as followed: both ends in [0, 1], from <= to.
    double ClipStart() const;
    double ClipEnd() const;

    // The spline sample of the last applied pose (without the motion offset).
    const SplineSample& result() const { return _result; }

    void OnEnable() override;
    void Update() override;
    void Fields(FieldVisitor& v) override;

private:
    enum class Edge { None, Beginning, End };

    void Apply(Spline& spline);

    Ref<Spline> _spline;
    bool _follow = false;
    double _percent = 0.0;
    Edge _reported = Edge::None;
    bool _warnedNoSpline = false;
    SplineSample _result;
};

}  // namespace engine
