#pragma once

#include "platform/object/Component.h"

// The rewarded adverts, a manager on "GlobalScripts" reached as Globals.MAdsHelper, between the
// advert panel and the platform's advert service. For now it only takes its place on the object
// and in the registry; it shows no adverts yet.
class AdsHelper : public platform::Component {};
