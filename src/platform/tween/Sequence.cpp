// Sequence layout and evaluation.
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <numeric>

#include <spdlog/spdlog.h>

#include "platform/tween/TweenManager.h"

namespace engine {

// Steps can be added only until the first start, update or kill; a rewound sequence still counts
// as started, since Rewind leaves _started set.
bool Sequence::CanEdit(const char* what) const {
    if (_started || _ticked || _killed) {
        spdlog::warn("sequence: cannot {} once the sequence has started or was killed; ignored", what);
        return false;
    }
    return true;
}

bool Sequence::Adopt(Tween* tween, const char* what) {
    if (!CanEdit(what)) return false;
    if (tween == nullptr) {
        spdlog::warn("sequence: {} was given a tween that no longer exists; ignored", what);
        return false;
    }
    if (tween == this || tween->_manager != _manager) {
        spdlog::warn("sequence: {} was given the sequence itself or a tween of another manager; ignored", what);
        return false;
    }
    if (tween->_parent != nullptr || tween->_ticked || tween->_killed) {
        spdlog::warn("sequence: {} needs a fresh tween (not nested elsewhere, not yet updated); ignored", what);
        return false;
    }
    // Walks up from this sequence's own parent: finding the tween there would close a cycle, and
    // Span and Layout would then recurse without end.
    for (Sequence* p = _parent; p != nullptr; p = p->_parent) {
        if (p == tween) {
            spdlog::warn("sequence: {} would nest a sequence inside itself; ignored", what);
            return false;
        }
    }
    // Only a warning: the tween is still adopted, and EffectiveLoops gives 1 for it once _parent
    // is set.
    if (tween->_loops < 0) spdlog::warn("sequence: {}: an endless tween plays one loop inside a sequence", what);
    tween->_parent = this;
    if (_manager != nullptr) _manager->_compactNeeded = true;  // it leaves the manager's list
    return true;
}

bool Sequence::Append(Tween* tween) {
    if (!Adopt(tween, "Append")) return false;
    _steps.push_back({Placement::Append, tween, 0.0});
    return true;
}

bool Sequence::Join(Tween* tween) {
    if (!Adopt(tween, "Join")) return false;
    _steps.push_back({Placement::Join, tween, 0.0});
    return true;
}

bool Sequence::Insert(double time, Tween* tween) {
    // Written as a negated test so that NaN is caught as well and becomes 0.
    if (!(time >= 0.0)) {
        spdlog::warn("sequence: Insert time {} is negative; using 0", time);
        time = 0.0;
    }
    if (!Adopt(tween, "Insert")) return false;
    _steps.push_back({Placement::Insert, tween, time});
    return true;
}

bool Sequence::AppendInterval(double seconds) {
    if (!CanEdit("AppendInterval")) return false;
    _steps.push_back({Placement::Interval, nullptr, std::max(0.0, seconds)});
    return true;
}

bool Sequence::PrependInterval(double seconds) {
    if (!CanEdit("PrependInterval")) return false;
    _steps.push_back({Placement::Prepend, nullptr, std::max(0.0, seconds)});
    return true;
}

bool Sequence::AppendCallback(Tween* callback) { return Append(callback); }

bool Sequence::InsertCallback(double time, Tween* callback) { return Insert(time, callback); }

// Replays the steps in call order with a running end (duration) and the start that Join shares
// (lastStart). Append A (1 s), Join B (2 s), Append C (0.5 s) gives starts 0, 0 and 2 and a
// duration of 2.5 s.
void Sequence::Layout() {
    std::vector<double> starts;
    std::vector<Tween*> tweens;
    starts.reserve(_steps.size());
    tweens.reserve(_steps.size());
    double duration = 0.0;
    double lastStart = 0.0;
    for (const Step& step : _steps) {
        switch (step.placement) {
            case Placement::Append:
                lastStart = duration;
                duration = lastStart + step.tween->Span();
                break;
            case Placement::Join: duration = std::max(duration, lastStart + step.tween->Span()); break;
            case Placement::Insert:
                lastStart = step.amount;
                duration = std::max(duration, lastStart + step.tween->Span());
                break;
            case Placement::Interval:
                // A Join right after an interval starts together with the interval, not with the
                // tween before it.
                lastStart = duration;
                duration += step.amount;
                continue;
            case Placement::Prepend:
                // Shifts only what is placed so far; an Insert recorded later keeps its time as
                // given.
                for (double& s : starts) s += step.amount;
                duration += step.amount;
                lastStart += step.amount;
                continue;
        }
        starts.push_back(lastStart);
        tweens.push_back(step.tween);
    }
    std::vector<size_t> order(tweens.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Stable, so tweens with equal starts keep the order they were added in, which decides whose
    // value wins in ApplyLoopTime.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return starts[a] < starts[b]; });
    _children.clear();
    _startTimes.clear();
    for (size_t i : order) {
        _children.push_back(tweens[i]);
        _startTimes.push_back(starts[i]);
    }
    StoreDuration(duration);
}

double Sequence::Span() {
    // Layout asks each nested tween for its Span, so nested sequences are laid out from the inside
    // out. Once started, the placement is no longer recomputed here.
    if (!_started) Layout();
    return Tween::Span();
}

bool Sequence::MatchesTarget(const Object* target) const {
    if (Tween::MatchesTarget(target)) return true;
    // Looks through _steps because _children stays empty until the first Layout.
    for (const Step& step : _steps) {
        if (step.tween != nullptr && step.tween->MatchesTarget(target)) return true;
    }
    return false;
}

bool Sequence::MatchesId(std::string_view id) const {
    if (Tween::MatchesId(id)) return true;
    for (const Step& step : _steps) {
        if (step.tween != nullptr && step.tween->MatchesId(id)) return true;
    }
    return false;
}

void Sequence::Begin() { Layout(); }

void Sequence::ApplyLoopTime(double local, int loop, TweenEventSink* sink) {
    const bool backward = LoopIsBackward(loop);
    double t = backward ? _duration - local : local;
    if (_easeSet && _duration > 0.0) {
        // Only an ease that was set bends the time: a 4 s sequence under InQuad at t = 2 has u =
        // 0.5, eased to 0.25, so the nested tweens see t = 1.
        const float u = std::clamp(static_cast<float>(t / _duration), 0.f, 1.f);
        t = static_cast<double>(EasedProgress(u)) * _duration;
    }
    const size_t n = _children.size();
    if (sink != nullptr && !backward) {
        for (size_t i = 0; i < n; ++i) {
            Tween* child = _children[i];
            if (!child->TargetLost()) child->Render(t - _startTimes[i], *sink);
        }
        return;
    }
    // Silently: tweens not reached yet take their start values, latest-starting first so the
    // earliest one wins; then the reached ones in start order, so later ones win.
    for (size_t i = n; i-- > 0;) {
        Tween* child = _children[i];
        if (t - _startTimes[i] < 0.0 && !child->TargetLost()) child->Seek(t - _startTimes[i]);
    }
    for (size_t i = 0; i < n; ++i) {
        Tween* child = _children[i];
        if (t - _startTimes[i] >= 0.0 && !child->TargetLost()) child->Seek(t - _startTimes[i]);
    }
}

// Latest start first, so when several tweens drive the same value the earliest one writes last and
// its start value stays.
void Sequence::SeekStart() {
    for (size_t i = _children.size(); i-- > 0;) {
        Tween* child = _children[i];
        if (child->_started && !child->TargetLost()) child->SeekStart();
    }
}

void Sequence::Rewind(bool applyValues) {
    Tween::Rewind(applyValues);
    // The base call has already set any values through SeekStart, so the nested tweens only get
    // their loop count and completion reset.
    for (Tween* child : _children) child->Rewind(false);
}

void Sequence::BeginLoop(int loop) {
    (void)loop;
    switch (_loopType) {
        case LoopType::Restart:
            for (size_t i = _children.size(); i-- > 0;) {
                Tween* child = _children[i];
                child->Rewind(!child->TargetLost());
            }
            break;
        case LoopType::Yoyo:
            // Values stay where the last leg left them; clearing _complete lets the next forward
            // leg render the tweens again.
            for (Tween* child : _children) child->Rewind(false);
            break;
        case LoopType::Incremental:
            AdvanceIncrement();
            for (Tween* child : _children) child->Rewind(false);
            break;
    }
}

// Also called by Tween::Render for loops it skips, and by an enclosing sequence, so the shift
// reaches every depth.
void Sequence::AdvanceIncrement() {
    for (Tween* child : _children) child->AdvanceIncrement();
}

void Sequence::Clear() {
    Tween::Clear();
    // Has to follow Tween::Clear, which sets this flag to false.
    _linearByDefault = true;
    _steps.clear();
    _children.clear();
    _startTimes.clear();
}

}  // namespace engine
