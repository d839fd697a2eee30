/*
 * Reads panel animation records and keys them by panelName; a second record for a panel is logged
 * and dropped.
 */
#include "tables/UIAnimationConfig.h"

bool UIAnimationConfig::Load(std::string_view allString) {
    singleLine = 13;
    ForEachRecord(LoadFile(allString), [this](ConfigRow& row) {
        UIAnimationStruct r;
        r.panelName = row.Text("panelName");
        r.animationType = row.Text("animationType");
        r.duration = row.Float("duration");
        r.flyInStartPos = row.Float("flyInStartPos");
        r.flyInEndPos = row.Float("flyInEndPos");
        r.startAlpha = row.Float("startAlpha");
        r.endAlpha = row.Float("endAlpha");
        r.startScaleX = row.Float("startScaleX");
        r.startScaleY = row.Float("startScaleY");
        r.startScaleZ = row.Float("startScaleZ");
        r.endScaleX = row.Float("endScaleX");
        r.endScaleY = row.Float("endScaleY");
        r.endScaleZ = row.Float("endScaleZ");
        // A copy, not a reference: moving r into Add's by-value parameter takes panelName's text
        // with it, before Add looks the key up and before the log line needs it.
        std::string key = r.panelName;
        if (!mRecords.Add(key, std::move(r))) {
            LogDuplicate("UIAnimation", key);
        }
    });
    return true;
}
