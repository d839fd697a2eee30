#include "app/GameComponents.h"

#include "app/PerformanceLog.h"
#include "app/RegisterFrameComponents.h"
#include "app/SDKManager.h"
#include "app/Starter.h"
#include "core/GuideManager.h"
#include "platform/object/ComponentFactory.h"
#include "profile/CurrencyManager.h"
#include "profile/DataCenter.h"
#include "profile/LocalMethod.h"
#include "tables/DataTableManager.h"

void RegisterGameComponents(platform::ComponentFactory& factory) {
    factory.Register<Starter>("Starter");
    factory.Register<GuideManager>("GuideManager");
    factory.Register<PerformanceLog>("PerformanceLog");
    factory.Register<SDKManager>("SDKManager");
    factory.Register<DataTableManager>("DataTableManager");
    factory.Register<DataCenter>("DataCenter");
    factory.Register<CurrencyManager>("CurrencyManager");
    factory.Register<LocalMethod>("LocalMethod");
    RegisterFrameComponents(factory);
}
