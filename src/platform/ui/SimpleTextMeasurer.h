#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ui/TextMeasurer.h"

namespace platform {

// The headless text metrics: every narrow character is half the font size wide, every wide one
// (Chinese, Japanese, Korean, full-width forms) the whole font size; a line is the font size
// tall. Simple enough that tests can work widths out by hand.
class SimpleTextMeasurer : public TextMeasurer {
public:
    static constexpr float NarrowWidth = 0.5f;
    static constexpr float WideWidth = 1.0f;

    float MeasureWidth(std::string_view utf8, float fontSize) const override;
    float LineHeight(float fontSize) const override { return fontSize; }

    // The measurer every label falls back to when the backend has none.
    static const SimpleTextMeasurer& Default();
    // East-Asian wide characters: these wrap at any character and measure a whole em.
    static bool IsWide(uint32_t codepoint);
};

} // namespace platform
