#pragma once

#include "platform/object/Component.h"

// The battle start effects, a manager on "GlobalScripts" reached as Globals.MBattleManager. For
// now it only takes its place on the object and in the registry; it has no behaviour yet.
class BattleManager : public platform::Component {};
