// Cooperative routines on the main thread: Task is the C++20 coroutine type game code writes
// (`Task Blink() { co_await WaitForSeconds{0.5}; ... }`), the awaitables below say what it waits
// for, and CoroutineScheduler runs tasks and resumes them once per frame in its Tick.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Timing, modelled on Unity's coroutines. Each frame the frame loop calls Time::AdvanceFrame and
// then, once, CoroutineScheduler::Tick: the resume phase.
// - A routine runs synchronously up to its first suspension inside Start.
// - Every wait below suspends at least until a later frame: it is never satisfied in the frame
//   (Time::frameCount()) in which the routine suspended, and from then on it is checked once per
//   Tick. So NextFrame, WaitForSeconds{0} and a WaitUntil whose condition is already true all
//   resume in the next frame's resume phase, whether the routine suspended before that frame's
//   Tick (say, from Update) or during it.
// - WaitForSeconds{s} awaited at scaled time t resumes in the first resume phase where
//   Time::time() >= t + s; WaitForSecondsRealtime does the same with Time::unscaledTime().
//   Times within a microsecond of the deadline count as reached, so that a wait of exactly N
//   frames' worth of time is not pushed one frame late by rounding. Negative or NaN durations
//   count as 0. With timeScale 0, scaled waits never finish; realtime ones do.
// - WaitUntil{cond} / WaitWhile{cond}: the condition is stored once in the awaiting frame and
//   called once per resume phase until it is true (false for WaitWhile). It is not called at the
//   co_await itself. An empty condition is logged and resumes like NextFrame; a condition that
//   throws is logged and ends the routine.
// - `co_await child` (a Task, by lvalue or rvalue) starts the child right there: it runs until its
//   first suspension, and when it finishes, the awaiting task continues at once, in the same
//   frame. Awaiting an empty or finished Task continues immediately. The child's frame is owned by
//   the Task object: by the awaiting frame's local for `co_await task`, by the co_await itself for
//   `co_await std::move(task)` or `co_await Child()` (freed as soon as the child finishes).
// - A Task coroutine can only co_await the types above (enforced at compile time).
// - An exception escaping any task of a routine (the routine's own or an awaited child's) is
//   logged with spdlog::error and ends the whole routine: the awaiting tasks do not continue.
struct NextFrame {};

struct WaitForSeconds {
    double seconds = 0.0;
};

struct WaitForSecondsRealtime {
    double seconds = 0.0;
};

struct WaitUntil {
    std::function<bool()> condition;
};

struct WaitWhile {
    std::function<bool()> condition;
};

class Task;
class CoroutineScheduler;

namespace detail {

enum class WaitKind : uint8_t { None, NextFrame, ScaledTime, RealTime, Until, While };

// What a running routine (a root task and the chain of children it awaits) is suspended on.
// Lives in the root task's promise; every task of the chain points to it.
struct RoutineState {
    std::coroutine_handle<> leaf;                      // innermost suspended task: the one to resume
    const std::function<bool()>* condition = nullptr;  // inside the leaf's awaiter
    double deadline = 0.0;
    int64_t frame = 0;  // Time::frameCount() when it suspended
    WaitKind wait = WaitKind::None;
    bool faulted = false;
};

template <class T>
inline constexpr bool IsTaskAwaitable =
    std::is_same_v<T, NextFrame> || std::is_same_v<T, WaitForSeconds> || std::is_same_v<T, WaitForSecondsRealtime> ||
    std::is_same_v<T, WaitUntil> || std::is_same_v<T, WaitWhile> || std::is_same_v<T, Task>;

template <class>
inline constexpr bool AlwaysFalse = false;

class TaskPromise;
using TaskHandle = std::coroutine_handle<TaskPromise>;

// Awaiter for the wait types: records the wait in the routine state and suspends.
struct WaitAwaiter {
    WaitKind kind;
    double seconds;
    const std::function<bool()>* condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(TaskHandle self) const noexcept;
    void await_resume() const noexcept {}
};

// Awaiter for a child task; owns it when the task was awaited as an rvalue.
struct TaskAwaiter;

class TaskPromise {
public:
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(TaskHandle self) const noexcept;
        void await_resume() const noexcept {}
    };

    Task get_return_object() noexcept;
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept;

    WaitAwaiter await_transform(NextFrame) const noexcept;
    WaitAwaiter await_transform(WaitForSeconds wait) const noexcept;
    WaitAwaiter await_transform(WaitForSecondsRealtime wait) const noexcept;
    // The condition stays in the co_await's temporary (or the named awaitable), which outlives
    // the suspension; only its address is recorded.
    WaitAwaiter await_transform(const WaitUntil& wait) const noexcept;
    WaitAwaiter await_transform(const WaitWhile& wait) const noexcept;
    TaskAwaiter await_transform(Task& task) const noexcept;
    TaskAwaiter await_transform(Task&& task) const noexcept;
    template <class T>
    requires(!IsTaskAwaitable<std::remove_cvref_t<T>>) void await_transform(T&&) const {
        static_assert(AlwaysFalse<T>,
                      "a Task can co_await only NextFrame, WaitForSeconds, "
                      "WaitForSecondsRealtime, WaitUntil, WaitWhile or another Task");
    }

    RoutineState& State() noexcept { return *_state; }
    bool Started() const noexcept { return _started; }
    void MarkStarted() noexcept { _started = true; }
    // Joins the routine of `parent`, which resumes when this task finishes.
    void AttachTo(TaskHandle parent) noexcept;

private:
    RoutineState _ownState;             // used when this task is a routine's root
    RoutineState* _state = &_ownState;  // the root's state once awaited as a child
    std::coroutine_handle<> _continuation;
    bool _started = false;
};

}  // namespace detail

