#pragma once

#include <string_view>

namespace platform {

// How wide a piece of text is when drawn, for label wrapping and alignment. Sizes are design
// pixels; the font size is the label's. The headless build measures with SimpleTextMeasurer; a
// windowed backend answers its real font metrics through Backend::GetTextMeasurer so that
// wrapping matches what is drawn.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;

    // Width of UTF-8 text on one line (no line breaks in it).
    virtual float MeasureWidth(std::string_view utf8, float fontSize) const = 0;
    // Distance from one line's top to the next one's before the label's own line spacing.
    virtual float LineHeight(float fontSize) const { return fontSize; }
};

} // namespace platform
