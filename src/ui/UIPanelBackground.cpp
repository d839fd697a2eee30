/*
 * Passes its own animation record to CreateAnimation, or null when the tables are absent.
 */
#include "ui/UIPanelBackground.h"

#include "core/Globals.h"
#include "tables/DataTableManager.h"

void UIPanelBackground::Init() {
    DataTableManager* tables = Globals::Instance().MDataTableManager.Get();
    CreateAnimation(tables ? tables->GetUIAnimationType(WindowName()) : nullptr);
}
