// The parts of Task that touch the clock or the log, and CoroutineScheduler. The scheduler keeps
// its routines in a vector in start order and refers to them by index while it runs them, so it
// only erases ended entries when nothing holding an index is on the stack.
#include "platform/runtime/Coroutine.h"

#include <algorithm>
#include <exception>

#include <spdlog/spdlog.h>

#include "platform/runtime/Time.h"

namespace engine {

namespace detail {

namespace {
// See the timing rules in the header: rounding must not push a deadline one frame late.
constexpr double DeadlineTolerance = 1e-6;
}  // namespace

void WaitAwaiter::await_suspend(TaskHandle self) const noexcept {
    RoutineState& state = self.promise().State();
    state.leaf = self;
    state.wait = kind;
    state.condition = condition;
    state.frame = Time::frameCount();
    const double duration = seconds > 0.0 ? seconds : 0.0;  // negative and NaN count as 0
    if (kind == WaitKind::ScaledTime) state.deadline = Time::time() + duration;
    if (kind == WaitKind::RealTime) state.deadline = Time::unscaledTime() + duration;
}

std::coroutine_handle<> TaskPromise::FinalAwaiter::await_suspend(TaskHandle self) const noexcept {
    TaskPromise& promise = self.promise();
    // A faulted child does not hand control back: the whole routine ends.
    if (promise._continuation && !promise._state->faulted) return promise._continuation;
    return std::noop_coroutine();
}

void TaskPromise::unhandled_exception() noexcept {
    _state->faulted = true;
    try {
        throw;
    } catch (const std::exception& e) {
        spdlog::error("Coroutine ended by an exception: {}", e.what());
    } catch (...) {
        spdlog::error("Coroutine ended by an exception of unknown type");
    }
}

void TaskPromise::AttachTo(TaskHandle parent) noexcept {
    _continuation = parent;
    _state = &parent.promise().State();
    _started = true;
}

bool TaskAwaiter::await_ready() const noexcept {
    if (!child || child.done()) return true;
    if (child.promise().Started()) {
        spdlog::error("co_await on a Task that is already running elsewhere; not waiting for it");
        return true;
    }
    return false;
}

std::coroutine_handle<> TaskAwaiter::await_suspend(TaskHandle parent) const noexcept {
    child.promise().AttachTo(parent);
    return child;  // run the child now, up to its first suspension
}

}  // namespace detail

CoroutineScheduler::~CoroutineScheduler() {
    ++_busy;
    // Re-reads the size: a frame's destructors may start routines, which must not outlive us.
    for (size_t i = 0; i < _entries.size(); ++i) End(i);
    --_busy;
}

CoroutineScheduler& CoroutineScheduler::Main() {
    static CoroutineScheduler instance;
    return instance;
}

CoroutineHandle CoroutineScheduler::Start(Task task, const void* owner) {
    if (!task.IsValid()) {
        spdlog::error("CoroutineScheduler::Start: the task is empty");
        return {};
    }
    if (task._handle.promise().Started()) {
        spdlog::error("CoroutineScheduler::Start: the task was already started");
        return {};
    }
    Compact();
    const uint64_t id = _nextId++;
    _entries.push_back(Entry{id, owner, {}, false, false});
    const detail::TaskHandle root = task.Release();
    root.promise().MarkStarted();
    _entries.back().root = root;
    Resume(_entries.size() - 1);
    return {id};
}

void CoroutineScheduler::Tick() {
    if (_busy > 0) {
        spdlog::error("CoroutineScheduler::Tick called from inside a routine; ignored");
        return;
    }
    ++_busy;
    // Routines started by this Tick land past `count` and already ran to their first suspension.
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (!_entries[i].root || _entries[i].stopRequested) continue;
        if (IsWaitOver(i)) Resume(i);
    }
    --_busy;
    Compact();
}

bool CoroutineScheduler::Stop(CoroutineHandle handle) {
    const size_t index = FindIndex(handle.id);
    if (index == NotFound) return false;
    const Entry& entry = _entries[index];
    if (!entry.root || entry.stopRequested) return false;
    StopAt(index);
    Compact();
    return true;
}

