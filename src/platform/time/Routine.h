#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/Weak.h"

namespace platform {

class AsyncOperation;
class Component;
class RoutineScheduler;

// A routine: a C++20 coroutine owned by a component, resumed by the engine once per frame after
// the per-frame hooks. It waits with co_await on WaitForSeconds (game time), NextFrame,
// EndOfFrame, WaitUntil or an AsyncOperation. It runs at once up to its first wait when started,
// and dies with its owner.
class Routine {
public:
    enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, Until, Operation };

    struct promise_type {
        // g++ 12 would otherwise build the promise from the coroutine's arguments.
        promise_type() {}
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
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
    using Handle = std::coroutine_handle<promise_type>;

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

// Resume on the first routine pass at which the condition holds (checked from the next frame).
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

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

// Refers to a started routine so that its owner can stop it or ask whether it has finished.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<bool> running) : mRunning(std::move(running)) {}
    bool IsRunning() const {
        auto r = mRunning.lock();
        return r && *r;
    }

private:
    std::weak_ptr<bool> mRunning;
};

class Time;

// The engine's list of running routines, in the order they were started.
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
    void StopOwnedBy(const Component& owner);
    void StopAll();
    size_t Count() const { return mEntries.size(); }

    const Time& GetTime() const { return mTime; }

private:
    struct Entry {
        Routine::Handle handle;
        Weak<Component> owner;
        const Component* ownerKey;
        std::shared_ptr<bool> running;
    };
    bool Resume(Entry& e);
    void Sweep();

    const Time& mTime;
    std::vector<Entry> mEntries;
    bool mSweepNeeded = false;
    // The routine being resumed right now; stopping it is deferred until it suspends.
    Routine::Handle mCurrent;
    bool mStopCurrent = false;
};

} // namespace platform
