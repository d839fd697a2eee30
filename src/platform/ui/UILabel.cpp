#include "platform/ui/UILabel.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/Settings.h"
#include "platform/ui/SimpleTextMeasurer.h"
#include "platform/ui/TextMeasurer.h"

namespace platform {

namespace {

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
    mLineSpacing = std::isnan(spacing) ? 0.0f : spacing;
}

void UILabel::SetMarkup(bool markup) {
    mMarkup = markup;
}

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
    glm::vec2 box = UIWidget::GetSize();
    float wrap = mMaxWidth > 0.0f ? mMaxWidth : box.x;
    CacheKey key{mText, GetColor(), mFontSize, wrap,          mLineSpacing,
                 box.x, mAlignment, mMarkup,   &GetMeasurer()};
    if (!mCacheValid || !(key == mCacheKey)) {
        UITextLayout::Options options;
        options.fontSize = mFontSize;
        options.wrapWidth = wrap;
        options.lineSpacing = mLineSpacing;
        options.blockWidth = box.x;
        options.alignment = mAlignment;
        options.markup = mMarkup;
        mCache = UITextLayout::Build(mText, GetColor(), options, *key.measurer);
        mCacheKey = std::move(key);
        mCacheValid = true;
    }
    return mCache;
}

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
