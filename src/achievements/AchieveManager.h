#pragma once

#include "platform/object/Component.h"

// The achievement engine, a manager on "GlobalScripts" reached as Globals.MAchieveManager: it
// will count the achievement events that AchieveEventPublisher sends over the event bus. For now
// it only takes its place on the object and in the registry; it subscribes to nothing yet.
class AchieveManager : public platform::Component {};