// A coroutine that game code writes and the scheduler runs. Lazily started: calling the
// coroutine function only creates its frame; it runs when passed to CoroutineScheduler::Start or
// awaited by another task. Move-only; destroying a Task destroys its frame (and with it any child
// task that frame owns).
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise;

    Task() noexcept = default;
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Destroy(); }

    // Holds a coroutine frame (not default-constructed or moved from).
    bool IsValid() const noexcept { return static_cast<bool>(_handle); }
    // Ran to its end (normally or by an exception).
    bool IsDone() const noexcept { return _handle && _handle.done(); }

private:
    friend class detail::TaskPromise;
    friend class CoroutineScheduler;

    explicit Task(detail::TaskHandle handle) noexcept : _handle(handle) {}
    detail::TaskHandle Release() noexcept { return std::exchange(_handle, {}); }
    void Destroy() noexcept {
        if (_handle) std::exchange(_handle, {}).destroy();
    }

    detail::TaskHandle _handle;
};

namespace detail {

struct TaskAwaiter {
    Task owned;  // empty when awaiting an lvalue Task, which keeps ownership
    TaskHandle child;

    bool await_ready() const noexcept;
    std::coroutine_handle<> await_suspend(TaskHandle parent) const noexcept;
    void await_resume() const noexcept {}
};

inline Task TaskPromise::get_return_object() noexcept {
    const TaskHandle self = TaskHandle::from_promise(*this);
    _ownState.leaf = self;
    return Task(self);
}

inline WaitAwaiter TaskPromise::await_transform(NextFrame) const noexcept {
    return {WaitKind::NextFrame, 0.0, nullptr};
}
inline WaitAwaiter TaskPromise::await_transform(WaitForSeconds wait) const noexcept {
    return {WaitKind::ScaledTime, wait.seconds, nullptr};
}
inline WaitAwaiter TaskPromise::await_transform(WaitForSecondsRealtime wait) const noexcept {
    return {WaitKind::RealTime, wait.seconds, nullptr};
}
inline WaitAwaiter TaskPromise::await_transform(const WaitUntil& wait) const noexcept {
    return {WaitKind::Until, 0.0, &wait.condition};
}
inline WaitAwaiter TaskPromise::await_transform(const WaitWhile& wait) const noexcept {
    return {WaitKind::While, 0.0, &wait.condition};
}
inline TaskAwaiter TaskPromise::await_transform(Task& task) const noexcept { return TaskAwaiter{Task(), task._handle}; }
inline TaskAwaiter TaskPromise::await_transform(Task&& task) const noexcept {
    const TaskHandle child = task._handle;
    return TaskAwaiter{std::move(task), child};
}

}  // namespace detail

// A started routine, by value: an id that never repeats within a scheduler, so it stays safe to
// ask about (and to Stop) after the routine has ended. The default handle names no routine.
struct CoroutineHandle {
    uint64_t id = 0;

    bool IsValid() const { return id != 0; }
    bool operator==(const CoroutineHandle&) const = default;
};

// Runs routines and resumes them once per frame. Single-threaded (main thread).
//
// Start(task, owner) runs the task up to its first suspension right away and returns its handle
// (already not running if the task finished or threw). Tick() is the frame's resume phase: it
// resumes, in start order, every routine whose wait is satisfied (see the timing rules above);
// routines started during a Tick are not resumed by that Tick.
// Stop, StopAllFor and StopAll end routines by destroying their coroutine frames, and with them
// the chains of children they await. Any of them may be called from inside a running routine,
// also on itself: a routine that is executing is only marked, stops counting as running at once,
// and its frame is destroyed when it next suspends (the code up to that suspension still runs).
// Ending frames runs their destructors, which may themselves start or stop routines.
// Routines are owned by the scheduler; destroying it destroys every frame (not allowed from
// inside one of its routines).
class CoroutineScheduler {
public:
    CoroutineScheduler() = default;
    ~CoroutineScheduler();
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;

    // The process-wide scheduler the frame loop ticks.
    static CoroutineScheduler& Main();

    // `owner` only groups routines for StopAllFor (typically the component that started them).
    // An empty or already started task is logged and yields the default handle.
    CoroutineHandle Start(Task task, const void* owner = nullptr);

    // Ignored (and logged) when called from inside one of this scheduler's routines or Tick.
    void Tick();

    // True if the routine was running and is now stopped.
    bool Stop(CoroutineHandle handle);
    // Stops the routines started with this owner (nullptr: those started without one).
    void StopAllFor(const void* owner);
    void StopAll();

    // Routines started and neither finished nor stopped.
    size_t ActiveCount() const;
    bool IsRunning(CoroutineHandle handle) const;

private:
    struct Entry {
        uint64_t id = 0;
        const void* owner = nullptr;
        detail::TaskHandle root;  // null once the routine has ended
        bool executing = false;   // being resumed (or its condition being evaluated)
        bool stopRequested = false;
    };

    static constexpr size_t NotFound = static_cast<size_t>(-1);

    size_t FindIndex(uint64_t id) const;
    bool IsWaitOver(size_t index);
    void Resume(size_t index);
    void StopAt(size_t index);
    void End(size_t index);
    void Compact();

    std::vector<Entry> _entries;  // in start order, so sorted by id
    uint64_t _nextId = 1;
    // Nesting depth of anything that holds indices into _entries (Tick, resumes, stop loops,
    // frame destruction); entries are only erased when it is 0.
    int _busy = 0;
    bool _hasEnded = false;  // some entries have ended and wait to be erased
};

}  // namespace engine
