#pragma once

#include <string>
#include <vector>

#include "platform/ui/UITextLayout.h"
#include "platform/ui/UIWidget.h"

namespace platform {

class TextMeasurer;

// A text widget with the colour-tag markup ("[RRGGBB]text[-]", see UITextLayout), a font size
// in design pixels, an alignment, wrapping and line spacing.
//
// Wrapping: at maxWidth when it is above 0, else at the widget's width when that is above 0,
// else never. A width or height of 0 takes the printed text's size.
//
// Renderer: draw GetLayout() inside the widget's rectangle: the text block is centred
// vertically in the rectangle; each line at its x (alignment applied) and y (down from the
// block's top), its runs left to right, each in its run colour with the alpha multiplied by
// UIDrawItem::panelAlpha. Glyphs are fontSize design pixels tall, so fontSize × UIDrawItem::scale.y
// screen pixels. Measure with the same fonts that Backend::GetTextMeasurer reports.
//
// Settings: text, fontSize, alignment ("left", "center", "right"), maxWidth, lineSpacing,
// markup (true: tags are read), plus the UIWidget settings (width, height default 0 here).
class UILabel : public UIWidget {
public:
    UILabel();
    void Configure(const Settings& settings) override;

    const std::string& GetText() const { return mText; }
    void SetText(std::string text);
    float GetFontSize() const { return mFontSize; }
    void SetFontSize(float size);
    UITextAlignment GetAlignment() const { return mAlignment; }
    void SetAlignment(UITextAlignment alignment);
    float GetMaxWidth() const { return mMaxWidth; }
    void SetMaxWidth(float width);
    float GetLineSpacing() const { return mLineSpacing; }
    void SetLineSpacing(float spacing);
    bool GetMarkup() const { return mMarkup; }
    void SetMarkup(bool markup);

    // The widget's size, with 0 sides replaced by the printed text's.
    glm::vec2 GetSize() const override;
    // The printed lines (recomputed only when something they depend on changed).
    const UITextLayout& GetLayout() const;
    // The (text, colour) runs of each printed line.
    std::vector<std::vector<UITextRun>> GetParsedRuns() const;
    // The printed text without tags, lines joined by line feeds.
    std::string GetPrintedText() const;
    glm::vec2 GetPrintedSize() const { return GetLayout().Size(); }

    // The measurer in use: the backend's, else the headless one. Tests may set their own.
    const TextMeasurer& GetMeasurer() const;
    void SetMeasurer(const TextMeasurer* measurer) { mMeasurer = measurer; }

private:
    static constexpr float MinFadableAlpha = 1e-6f;

    std::string mText;
    float mFontSize = 20.0f;
    UITextAlignment mAlignment = UITextAlignment::Left;
    float mMaxWidth = 0.0f;
    float mLineSpacing = 0.0f;
    bool mMarkup = true;
    const TextMeasurer* mMeasurer = nullptr; // not owned; outlives the label

    // What the printed lines depend on. The alpha is left out: a fade (a floating text's)
    // only recolours the lines, from the layout built at alpha 1.
    struct CacheKey {
        std::string text;
        glm::vec3 rgb{0.0f};
        float fontSize = 0.0f, wrap = 0.0f, spacing = 0.0f, block = 0.0f;
        UITextAlignment alignment = UITextAlignment::Left;
        bool markup = true;
        const TextMeasurer* measurer = nullptr;
    };
    mutable CacheKey mCacheKey{};
    mutable UITextLayout mOpaque; // built at alpha 1, when mFadable
    mutable UITextLayout mCache;
    mutable float mCacheAlpha = 1.0f;
    mutable bool mFadable = false;
    mutable bool mCacheValid = false;
};

} // namespace platform
