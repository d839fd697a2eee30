/*
 * Reads the base widget's settings, then texture path, UV rectangle and shader name, with current
 * values as defaults.
 */
#include "platform/ui/UITexture.h"

#include "platform/object/Settings.h"

namespace platform {

void UITexture::Configure(const Settings& settings) {
    UIWidget::Configure(settings);
    mTexture = settings.GetString("texture", mTexture);
    mUvRect = settings.GetVec4("uvRect", mUvRect);
    mShader = settings.GetString("shader", mShader);
}

} // namespace platform
