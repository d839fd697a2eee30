#pragma once

#include "platform/object/Component.h"

// The device identifier: on its first frame stores a new GUID under the save key "GUID" when
// the profile has none, and logs the stored one.
class SDKManager : public platform::Component {
public:
    void Start() override;
};
