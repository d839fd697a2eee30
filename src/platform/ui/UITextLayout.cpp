/*
 * Turns label text with inline colour tags into positioned lines of coloured runs. Build drives
 * the path: ParseMarkup splits the text into runs, these are decoded into glyphs pointing into one
 * printed string, the glyph list is cut into line ranges, and each range is regrouped into runs
 * that are measured and aligned. The tag readers return the length of a match or 0, so the parser
 * can try them in turn and fall through to literal text. FadeFrom later rewrites alphas in place,
 * which relies on both layouts having the same lines and runs.
 */
#include "platform/ui/UITextLayout.h"

#include <algorithm>

#include "platform/ui/SimpleTextMeasurer.h"
#include "platform/ui/TextMeasurer.h"

namespace platform {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// "[RRGGBB]" or "[RRGGBBAA]" at the start of s (a "#" before the digits is the web's spelling of
// the same): its length and colour.
size_t ReadColorTag(std::string_view s, const glm::vec4& base, glm::vec4& color) {
    // Shifts every later index by one when a "#" is present: in "[#ff0000]" the digits start at 2,
    // the "]" sits at 1 + 6 + 1 = 8, and the length returned is 9.
    size_t hash = s.size() > 1 && s[1] == '#' ? 1 : 0;
    // The place of the "]" picks the form, so "[ff000080]" fails the six-digit pass and matches
    // the eight-digit one.
    for (size_t digits : {size_t(6), size_t(8)}) {
        if (s.size() < hash + digits + 2 || s[0] != '[' || s[hash + digits + 1] != ']') {
            continue;
        }
        float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        bool ok = true;
        for (size_t k = 0; k < digits / 2 && ok; ++k) {
            int hi = HexDigit(s[hash + 1 + 2 * k]);
            int lo = HexDigit(s[hash + 2 + 2 * k]);
            ok = hi >= 0 && lo >= 0;
            // A bad digit gives a meaningless channel here, but ok is already false, which ends
            // the loop and keeps the array from being used.
            channels[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        if (ok) {
            // The tag replaces the base RGB but only scales its alpha: "[ff000080]" on a base
            // alpha of 0.5 gives 128 / 255 * 0.5, about 0.25. A six-digit tag leaves the base
            // alpha as it is.
            color = {channels[0], channels[1], channels[2], channels[3] * base.a};
            return hash + digits + 2;
        }
    }
    return 0;
}

bool IsAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A tag the markup cannot draw, at the start of s: its length, or 0 when the brackets hold text.
// These are mistyped colours ("[FF00]", "[GG0000]", "[#FFF]") and style tags ("[b]", "[/url]")
// written for richer markups; printing them would show the player the markup itself.
size_t ReadUnknownTag(std::string_view s) {
    size_t close = s.find(']');
    if (s.empty() || s[0] != '[' || close == std::string_view::npos || close > 40) {
        return 0;
    }
    std::string_view body = s.substr(1, close - 1);
    static constexpr std::string_view Styles[] = {"b", "i", "u", "s", "sub", "sup", "c", "url"};
    std::string_view style = body.substr(body.starts_with('/') ? 1 : 0);
    // Only the opening form takes an argument, so it is matched by prefix; its closing form is
    // found in the list below.
    if (!body.starts_with('/') && style.starts_with("url=")) {
        return close + 1;
    }
    for (std::string_view known : Styles) {
        if (style == known) {
            return close + 1;
        }
    }
    bool hash = body.starts_with('#');
    std::string_view digits = body.substr(hash ? 1 : 0);
    if (digits.size() < 3 || digits.size() > 8 ||
        !std::all_of(digits.begin(), digits.end(), IsAsciiAlnum)) {
        return 0;
    }
    bool allHex =
        std::all_of(digits.begin(), digits.end(), [](char c) { return HexDigit(c) >= 0; });
    bool hasDecimal =
        std::any_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    // The comparison with '9' is enough to find a letter because the characters are known to be
    // ASCII letters or digits by now.
    bool hasLetter = std::any_of(digits.begin(), digits.end(), [](char c) { return c > '9'; });
    bool colourLength = digits.size() == 6 || digits.size() == 8;
    // Bracketed words ("[Boss]") and numbers ("[2013]") stay text.
    if ((hash && allHex) || (allHex && hasDecimal && hasLetter) || (colourLength && hasDecimal)) {
        return close + 1;
    }
    return 0;
}

// Characters that look wrong at the start of a line, and ones that look wrong at its end.
bool NoLineStart(uint32_t c) {
    switch (c) {
    case 0x3001:
    case 0x3002:
    case 0xFF0C:
    case 0xFF0E:
    case 0xFF01:
    case 0xFF1F:
    case 0xFF1A:
    case 0xFF1B:
    case 0xFF09:
    case 0x300D:
    case 0x300F:
    case 0x3011:
    case 0x300B:
    case 0x2019:
    case 0x201D:
    case 0x30FC:
        return true;
    default:
        return false;
    }
}

// Build tests this on the glyph before a possible break and NoLineStart on the glyph after it;
// either one vetoes the break.
bool NoLineEnd(uint32_t c) {
    switch (c) {
    case 0xFF08:
    case 0x300C:
    case 0x300E:
    case 0x3010:
    case 0x300A:
    case 0x2018:
    case 0x201C:
        return true;
    default:
        return false;
    }
}

// One decoded character, the unit in which lines are broken. It holds an offset rather than a view
// because the printed string still grows, and may reallocate, while glyphs are being collected.
struct Glyph {
    size_t offset; // into the printed text
    size_t length;
    uint32_t codepoint;
    size_t color; // index into the colour list
    float width;
};

} // namespace

// The index must be inside s on entry. It moves forward by at least one byte on every path, so a
// loop over the text ends even on malformed input. A bad sequence gives U+FFFD and consumes only
// its first byte; the bytes after it are decoded afresh.
uint32_t UITextLayout::DecodeUtf8(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b0 = byte(i);
    size_t need = 0;
    uint32_t c = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        need = 1;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        need = 2;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        need = 3;
        c = b0 & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    for (size_t k = 1; k <= need; ++k) {
        // A sequence cut short by the end of the text fails here: a final E2 82 yields two U+FFFD,
        // one for the lead byte and one for the stray continuation byte.
        if (i + k >= s.size() || (byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms and surrogates are malformed too.
    static constexpr uint32_t Smallest[4] = {0, 0x80, 0x800, 0x10000};
    // The table is indexed by the number of continuation bytes, so C0 80, which decodes to 0, is
    // refused for being below 0x80.
    if (c < Smallest[need] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += need + 1;
    return c;
}

// Scans byte by byte without decoding, which is sound because no byte of a multi-byte UTF-8
// character equals "[".
std::vector<UITextRun> UITextLayout::ParseMarkup(std::string_view text, const glm::vec4& base,
                                                 bool markup) {
    std::vector<UITextRun> runs;
    std::vector<glm::vec4> stack;
    std::string current;
    auto color = [&] { return stack.empty() ? base : stack.back(); };
    // Gives the pending text the colour now on top of the stack, so it has to run before a tag
    // pushes or pops a colour.
    auto flush = [&] {
        if (!current.empty()) {
            runs.push_back({std::move(current), color(), 0.0f});
            current.clear();
        }
    };
    size_t i = 0;
    while (i < text.size()) {
        if (markup && text[i] == '[') {
            std::string_view rest = text.substr(i);
            // "[#]" is the game's own end-of-colour text; both close the innermost colour, and
            // one with no colour open closes nothing.
            if (rest.substr(0, 3) == "[-]" || rest.substr(0, 3) == "[#]") {
                flush();
                if (!stack.empty()) {
                    stack.pop_back();
                }
                i += 3;
                continue;
            }
            glm::vec4 c;
            // Valid colours must be tried before unknown tags: ReadUnknownTag would also accept
            // "[ff0000]" and drop it without starting the colour.
            if (size_t n = ReadColorTag(rest, base, c)) {
                flush();
                stack.push_back(c);
                i += n;
                continue;
            }
            // The stack is left alone, so a dropped style tag such as "[/b]" does not end a
            // colour.
            if (size_t n = ReadUnknownTag(rest)) {
                flush();
                i += n;
                continue;
            }
        }
        // A "[" that no reader accepted arrives here too and is kept as text.
        current += text[i];
        ++i;
    }
    flush();
    // Runs of equal colour that tags split (an empty tag pair) merge back.
    std::vector<UITextRun> merged;
    for (auto& r : runs) {
        if (!merged.empty() && merged.back().color == r.color) {
            merged.back().text += r.text;
        } else {
            merged.push_back(std::move(r));
        }
    }
    return merged;
}

std::string UITextLayout::StripMarkup(std::string_view text) {
    std::string out;
    for (const auto& r : ParseMarkup(text, glm::vec4(1.0f))) {
        out += r.text;
    }
    return out;
}

// Alphas are computed from the opaque layout and not from the current ones, so repeated fades do
// not compound. Positions and widths stay as they are. At alpha 0 Build could merge runs that
// differ only in alpha, which is why its result can then have fewer runs than this one.
void UITextLayout::FadeFrom(const UITextLayout& opaque, float alpha) {
    for (size_t i = 0; i < mLines.size() && i < opaque.mLines.size(); ++i) {
        auto& runs = mLines[i].runs;
        const auto& from = opaque.mLines[i].runs;
        for (size_t k = 0; k < runs.size() && k < from.size(); ++k) {
            runs[k].color.a = from[k].color.a * alpha;
        }
    }
}

UITextLayout UITextLayout::Build(std::string_view text, const glm::vec4& baseColor,
                                 const Options& options, const TextMeasurer& measurer) {
    UITextLayout layout;
    float fontSize = std::max(options.fontSize, 0.0f);
    // Set before the early return, so a layout of empty text still reports a line height while
    // having no lines. Text made only of tags goes on and yields one empty line.
    layout.mLineHeight = measurer.LineHeight(fontSize);
    if (text.empty()) {
        return layout;
    }

    std::vector<UITextRun> runs = ParseMarkup(text, baseColor, options.markup);
    std::string printed;
    std::vector<glm::vec4> colors;
    std::vector<Glyph> glyphs;
    for (const auto& r : runs) {
        colors.push_back(r.color);
        size_t i = 0;
        while (i < r.text.size()) {
            size_t start = i;
            uint32_t c = DecodeUtf8(r.text, i);
            size_t offset = printed.size();
            printed.append(r.text, start, i - start);
            glyphs.push_back({offset, i - start, c, colors.size() - 1, 0.0f});
        }
    }
    for (auto& g : glyphs) {
        // Line-end characters keep width 0 and are not passed to the measurer.
        if (g.codepoint != '\n' && g.codepoint != '\r') {
            g.width = measurer.MeasureWidth(std::string_view(printed).substr(g.offset, g.length),
                                            fontSize);
        }
    }

    // Each line as a range of glyphs.
    std::vector<std::pair<size_t, size_t>> ranges;
    auto isSpace = [&](size_t k) { return glyphs[k].codepoint == ' '; };
    auto isWide = [&](size_t k) { return SimpleTextMeasurer::IsWide(glyphs[k].codepoint); };
    // Appends one or more half-open glyph ranges for the paragraph [begin, end); an empty
    // paragraph still gives one empty range, which keeps blank lines.
    auto wrapParagraph = [&](size_t begin, size_t end) {
        if (options.wrapWidth <= 0.0f) {
            ranges.emplace_back(begin, end);
            return;
        }
        size_t lineStart = begin;
        while (true) {
            float x = 0.0f;
            // 0 can mean "none" because a real break point is greater than lineStart and so at
            // least 1.
            size_t opportunity = 0; // a break point p > lineStart, or 0
            size_t cut = end;
            for (size_t k = lineStart; k < end; ++k) {
                if (k > lineStart) {
                    // A break point lies before a space, not after it, or on either side of a wide
                    // character.
                    bool between = isSpace(k) || isWide(k) || isWide(k - 1);
                    if (between && !NoLineStart(glyphs[k].codepoint) &&
                        !NoLineEnd(glyphs[k - 1].codepoint)) {
                        opportunity = k;
                    }
                }
                // With glyphs 10 wide and a wrap width of 35, "ab cdef" overflows at "c" and goes
                // back to the break before the space, giving "ab". The rest overflows at "f" with
                // no break point and is split into "cde" and "f". Requiring k > lineStart puts at
                // least one glyph on a line, so a glyph wider than the wrap width cannot stall the
                // loop.
                if (x + glyphs[k].width > options.wrapWidth && k > lineStart) {
                    // A space that overflows is itself the break, so a word that exactly fills the
                    // width stays on its line.
                    if (isSpace(k)) {
                        cut = k;
                    } else if (opportunity > lineStart) {
                        cut = opportunity;
                    } else {
                        cut = k;
                    }
                    break;
                }
                x += glyphs[k].width;
            }
            if (cut >= end) {
                ranges.emplace_back(lineStart, end);
                return;
            }
            size_t lineEnd = cut;
            while (lineEnd > lineStart && isSpace(lineEnd - 1)) {
                --lineEnd;
            }
            ranges.emplace_back(lineStart, lineEnd);
            lineStart = cut;
            while (lineStart < end && isSpace(lineStart)) {
                ++lineStart;
            }
            // Only spaces were left after the break, so no blank line is added for them.
            if (lineStart >= end) {
                return;
            }
        }
    };
    size_t paragraph = 0;
    // Runs one past the last glyph so that the end of the text closes the last paragraph. Text
    // ending in a line feed therefore gets a final empty line.
    for (size_t k = 0; k <= glyphs.size(); ++k) {
        bool lineFeed = k < glyphs.size() && glyphs[k].codepoint == '\n';
        // A carriage return with no line feed after it ends a line by itself. In "\r\n" only the
        // line feed does, and the return before it is trimmed below.
        bool lone = k < glyphs.size() && glyphs[k].codepoint == '\r' &&
                    (k + 1 >= glyphs.size() || glyphs[k + 1].codepoint != '\n');
        if (k == glyphs.size() || lineFeed || lone) {
            size_t end = k;
            if (lineFeed && end > paragraph && glyphs[end - 1].codepoint == '\r') {
                --end;
            }
            wrapParagraph(paragraph, end);
            paragraph = k + 1;
        }
    }

    float widest = 0.0f;
    for (auto [begin, end] : ranges) {
        UITextLine line;
        for (size_t k = begin; k < end; ++k) {
            const Glyph& g = glyphs[k];
            if (line.runs.empty() || line.runs.back().color != colors[g.color]) {
                line.runs.push_back({{}, colors[g.color], 0.0f});
            }
            line.runs.back().text.append(printed, g.offset, g.length);
        }
        for (auto& r : line.runs) {
            // Line widths come from measuring whole runs; the per-glyph widths served only to
            // choose the breaks.
            r.width = measurer.MeasureWidth(r.text, fontSize);
            line.width += r.width;
        }
        widest = std::max(widest, line.width);
        layout.mLines.push_back(std::move(line));
    }
    float block = options.blockWidth > 0.0f ? options.blockWidth : widest;
    float step = layout.mLineHeight + options.lineSpacing;
    for (size_t i = 0; i < layout.mLines.size(); ++i) {
        UITextLine& line = layout.mLines[i];
        switch (options.alignment) {
        case UITextAlignment::Left:
            line.x = 0.0f;
            break;
        case UITextAlignment::Center:
            line.x = 0.5f * (block - line.width);
            break;
        case UITextAlignment::Right:
            line.x = block - line.width;
            break;
        }
        line.y = static_cast<float>(i) * step;
    }
    size_t n = layout.mLines.size();
    // Spacing counts only between lines: three lines of height 20 with spacing 4 are 68 high. The
    // test for 0 keeps the unsigned n - 1 from wrapping.
    layout.mSize = {widest, n == 0 ? 0.0f
                                   : static_cast<float>(n) * layout.mLineHeight +
                                         static_cast<float>(n - 1) * options.lineSpacing};
    return layout;
}

} // namespace platform
