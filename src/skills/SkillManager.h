#pragma once

#include "platform/object/Component.h"

// The unit skills, a manager on "GlobalScripts" reached as Globals.MSkillManager. For now it only
// takes its place on the object and in the registry; it has no behaviour yet.
class SkillManager : public platform::Component {};
