/*
 * Estimates text width without a font, by sorting code points into narrow and wide and scaling by
 * the font size.
 */
#include "platform/ui/SimpleTextMeasurer.h"

#include "platform/ui/UITextLayout.h"

namespace platform {

bool SimpleTextMeasurer::IsWide(uint32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
           (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

float SimpleTextMeasurer::MeasureWidth(std::string_view utf8, float fontSize) const {
    float ems = 0.0f;
    size_t i = 0;
    while (i < utf8.size()) {
        // Only this call moves i forward, so the loop ends only if each decode consumes at least
        // one byte.
        uint32_t c = UITextLayout::DecodeUtf8(utf8, i);
        ems += IsWide(c) ? WideWidth : NarrowWidth;
    }
    // One Latin letter and one Chinese character at size 20 give 1.5 ems, so 30.
    return ems * fontSize;
}

const SimpleTextMeasurer& SimpleTextMeasurer::Default() {
    static const SimpleTextMeasurer measurer;
    return measurer;
}

} // namespace platform
