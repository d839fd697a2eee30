/*
 * Drives coroutines frame by frame on behalf of the components that own them. Start moves a
 * coroutine frame into a shared RoutineState and runs it; each co_await then records in the
 * promise what it waits for, and the two passes read that record to decide whom to Resume.
 * Stopping only marks a state and frees its frame if it is not on the stack. Entries leave the
 * list in Sweep at the end of a pass, or in StopAll outside one, so walks by index stay valid.
 */
#include "platform/time/Routine.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/log/Log.h"
#include "platform/object/Component.h"
#include "platform/time/Time.h"

namespace platform {

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the exception in flight to sort it by type. The text is kept in the promise
        // because Resume logs it once the coroutine has reached its final suspend.
        throw;
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown exception";
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (mHandle) {
            mHandle.destroy();
        }
        mHandle = other.mHandle;
        // Without this both objects would destroy the same frame.
        other.mHandle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (mHandle) {
        mHandle.destroy();
    }
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = Routine::WaitKind::Seconds;
    float wait = seconds;
    // A table formula can give 0/0; such a wait would never end without a word.
    if (std::isnan(wait)) {
        Log::Warning("WaitForSeconds of nan seconds waits for the next frame");
        wait = 0.0f;
    }
    // An absolute deadline: 1.5 seconds asked for at game time 10 ends at 11.5.
    p.untilGameTime = (p.scheduler ? p.scheduler->GetTime().GameTime() : 0.0) + wait;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = Routine::WaitKind::NextFrame;
    // Suspended in frame 7, the routine is ready from frame 8, even if frame 7's pass is still to
    // come.
    p.afterFrame = p.scheduler ? p.scheduler->GetTime().FrameCount() : 0;
}

void detail::SetUntilWait(Routine::Handle h, std::function<bool()> condition) {
    auto& p = h.promise();
    p.wait = Routine::WaitKind::Until;
    p.condition = std::move(condition);
    p.afterFrame = p.scheduler ? p.scheduler->GetTime().FrameCount() : 0;
}

void WaitOperation::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = Routine::WaitKind::Operation;
    p.operation = operation;
}

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.Valid() || !owner.IsAlive()) {
        // The refused routine never ran, since it starts suspended; its frame goes with the
        // parameter.
        return {};
    }
    auto s = std::make_shared<RoutineState>();
    s->handle = routine.Release();
    s->owner = owner.GetWeak();
    s->ownerKey = &owner;
    s->handle.promise().scheduler = this;
    // Listed before its first run, so that stopping its owner from inside that run finds it.
    mEntries.push_back(s);
    if (!Resume(s)) {
        // The finished entry stays listed until the next sweep, because Start may be called from a
        // routine while a pass walks the list.
        mSweepNeeded = true;
    }
    return RoutineHandle(s);
}

// Resumes one routine; false when it has ended (finished or stopped) and its frame is gone.
bool RoutineScheduler::Resume(const State& s) {
    auto& p = s->handle.promise();
    // The old wait is cleared before resuming, as the next co_await writes its own into the same
    // fields and may set only some of them.
    p.wait = Routine::WaitKind::None;
    p.condition = nullptr;
    p.operation.reset();
    s->executing = true;
    s->handle.resume();
    s->executing = false;
    if (s->running && !s->handle.done()) {
        return true;
    }
    // The error lives in the promise, so it must be read before the frame is destroyed.
    if (s->handle.done() && !p.error.empty()) {
        Log::Error("Exception in routine: " + p.error);
    }
    // Reached by a finished routine and by one stopped while executing, whose frame StopState left
    // alone.
    s->handle.destroy();
    s->handle = nullptr;
    s->running = false;
    return false;
}

