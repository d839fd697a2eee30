#pragma once

#include "platform/object/Component.h"

// The unit registry of a battle, a manager on "GlobalScripts" reached as Globals.MNPCManager:
// every living unit of both sides by its unit id, and the road by which a hit reaches its
// target. For now it only takes its place on the object and in the registry; it holds no units.
class NPCManager : public platform::Component {};
