#include "platform/backend/sdl/FramePacer.h"

namespace platform {

bool FramePacer::VsyncHoldsCap(int refreshHz, int cap) {
    // A refresh a hertz over the cap still counts (59.94 Hz shows as 60).
    return cap > 0 && refreshHz > 0 && refreshHz <= cap + 1;
}

uint64_t FramePacer::WaitUntil(uint64_t now, uint64_t frequency) {
    if (mCap <= 0 || frequency == 0) {
        return now;
    }
    const uint64_t period = frequency / static_cast<uint64_t>(mCap);
    if (mDeadline == 0 || now > mDeadline + period) {
        mDeadline = now + period;
        return now;
    }
    const uint64_t until = mDeadline;
    mDeadline += period;
    return until;
}

} // namespace platform
