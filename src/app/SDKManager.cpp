/*
 * Creates an identifier only while the save key is absent, so later runs keep the stored one, and
 * logs what the profile returns; without a profile it logs an error and stops.
 */
#include "app/SDKManager.h"

#include <string>

#include "core/Globals.h"
#include "platform/log/Log.h"
#include "platform/services/Guid.h"
#include "profile/DataCenter.h"
#include "tables/GameDefines.h"

void SDKManager::Start() {
    DataCenter* data = Globals::Resolve(Globals::Instance().MDataCenter, *this);
    if (!data) {
        platform::Log::Error("SDKManager: no DataCenter to keep the device identifier");
        return;
    }
    if (!data->DataHasKey(GameDefines::GUID)) {
        data->SetDataString(GameDefines::GUID, platform::NewGuid());
    }
    platform::Log::Info("!!!!!GUID: " + data->GetDataString(GameDefines::GUID) + "!!!!!");
}
