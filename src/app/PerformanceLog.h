#pragma once

#include <string>

#include "platform/object/Component.h"

// A frame-rate overlay for scenes that carry one: "fps: {0}" in the screen rectangle at
// (100, 100) of 150 x 150, refreshed every half second of real time from the frames counted
// and their accumulated real frame time. The text is drawn by a UILabel on the same object
// (placed and sized by the scene); without one the overlay only keeps the text.
class PerformanceLog : public platform::Component {
public:
    static constexpr float UpdateInterval = 0.5f;
    static constexpr float LabelX = 100.0f;
    static constexpr float LabelY = 100.0f;
    static constexpr float LabelSize = 150.0f;

    void Update() override;

    // The label as last shown ("fps: 60"); empty before the first half second.
    const std::string& GetLabel() const { return mLabel; }
    float GetFps() const { return mFps; }

private:
    int mFrames = 0;
    double mAccumulated = 0.0;
    double mNextUpdate = UpdateInterval;
    float mFps = 0.0f;
    std::string mLabel;
};
