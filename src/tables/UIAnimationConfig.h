#pragma once

#include <string>
#include <string_view>

#include "tables/ConfigBase.h"
#include "tables/RecordMap.h"

// The open animation of one panel: "1" fly-in, "2" scale-in, "3" fade-in.
struct UIAnimationStruct {
    std::string panelName;
    std::string animationType;
    float duration = 0.0f;
    float flyInStartPos = 0.0f;
    float flyInEndPos = 0.0f;
    float startAlpha = 0.0f;
    float endAlpha = 0.0f;
    float startScaleX = 0.0f;
    float startScaleY = 0.0f;
    float startScaleZ = 0.0f;
    float endScaleX = 0.0f;
    float endScaleY = 0.0f;
    float endScaleZ = 0.0f;
};

// Panel open animations by panel class name.
// Text "Config/UIAnimationConfig", 13 cells per record; the first record of a key wins.
class UIAnimationConfig : public ConfigBase {
public:
    static constexpr std::string_view Name = "UIAnimationConfig";

    UIAnimationConfig() : ConfigBase(std::string(Name)) {}
    bool Load(std::string_view allString) override;

    // The record of a key, or nullptr.
    const UIAnimationStruct* Find(std::string_view key) const { return mRecords.Find(key); }
    // Every record in file order.
    const RecordMap<std::string, UIAnimationStruct>& Records() const { return mRecords; }
    size_t Count() const { return mRecords.Count(); }

private:
    RecordMap<std::string, UIAnimationStruct> mRecords;
};
