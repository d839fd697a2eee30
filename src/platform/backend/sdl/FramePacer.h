#pragma once

#include <cstdint>

namespace platform {

// Holds the frame loop of the windowed backend to a number of frames per second: given the
// performance counter at the end of a frame, it says until when to wait. Pure arithmetic on
// counter ticks, so that the pacing is the same on every renderer and can be checked without a
// clock.
class FramePacer {
public:
    // fps at most; 0 or less: no cap.
    explicit FramePacer(int fps = 0) : mCap(fps > 0 ? fps : 0) {}

    int Cap() const { return mCap; }

    // Whether a renderer that waits for the display's refresh (Hz; 0 when unknown) already holds
    // a cap, so that waiting here as well would only lose frames.
    static bool VsyncHoldsCap(int refreshHz, int cap);

    // At counter now (frequency ticks a second) a frame has ended: the tick until which the next
    // frame must wait (now or earlier: no wait). The first frame, and the first after a stall
    // longer than a frame, pace from now instead of rushing to catch up.
    uint64_t WaitUntil(uint64_t now, uint64_t frequency);

private:
    int mCap;
    uint64_t mDeadline = 0;
};

} // namespace platform