void RoutineScheduler::ResumeFrame() {
    // Routines started during this pass wait for the next one.
    size_t count = mEntries.size();
    mInPass = true;
    for (size_t i = 0; i < count && i < mEntries.size(); ++i) {
        // A copy: the routine may start others (growing the list) or stop everything.
        State s = mEntries[i];
        if (!s->running) {
            continue;
        }
        if (!s->owner.IsAlive()) {
            StopState(*s);
            continue;
        }
        // The deadline of a seconds wait does not move meanwhile: if it passes while the owner is
        // disabled, the routine resumes on the first pass after enabling.
        if (!s->owner->IsActiveAndEnabled()) {
            continue;
        }
        auto& p = s->handle.promise();
        bool ready = false;
        switch (p.wait) {
        case Routine::WaitKind::None:
            ready = true;
            break;
        case Routine::WaitKind::Seconds:
            // The tolerance accepts a sum of frame times that rounding left a hair under the
            // deadline.
            ready = mTime.GameTime() >= p.untilGameTime - 1e-9;
            break;
        case Routine::WaitKind::NextFrame:
            ready = mTime.FrameCount() > p.afterFrame;
            break;
        case Routine::WaitKind::Until:
            if (mTime.FrameCount() > p.afterFrame) {
                try {
                    ready = p.condition && p.condition();
                } catch (const std::exception& ex) {
                    // After a throw ready stays false, so the condition is tried again on the next
                    // pass.
                    Log::Error(std::string("Exception in routine condition: ") + ex.what());
                }
            }
            break;
        case Routine::WaitKind::Operation:
            ready = !p.operation || p.operation->IsDone();
            break;
        case Routine::WaitKind::EndOfFrame:
            break;
        }
        // The condition may have stopped it.
        if (ready && s->running && !Resume(s)) {
            mSweepNeeded = true;
        }
    }
    mInPass = false;
    Sweep();
}

void RoutineScheduler::ResumeEndOfFrame() {
    size_t count = mEntries.size();
    mInPass = true;
    for (size_t i = 0; i < count && i < mEntries.size(); ++i) {
        State s = mEntries[i];
        // Running is tested first because a stopped routine's handle may already be null, and its
        // promise must not be touched.
        if (!s->running || s->handle.promise().wait != Routine::WaitKind::EndOfFrame) {
            continue;
        }
        if (!s->owner.IsAlive()) {
            StopState(*s);
            continue;
        }
        if (!Resume(s)) {
            mSweepNeeded = true;
        }
    }
    mInPass = false;
    Sweep();
}

void RoutineScheduler::StopState(RoutineState& s) {
    if (!s.running) {
        return;
    }
    // Marked before the frame is destroyed, so a destructor in the frame that stops the same
    // routine again returns early instead of destroying it twice.
    s.running = false;
    mSweepNeeded = true;
    // A frame on the stack is freed by Resume once it suspends.
    if (!s.executing && s.handle) {
        s.handle.destroy();
        s.handle = nullptr;
    }
}

void RoutineScheduler::Stop(const Component& owner, const RoutineHandle& routine) {
    // The lock fails once the entry has been swept, so stopping a routine that ended long ago does
    // nothing.
    State s = routine.mState.lock();
    if (!s || !s->running) {
        return;
    }
    if (s->ownerKey != &owner) {
        Log::Warning("StopRoutine: the routine belongs to another component; left running");
        return;
    }
    StopState(*s);
}

void RoutineScheduler::StopOwnedBy(const Component& owner) {
    for (const State& s : mEntries) {
        if (s->ownerKey == &owner) {
            StopState(*s);
        }
    }
}

void RoutineScheduler::StopAll() {
    for (const State& s : mEntries) {
        StopState(*s);
    }
    // During a pass the list is being walked; it is swept at the end of the pass.
    if (!mInPass) {
        mEntries.clear();
        mSweepNeeded = false;
    }
}

size_t RoutineScheduler::Count() const {
    // Stopped entries can linger until a sweep, so the list's size would be too high.
    return static_cast<size_t>(
        std::count_if(mEntries.begin(), mEntries.end(), [](const State& s) { return s->running; }));
}

void RoutineScheduler::Sweep() {
    if (!mSweepNeeded) {
        return;
    }
    std::erase_if(mEntries, [](const State& s) { return !s->running; });
    mSweepNeeded = false;
}

} // namespace platform
