#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

class TextMeasurer;

// A stretch of label text in one colour. The colour is already resolved: a colour tag's RGB (and
// alpha for an eight-digit tag) or the label's colour outside tags, times the label's alpha.
struct UITextRun {
    std::string text;
    glm::vec4 color{1.0f};
    float width = 0.0f; // design pixels, by the measurer that laid the text out
};

// One printed line: its runs left to right, where it starts and how wide it is.
struct UITextLine {
    std::vector<UITextRun> runs;
    float x = 0.0f; // left edge from the label rectangle's left edge (alignment applied)
    float y = 0.0f; // top edge, downward from the text block's top edge
    float width = 0.0f;
};

enum class UITextAlignment { Left, Center, Right };

// Label text handling: the colour-tag markup and line breaking.
//
// Markup: "[RRGGBB]" (or "[RRGGBBAA]", either with a "#" before the digits) starts a colour,
// hexadecimal either case; "[-]" (or "[#]") ends the colour most recently started, so tags nest
// ("[ff0000]red [00ff00]green[-] red again[-]"). What cannot be drawn is dropped, never shown:
// an end tag with no colour open, a mistyped colour ("[FF00]", "[GG0000]", "[#FFF]") and style
// tags of richer markups ("[b]", "[/i]", "[url=...]"). Brackets around words or numbers
// ("[Boss]", "[2013]") and an unclosed "[" are text.
//
// Breaking: explicit line feeds (a carriage return before one is dropped) end lines; with a wrap
// width lines break at spaces, and wide (CJK) characters break anywhere; a word longer than the
// width is split between characters. Spaces at a wrap point are dropped.
class UITextLayout {
public:
    struct Options {
        float fontSize = 20.0f;
        float wrapWidth = 0.0f; // 0: no wrapping
        float lineSpacing = 0.0f;
        float blockWidth = 0.0f; // width lines are aligned within; 0: the widest line
        UITextAlignment alignment = UITextAlignment::Left;
        bool markup = true;
    };

    // Runs of text with their colours, in order; line feeds stay inside the run texts.
    static std::vector<UITextRun> ParseMarkup(std::string_view text, const glm::vec4& baseColor,
                                              bool markup = true);
    // The text with every tag removed, as it will be printed.
    static std::string StripMarkup(std::string_view text);

    // Parses, breaks and aligns. Lines are never empty of runs unless the text line is empty.
    static UITextLayout Build(std::string_view text, const glm::vec4& baseColor,
                              const Options& options, const TextMeasurer& measurer);

    const std::vector<UITextLine>& Lines() const { return mLines; }
    float LineHeight() const { return mLineHeight; }
    // The printed block: widest line by number of lines times the line height plus spacing.
    glm::vec2 Size() const { return mSize; }

    // Fading without laying out again: every run takes the alpha of the same run in `opaque`
    // times alpha. `opaque` is this layout as built for the colour at alpha 1; for an alpha
    // above 0 the result is what Build gives for the colour at that alpha.
    void FadeFrom(const UITextLayout& opaque, float alpha);

    // UTF-8 helpers: decoding one character (malformed bytes count as one character each).
    static uint32_t DecodeUtf8(std::string_view s, size_t& index);

private:
    std::vector<UITextLine> mLines;
    float mLineHeight = 0.0f;
    glm::vec2 mSize{0.0f};
};

} // namespace platform
