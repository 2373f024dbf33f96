/*
 * Runs the completion check as a one-way sequence of phases driven by Update. All phases share one
 * clock, which restarts when painting begins and again when the face is full. Once complete,
 * further updates raise nothing.
 */
#include "appearance/makeup/MakeupProgress.h"

#include <algorithm>
#include <cmath>

namespace game {

MakeupProgress::MakeupProgress(float maxRatio) : _maxRatio(std::isfinite(maxRatio) ? maxRatio : 0.f) {}

float MakeupProgress::RatioFor(float differingShare) const {
    if (_maxRatio <= 0.f) return 1.f;
    // A share that is not finite counts as nothing painted. With a maxRatio of 0.8, a differing
    // share of 0.6 gives 0.4 / 0.8 = 0.5.
    const float differing = std::isfinite(differingShare) ? differingShare : 1.f;
    return std::clamp((1.f - differing) / _maxRatio, 0.f, 1.f);
}

void MakeupProgress::Update(float dt, float differingShare) {
    const float step = std::isfinite(dt) ? std::max(dt, 0.f) : 0.f;
    switch (_phase) {
        case Phase::Waiting:
            _clock += step;
            // The small tolerance keeps rounding in the summed frame times from costing an extra
            // frame.
            if (_clock + 1e-6f < ReportDelay) return;
            _phase = Phase::Painting;
            _clock = 0.f;
            [[fallthrough]];
        case Phase::Painting: {
            const float ratio = RatioFor(differingShare);
            OnRatioUpdate.Raise(ratio);
            if (ratio < 1.f) return;
            _phase = Phase::Finishing;
            _clock = 0.f;
            OnFull.Raise();
            OnRatioUpdate.Raise(1.f);
            return;
        }
        case Phase::Finishing:
            _clock += step;
            if (_clock + 1e-6f < FinishDelay) return;
            _phase = Phase::Complete;
            OnComplete.Raise();
            return;
        case Phase::Complete: return;
    }
}

}  // namespace game
