#pragma once

#include "platform/object/Component.h"

// Tutorial flags for the run, all false at start and never saved. The end of a battle and the
// drop-outs set them; the map, wish and battle panels read and clear them.
class GuideManager : public platform::Component {
public:
    bool IsFootmanGuide = false;
    bool IsCastleGuide = false;
    bool IsWishGuide = false;
    bool IsNewActorAlert = false;
    bool IsNewSkillAlert = false;
};
