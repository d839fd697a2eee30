/*
 * Holds a text and its style and turns them into printed lines on demand. Setters only store
 * values; GetLayout compares them with the key of the last build and reuses, refades or rebuilds
 * the lines. Size, runs and plain text are all read from that layout, so they agree with each
 * other. The cache is mutable state changed inside const methods, so even reads of one label must
 * not run concurrently.
 */
#include "platform/ui/UILabel.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/Settings.h"
#include "platform/ui/SimpleTextMeasurer.h"
#include "platform/ui/TextMeasurer.h"

namespace platform {

namespace {

// NaN becomes 0 as well: NaN never equals itself, so in the cache key it would force a rebuild on
// each call.
float NonNegative(float v) {
    return std::isnan(v) || v < 0.0f ? 0.0f : v;
}

} // namespace

UILabel::UILabel() {
    SetSize({0.0f, 0.0f});
}

void UILabel::Configure(const Settings& settings) {
    UIWidget::Configure(settings);
    mText = settings.GetString("text", mText);
    // Goes through the setter, as do width and spacing below, so that settings are cleaned the
    // same way as values from code.
    SetFontSize(settings.GetFloat("fontSize", mFontSize));
    if (auto a = settings.Find("alignment")) {
        if (*a == "left") {
            mAlignment = UITextAlignment::Left;
        } else if (*a == "center") {
            mAlignment = UITextAlignment::Center;
        } else if (*a == "right") {
            mAlignment = UITextAlignment::Right;
        } else {
            Log::Error(settings.Source() + ": UILabel alignment \"" + *a +
                       "\" is not left, center or right");
        }
    }
    SetMaxWidth(settings.GetFloat("maxWidth", mMaxWidth));
    SetLineSpacing(settings.GetFloat("lineSpacing", mLineSpacing));
    mMarkup = settings.GetBool("markup", mMarkup);
}

void UILabel::SetText(std::string text) {
    mText = std::move(text);
}

void UILabel::SetFontSize(float size) {
    mFontSize = NonNegative(size);
}

void UILabel::SetAlignment(UITextAlignment alignment) {
    mAlignment = alignment;
}

void UILabel::SetMaxWidth(float width) {
    mMaxWidth = NonNegative(width);
}

void UILabel::SetLineSpacing(float spacing) {
    // Negative spacing is kept and only NaN is replaced.
    mLineSpacing = std::isnan(spacing) ? 0.0f : spacing;
}

void UILabel::SetMarkup(bool markup) {
    mMarkup = markup;
}

// The pointer found here is part of the cache key, so a switch to another measurer lays the text
// out again.
const TextMeasurer& UILabel::GetMeasurer() const {
    if (mMeasurer) {
        return *mMeasurer;
    }
    if (const TextMeasurer* m = GetEngine().GetBackend().GetTextMeasurer()) {
        return *m;
    }
    return SimpleTextMeasurer::Default();
}

const UITextLayout& UILabel::GetLayout() const {
    // The base size is needed here: UILabel::GetSize calls GetLayout for a side of 0 and would
    // recurse.
    glm::vec2 box = UIWidget::GetSize();
    float wrap = mMaxWidth > 0.0f ? mMaxWidth : box.x;
    glm::vec4 color = GetColor();
    glm::vec3 rgb(color);
    const TextMeasurer* measurer = &GetMeasurer();
    const CacheKey& k = mCacheKey;
    // Each input of the build except alpha must be compared here and stored again below; a new
    // layout option left out would keep showing old lines. The box height is absent because it
    // does not enter the build.
    bool sameLines = mCacheValid && k.text == mText && k.rgb == rgb && k.fontSize == mFontSize &&
                     k.wrap == wrap && k.spacing == mLineSpacing && k.block == box.x &&
                     k.alignment == mAlignment && k.markup == mMarkup && k.measurer == measurer;
    if (sameLines && color.a == mCacheAlpha) {
        return mCache;
    }
    // Fading by scaling the alphas is exact only where no two run colours can become equal;
    // a faint, invisible or broken alpha lays the text out with the colour as it is.
    bool fadable = std::isfinite(color.a) && color.a >= MinFadableAlpha;
    // Only alpha changed, so no text is measured. Fading starts from the opaque layout, not from
    // mCache, so going from 1 to 0.5 to 0.25 does not multiply the steps together.
    if (sameLines && fadable && mFadable) {
        mCache.FadeFrom(mOpaque, color.a);
        mCacheAlpha = color.a;
        return mCache;
    }
    UITextLayout::Options options;
    options.fontSize = mFontSize;
    options.wrapWidth = wrap;
    options.lineSpacing = mLineSpacing;
    options.blockWidth = box.x;
    options.alignment = mAlignment;
    options.markup = mMarkup;
    if (fadable) {
        mOpaque = UITextLayout::Build(mText, glm::vec4(rgb, 1.0f), options, *measurer);
        mCache = mOpaque;
        mCache.FadeFrom(mOpaque, color.a);
    } else {
        // No opaque layout exists for this build. With mFadable false, the next change of alpha
        // rebuilds instead of fading from an empty layout.
        mOpaque = UITextLayout();
        mCache = UITextLayout::Build(mText, color, options, *measurer);
    }
    mFadable = fadable;
    mCacheKey.text = mText;
    mCacheKey.rgb = rgb;
    mCacheKey.fontSize = mFontSize;
    mCacheKey.wrap = wrap;
    mCacheKey.spacing = mLineSpacing;
    mCacheKey.block = box.x;
    mCacheKey.alignment = mAlignment;
    mCacheKey.markup = mMarkup;
    mCacheKey.measurer = measurer;
    mCacheAlpha = color.a;
    mCacheValid = true;
    return mCache;
}

// A box of 200 x 0 around text printed at 150 x 24 gives 200 x 24. When both sides are set, the
// text is not laid out at all.
glm::vec2 UILabel::GetSize() const {
    glm::vec2 box = UIWidget::GetSize();
    if (box.x > 0.0f && box.y > 0.0f) {
        return box;
    }
    glm::vec2 printed = GetLayout().Size();
    return {box.x > 0.0f ? box.x : printed.x, box.y > 0.0f ? box.y : printed.y};
}

std::vector<std::vector<UITextRun>> UILabel::GetParsedRuns() const {
    std::vector<std::vector<UITextRun>> out;
    for (const auto& line : GetLayout().Lines()) {
        out.push_back(line.runs);
    }
    return out;
}

// Line feeds go between printed lines, so breaks made by wrapping appear too and the result can
// differ from mText even without tags.
std::string UILabel::GetPrintedText() const {
    std::string out;
    const auto& lines = GetLayout().Lines();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            out += '\n';
        }
        for (const auto& r : lines[i].runs) {
            out += r.text;
        }
    }
    return out;
}

} // namespace platform
