#include "platform/time/Routine.h"

#include <cmath>
#include <exception>

#include "platform/log/Log.h"
#include "platform/object/Component.h"
#include "platform/time/Time.h"

namespace platform {

void Routine::promise_type::unhandled_exception() {
    try {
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
    p.untilGameTime = (p.scheduler ? p.scheduler->GetTime().GameTime() : 0.0) + wait;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = Routine::WaitKind::NextFrame;
    p.afterFrame = p.scheduler ? p.scheduler->GetTime().FrameCount() : 0;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = Routine::WaitKind::Until;
    p.condition = condition;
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
        return {};
    }
    Entry e{routine.Release(), owner.GetWeak(), &owner, std::make_shared<bool>(true)};
    e.handle.promise().scheduler = this;
    RoutineHandle result(e.running);
    if (Resume(e)) {
        mEntries.push_back(std::move(e));
    }
    return result;
}

// Resumes one routine; false when it has finished (and its frame is gone).
bool RoutineScheduler::Resume(Entry& e) {
    auto& p = e.handle.promise();
    p.wait = Routine::WaitKind::None;
    p.condition = nullptr;
    p.operation.reset();
    Routine::Handle previous = mCurrent;
    bool previousStop = mStopCurrent;
    mCurrent = e.handle;
    mStopCurrent = false;
    e.handle.resume();
    bool stopped = mStopCurrent;
    mCurrent = previous;
    mStopCurrent = previousStop;
    if (stopped) {
        e.handle.destroy();
        e.handle = nullptr;
        *e.running = false;
        return false;
    }
    if (e.handle.done()) {
        if (!p.error.empty()) {
            Log::Error("Exception in routine: " + p.error);
        }
        e.handle.destroy();
        e.handle = nullptr;
        *e.running = false;
        return false;
    }
    return true;
}

void RoutineScheduler::ResumeFrame() {
    // Routines started during this pass wait for the next one.
    size_t count = mEntries.size();
    for (size_t i = 0; i < count && i < mEntries.size(); ++i) {
        if (!mEntries[i].handle) {
            continue;
        }
        if (!mEntries[i].owner.IsAlive()) {
            mEntries[i].handle.destroy();
            mEntries[i].handle = nullptr;
            *mEntries[i].running = false;
            mSweepNeeded = true;
            continue;
        }
        if (!mEntries[i].owner->IsActiveAndEnabled()) {
            continue;
        }
        auto& p = mEntries[i].handle.promise();
        bool ready = false;
        switch (p.wait) {
        case Routine::WaitKind::None:
            ready = true;
            break;
        case Routine::WaitKind::Seconds:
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
        if (ready) {
            // Copy: the resumed routine may start others and grow the list.
            Entry e = mEntries[i];
            if (!Resume(e)) {
                mEntries[i].handle = nullptr;
                mSweepNeeded = true;
            }
        }
    }
    Sweep();
}

void RoutineScheduler::ResumeEndOfFrame() {
    size_t count = mEntries.size();
    for (size_t i = 0; i < count && i < mEntries.size(); ++i) {
        if (!mEntries[i].handle ||
            mEntries[i].handle.promise().wait != Routine::WaitKind::EndOfFrame) {
            continue;
        }
        if (!mEntries[i].owner.IsAlive()) {
            mEntries[i].handle.destroy();
            mEntries[i].handle = nullptr;
            *mEntries[i].running = false;
            mSweepNeeded = true;
            continue;
        }
        Entry e = mEntries[i];
        if (!Resume(e)) {
            mEntries[i].handle = nullptr;
            mSweepNeeded = true;
        }
    }
    Sweep();
}

void RoutineScheduler::StopOwnedBy(const Component& owner) {
    for (auto& e : mEntries) {
        if (e.handle && e.ownerKey == &owner) {
            if (e.handle == mCurrent) {
                mStopCurrent = true;
            } else {
                e.handle.destroy();
            }
            e.handle = nullptr;
            *e.running = false;
            mSweepNeeded = true;
        }
    }
}

void RoutineScheduler::StopAll() {
    for (auto& e : mEntries) {
        if (e.handle) {
            e.handle.destroy();
            e.handle = nullptr;
            *e.running = false;
        }
    }
    mEntries.clear();
    mSweepNeeded = false;
}

void RoutineScheduler::Sweep() {
    if (!mSweepNeeded) {
        return;
    }
    std::erase_if(mEntries, [](const Entry& e) { return !e.handle; });
    mSweepNeeded = false;
}

} // namespace platform
