// Sequence: a timeline of tweens, intervals and callbacks placed by Append / Join / Insert.
// It owns what it holds (those tweens no longer tick on their own) and is itself a tween, so it
// delays, loops, eases (linear unless set), carries an id, a target and callbacks.
// Built through a SequenceHandle (TweenHandle.h) from Tweens::Sequence().
#pragma once

#include <vector>

#include "platform/tween/Tween.h"

namespace engine {

// Every nested tween is evaluated at the sequence's time minus its own start time, so the time
// left over when one step ends is already spent in the next step within the same update.
// Forward play reports nested events (OnStart once; OnUpdate, OnStepComplete, OnComplete and
// callbacks every time they are passed). Backward legs of a Yoyo loop set values only. Every
// new loop plays the nested tweens again: Restart first puts them back to their start values,
// Incremental shifts each nested value tween by its change.
// A nested tween whose target was destroyed is skipped silently; the sequence goes on.
// Nested tweens follow the sequence's clock: their own SetUpdate and Pause are ignored, and an
// endless nested tween plays one loop.
class Sequence final : public Tween {
public:
    static constexpr Kind KindId = Kind::Sequence;
    Sequence() : Tween(KindId) { _linearByDefault = true; }

    // Each returns false (after logging why) when the tween cannot be added: it is already
    // running, nested elsewhere, endless, this sequence itself, or the sequence has started.
    bool Append(Tween* tween);
    bool Join(Tween* tween);
    bool Insert(double time, Tween* tween);
    bool AppendInterval(double seconds);
    bool PrependInterval(double seconds);
    // `callback` is a CallbackTween whose OnComplete is the callback.
    bool AppendCallback(Tween* callback);
    bool InsertCallback(double time, Tween* callback);

    const std::vector<Tween*>& children() const { return _children; }

    double Span() override;
    bool MatchesTarget(const Object* target) const override;
    bool MatchesId(std::string_view id) const override;

protected:
    friend class TweenManager;

    void Begin() override;
    void ApplyLoopTime(double local, int loop, TweenEventSink* sink) override;
    void SeekStart() override;
    void Rewind(bool applyValues) override;
    void BeginLoop(int loop) override;
    void AdvanceIncrement() override;
    void Clear() override;

private:
    enum class Placement : uint8_t { Append, Join, Insert, Interval, Prepend };
    struct Step {
        Placement placement;
        Tween* tween;   // null for intervals
        double amount;  // insert time or interval length
    };

    bool CanEdit(const char* what) const;
    bool Adopt(Tween* tween, const char* what);
    // Places every step from the recorded operations (lengths are read now, so nested tweens
    // may be configured after they were added, until the sequence starts).
    void Layout();

    std::vector<Step> _steps;
    std::vector<Tween*> _children;  // in order of start time (stable), after Layout
    std::vector<double> _startTimes;
};

}  // namespace engine
