// SplineFollower: per-frame travel along the spline and the end notifications.
#include "platform/spline/SplineFollower.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/object/GameObject.h"
#include "platform/runtime/Time.h"

namespace engine {

namespace {
double ClampPercent(double p) {
    if (!(p >= 0.0)) return 0.0;
    return p > 1.0 ? 1.0 : p;
}
}  // namespace

// The clip fields are public and may hold anything, so both ends are worked out on each call.
// clipFrom 0.8 with clipTo 0.2 gives 0.2 to 0.8, and the ordered result is what std::clamp
// requires.
double SplineFollower::ClipStart() const { return std::min(ClampPercent(clipFrom), ClampPercent(clipTo)); }
double SplineFollower::ClipEnd() const { return std::max(ClampPercent(clipFrom), ClampPercent(clipTo)); }

void SplineFollower::SetSpline(Spline* spline) {
    _spline = spline;
    _reported = Edge::None;
    _warnedNoSpline = false;
}

void SplineFollower::SetFollow(bool follow) {
    _follow = follow;
    if (follow) _reported = Edge::None;
}

void SplineFollower::SetPercent(double percent) {
    const double from = ClipStart();
    const double to = ClipEnd();
    _percent = std::clamp(ClampPercent(percent), from, to);
    // A placement on an end counts as already reported, so the next update stays silent.
    _reported = _percent >= to ? Edge::End : (_percent <= from ? Edge::Beginning : Edge::None);
    // Without a spline the percent is still kept, and the pose follows in the first update that
    // has one.
    if (Spline* s = _spline.Get()) Apply(*s);
}

void SplineFollower::Restart(double percent) {
    // SetPercent marks an end as reported and SetFollow clears that mark, so a restart on an end
    // is announced in the next update. The reverse order would keep it silent.
    SetPercent(percent);
    SetFollow(true);
}

void SplineFollower::OnEnable() { _reported = Edge::None; }

void SplineFollower::Apply(Spline& spline) {
    spline.Evaluate(_percent, _result);
    const Vector3 position = _result.position + _result.right * motionOffset.x + _result.up * motionOffset.y;
    if (applyRotation) {
        transform().SetPositionAndRotation(position, _result.rotation());
    } else {
        transform().SetPosition(position);
    }
}

void SplineFollower::Update() {
    if (!_follow) return;
    Spline* spline = _spline.Get();
    if (!spline) {
        if (!_warnedNoSpline) {
            spdlog::warn("SplineFollower '{}': following, but it has no spline (or its spline was destroyed)", name());
            _warnedNoSpline = true;
        }
        return;
    }

    const double from = ClipStart();
    const double to = ClipEnd();
    // Clamped before moving as well, because the clip range may have changed since the last frame.
    double p = std::clamp(_percent, from, to);
    const float length = spline->CalculateLength();
    const float step = followSpeed * Time::deltaTime();
    // Speed 5 for 0.02 s on a length of 50 adds 0.002. The share is undefined for a spline of zero
    // length, so the percent stays put.
    if (length > 0.f && std::isfinite(step)) p += static_cast<double>(step) / length;
    _percent = std::clamp(p, from, to);
    Apply(*spline);

    const bool forward = followSpeed >= 0.f;
    if (forward && _percent >= to) {
        if (_reported != Edge::End) {
            // Set before raising, so that a handler calling Restart or SetFollow(true) has its
            // reset kept.
            _reported = Edge::End;
            OnEndReached.Raise(_percent);
        }
    } else if (!forward && _percent <= from) {
        if (_reported != Edge::Beginning) {
            _reported = Edge::Beginning;
            OnBeginningReached.Raise(_percent);
        }
    } else {
        // Away from the end it is heading for, the follower may report again on arrival. Reversing
        // at an end comes here too.
        _reported = Edge::None;
    }
}

void SplineFollower::Fields(FieldVisitor& v) {
    v.Field("spline", _spline);
    v.Field("follow", _follow);
    v.Field("followSpeed", followSpeed);
    v.Field("percent", _percent);
    v.Field("clipFrom", clipFrom);
    v.Field("clipTo", clipTo);
    v.Field("motionOffset", motionOffset);
    v.Field("applyRotation", applyRotation);
    if (v.IsReading()) {
        // Written as a negated test so that NaN values also fail it.
        if (!(clipFrom >= 0.0 && clipFrom <= 1.0 && clipTo >= 0.0 && clipTo <= 1.0 && clipFrom <= clipTo)) {
            spdlog::warn(
                "SplineFollower '{}': clip range [{}, {}] expected 0 <= clipFrom <= clipTo <= 1; using [{}, {}]",
                name(), clipFrom, clipTo, ClipStart(), ClipEnd());
            // Both ends are read before either field is written. With 0.9 and 0.2, storing 0.2 in
            // clipFrom first would make ClipEnd return 0.2.
            const double a = ClipStart();
            const double b = ClipEnd();
            clipFrom = a;
            clipTo = b;
        }
        _percent = ClampPercent(_percent);
    }
}

}  // namespace engine
