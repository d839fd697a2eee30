/*
 * Reads the clip setting, with the current value as the fallback.
 */
#include "battle/DeathClip.h"

#include "platform/object/Settings.h"

void DeathClip::Configure(const platform::Settings& settings) {
    clip = settings.GetString("clip", clip);
}
