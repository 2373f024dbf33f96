// MakeupProgress: the mirror's completion check as plain logic, stepped by the frame. It waits a
// second after the contact (the tool is still gliding in), then reports every frame how far the
// painting has come, as the painted share over the share that counts as done; once that reaches
// 1 it reports a full 1, waits a second so the player sees the finished face, and completes.
//
//   MakeupProgress progress(part.maxRatio);
//   progress.OnRatioUpdate.Subscribe(...);     // the panel's bar
//   progress.OnFull.Subscribe(...);            // the brush widens to finish the face
//   progress.OnComplete.Subscribe(...);        // the mirror slides away
//   progress.Update(dt, counter.DifferingShare());  // every frame
#pragma once

#include "platform/runtime/Event.h"

namespace game {

class MakeupProgress {
public:
    static constexpr float ReportDelay = 1.f;  // seconds from the contact to the first report
    static constexpr float FinishDelay = 1.f;  // seconds from the full report to completion

    enum class Phase { Waiting, Painting, Finishing, Complete };

    // `maxRatio`: the painted share that counts as complete. 0 (or less, or not a number) asks
    // for nothing to be painted: the first check reports 1, instead of dividing by zero.
    explicit MakeupProgress(float maxRatio);

    // The share reported, clamped to 0..1 so a bar never overfills.
    engine::Event<float> OnRatioUpdate;
    // The ratio reached 1 (raised once, just before the report of 1).
    engine::Event<> OnFull;
    engine::Event<> OnComplete;

    // One frame of `dt` seconds; `differingShare` is the change counter's share of the face that
    // still differs from the makeup (1: nothing painted yet).
    void Update(float dt, float differingShare);

    Phase phase() const { return _phase; }
    // The ratio for a differing share: (1 - differing) / maxRatio, clamped to 0..1.
    float RatioFor(float differingShare) const;

private:
    float _maxRatio = 1.f;
    Phase _phase = Phase::Waiting;
    float _clock = 0.f;  // seconds in the current phase
};

}  // namespace game