void CoroutineScheduler::StopAllFor(const void* owner) {
    ++_busy;
    // Routines that the ended frames' destructors start are left running.
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        const Entry& entry = _entries[i];
        if (entry.root && !entry.stopRequested && entry.owner == owner) StopAt(i);
    }
    --_busy;
    Compact();
}

void CoroutineScheduler::StopAll() {
    ++_busy;
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        const Entry& entry = _entries[i];
        if (entry.root && !entry.stopRequested) StopAt(i);
    }
    --_busy;
    Compact();
}

size_t CoroutineScheduler::ActiveCount() const {
    return static_cast<size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.root && !e.stopRequested; }));
}

bool CoroutineScheduler::IsRunning(CoroutineHandle handle) const {
    const size_t index = FindIndex(handle.id);
    return index != NotFound && _entries[index].root && !_entries[index].stopRequested;
}

size_t CoroutineScheduler::FindIndex(uint64_t id) const {
    if (id == 0) return NotFound;
    const auto it = std::lower_bound(_entries.begin(), _entries.end(), id,
                                     [](const Entry& e, uint64_t value) { return e.id < value; });
    if (it == _entries.end() || it->id != id) return NotFound;
    return static_cast<size_t>(it - _entries.begin());
}

bool CoroutineScheduler::IsWaitOver(size_t index) {
    const detail::RoutineState& state = _entries[index].root.promise().State();
    if (state.frame == Time::frameCount()) return false;  // never in the frame it suspended
    switch (state.wait) {
        case detail::WaitKind::NextFrame: return true;
        case detail::WaitKind::ScaledTime: return Time::time() >= state.deadline - detail::DeadlineTolerance;
        case detail::WaitKind::RealTime: return Time::unscaledTime() >= state.deadline - detail::DeadlineTolerance;
        case detail::WaitKind::Until:
        case detail::WaitKind::While: {
            if (!state.condition || !*state.condition) {
                spdlog::error("WaitUntil/WaitWhile without a condition; resuming the routine");
                return true;
            }
            // The condition lives in the routine's frame: mark the routine as executing so that
            // a condition stopping it does not destroy the frame under its own call.
            _entries[index].executing = true;
            ++_busy;
            bool value = false;
            bool threw = false;
            try {
                value = (*state.condition)();
            } catch (const std::exception& e) {
                spdlog::error("Coroutine wait condition threw; routine ended: {}", e.what());
                threw = true;
            } catch (...) {
                spdlog::error("Coroutine wait condition threw; routine ended");
                threw = true;
            }
            --_busy;
            Entry& entry = _entries[index];  // the condition may have started routines
            entry.executing = false;
            if (threw || entry.stopRequested) {
                End(index);
                return false;
            }
            return value == (state.wait == detail::WaitKind::Until);
        }
        case detail::WaitKind::None: break;
    }
    return false;
}

void CoroutineScheduler::Resume(size_t index) {
    const detail::TaskHandle root = _entries[index].root;
    detail::RoutineState& state = root.promise().State();
    std::coroutine_handle<> leaf = state.leaf;
    state.wait = detail::WaitKind::None;
    state.condition = nullptr;
    _entries[index].executing = true;
    ++_busy;
    leaf.resume();
    --_busy;
    Entry& entry = _entries[index];  // the routine may have started others
    entry.executing = false;
    if (entry.stopRequested || root.done() || state.faulted) End(index);
}

void CoroutineScheduler::StopAt(size_t index) {
    Entry& entry = _entries[index];
    if (entry.executing) {
        entry.stopRequested = true;  // destroyed by Resume once it suspends
        return;
    }
    End(index);
}

void CoroutineScheduler::End(size_t index) {
    Entry& entry = _entries[index];
    detail::TaskHandle root = std::exchange(entry.root, {});
    entry.executing = false;
    entry.stopRequested = false;
    _hasEnded = true;
    if (!root) return;
    ++_busy;
    root.destroy();  // runs the frames' destructors, which may start or stop routines
    --_busy;
}

void CoroutineScheduler::Compact() {
    if (!_hasEnded || _busy > 0) return;
    std::erase_if(_entries, [](const Entry& e) { return !e.root; });
    _hasEnded = false;
}

}  // namespace engine
