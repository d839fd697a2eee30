#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/object/Weak.h"
#include "platform/time/Coroutine.h"

namespace platform {

class AsyncOperation;
class Component;
class RoutineScheduler;

// A routine: a C++20 coroutine owned by a component, resumed by the engine once per frame after
// the per-frame hooks. It waits with co_await on WaitForSeconds (game time), NextFrame,
// EndOfFrame, WaitUntil or an AsyncOperation. It runs at once up to its first wait when started,
// stands still while its owner is inactive or disabled, and dies with its owner. The rules are
// in src/platform/README.md ("Routines").
class Routine {
public:
    enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, Until, Operation };

    struct promise_type {
        // g++ 12 would otherwise build the promise from the coroutine's arguments.
        promise_type() {}
        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        WaitKind wait = WaitKind::None;
        double untilGameTime = 0.0;
        uint64_t afterFrame = 0;
        std::function<bool()> condition;
        std::shared_ptr<AsyncOperation> operation;
        std::string error; // what escaped the routine, for the log
        RoutineScheduler* scheduler = nullptr;
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : mHandle(h) {}
    Routine(Routine&& other) noexcept : mHandle(other.mHandle) { other.mHandle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(mHandle); }
    bool Done() const { return !mHandle || mHandle.done(); }
    Handle Release() {
        Handle h = mHandle;
        mHandle = nullptr;
        return h;
    }

private:
    Handle mHandle;
};

// Wait for this many seconds of game time (scaled; stands still at time scale 0). A wait of
// nan seconds is logged and lasts until the next frame.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resume on the next frame's routine pass.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resume at the end of this frame, after pending destroys.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::WaitKind::EndOfFrame;
    }
    void await_resume() const noexcept {}
};

// Waiting for a condition, checked on every routine pass from the next frame on.
//
// The rule for every wait: no lambda whose captures are not trivially copyable (a handle, a
// std::function, a string) may be written inside a co_await expression. g++ 12 destroys such a
// lambda twice (after the wait ends), which corrupts the heap; clang is clean. Name the condition
// first and wait on the name; a condition written inline may capture only by reference or plain
// values:
//     auto gone = [target] { return !target.IsAlive(); };
//     co_await WaitUntil(gone);
//     co_await WaitUntil([&done] { return done; });
// WaitUntil refuses, at compile time, a temporary condition that the bug could hit. The wait
// copies the condition into the routine when it suspends, so the named one may go out of scope.
template <class Condition>
concept InlineWaitCondition =
    std::is_trivially_copyable_v<Condition> && std::is_trivially_destructible_v<Condition>;

template <class Condition>
concept WaitCondition = std::is_constructible_v<std::function<bool()>, const Condition&>;

namespace detail {
void SetUntilWait(Routine::Handle h, std::function<bool()> condition);
}

// The awaiter WaitUntil returns. It holds only a pointer, valid until the co_await expression
// ends; await_suspend copies the condition into the routine's promise.
template <class Condition> struct UntilAwaiter {
    const Condition* condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::SetUntilWait(h, std::function<bool()>(*condition));
    }
    void await_resume() const noexcept {}
};

template <class Condition>
    requires WaitCondition<std::remove_cvref_t<Condition>> &&
             (std::is_lvalue_reference_v<Condition> ||
              InlineWaitCondition<std::remove_cvref_t<Condition>>)
UntilAwaiter<std::remove_cvref_t<Condition>> WaitUntil(Condition&& condition) {
    return {&condition};
}

// An operation that completes on a later frame (a scene load). Waiting on it resumes the routine
// on the routine pass of the frame in which it completed.
class AsyncOperation {
public:
    bool IsDone() const { return mDone; }
    // Done, but what it was to do did not happen (a missing scene).
    bool Failed() const { return mFailed; }
    float Progress() const { return mDone ? 1.0f : mProgress; }
    void Complete() { mDone = true; }
    void Fail() { mFailed = true; }
    void SetProgress(float p) { mProgress = p; }

private:
    bool mDone = false;
    bool mFailed = false;
    float mProgress = 0.0f;
};

struct WaitOperation {
    std::shared_ptr<AsyncOperation> operation;
    bool await_ready() const noexcept { return !operation || operation->IsDone(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

inline WaitOperation operator co_await(const std::shared_ptr<AsyncOperation>& op) {
    return WaitOperation{op};
}

class Time;

// What the scheduler and the handles share about one started routine.
struct RoutineState {
    Routine::Handle handle; // null once the frame is gone
    Weak<Component> owner;
    const Component* ownerKey = nullptr;
    bool running = true;    // false once it has finished or been stopped
    bool executing = false; // on the stack now (it, or a routine it started, is running)
};

// Refers to a started routine so that its owner can stop it or ask whether it has finished.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : mState(std::move(state)) {}
    bool IsRunning() const {
        auto s = mState.lock();
        return s && s->running;
    }

private:
    friend class RoutineScheduler;
    std::weak_ptr<RoutineState> mState;
};

// The engine's list of running routines, in the order they were started.
//
// Stopping is safe from anywhere, a routine included: a routine that is on the stack when it is
// stopped (the one running, and every routine that started it) runs on to its next wait and its
// frame is freed then; it is never resumed again.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : mTime(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait; it is kept only if it has not finished.
    RoutineHandle Start(Component& owner, Routine routine);
    // The routine pass: resumes every routine whose wait is over.
    void ResumeFrame();
    // The end of the frame: resumes routines waiting for it.
    void ResumeEndOfFrame();

    // Stopping. Stop ends one routine of the owner; a handle of another owner's routine is
    // refused with a log line.
    void Stop(const Component& owner, const RoutineHandle& routine);
    void StopOwnedBy(const Component& owner);
    void StopAll();
    // Routines that have not finished or been stopped.
    size_t Count() const;

    const Time& GetTime() const { return mTime; }

private:
    using State = std::shared_ptr<RoutineState>;
    bool Resume(const State& s);
    void StopState(RoutineState& s);
    void Sweep();

    const Time& mTime;
    std::vector<State> mEntries;
    bool mSweepNeeded = false;
    bool mInPass = false; // walking the list in ResumeFrame or ResumeEndOfFrame
};

} // namespace platform
