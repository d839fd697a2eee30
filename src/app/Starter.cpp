/*
 * Brings the game up from one component: Awake sets the engine options, fills the registry and
 * connects the profile's save notices to the interface, Start prepares the game status, and
 * quitting is passed on to Globals.
 */
#include "app/Starter.h"

#include "app/GlobalsBoot.h"
#include "core/GameStatusManager.h"
#include "core/Globals.h"
#include "platform/Engine.h"
#include "profile/DataCenter.h"
#include "tables/DataTableManager.h"
#include "ui/UIManager.h"
#include "ui/UIPanelLabelTip.h"

namespace {

constexpr int SaveRefusedWord = 2580;
constexpr int SaveResumedWord = 2581;

// The save notices go to the message strip; until the interface can show it, the profile
// asks again on a later frame (and the log has said it already).
bool ShowSaveNotice(const platform::Component& asking, bool saving) {
    Globals& globals = Globals::Instance();
    UIManager* ui = Globals::Resolve(globals.MUIManager, asking);
    DataTableManager* tables = Globals::Resolve(globals.MDataTableManager, asking);
    // False means "not shown yet", so the profile keeps the notice and asks again.
    if (!ui || !tables || !ui->PanelParent()) {
        return false;
    }
    UIPanelLabelTip* tip = ui->GetUIPanel<UIPanelLabelTip>();
    if (!tip) {
        return false;
    }
    tip->SetDescription(tables->GetWordText(saving ? SaveResumedWord : SaveRefusedWord));
    return true;
}

} // namespace

void Starter::Awake() {
    GetEngine().SetRunInBackground(true);
    GetEngine().SetScreenSleep(false);
    // Must come before the profile is resolved below, since this call fills the registry field it
    // is read from.
    GlobalsBoot::Awake(GetEngine());
    GetGameObject().DontDestroyOnLoad();
    if (DataCenter* data = Globals::Resolve(Globals::Instance().MDataCenter, *this)) {
        // The handler is stored in the profile and may outlive this component, so it holds a weak
        // reference and answers false once the component is gone.
        platform::Weak<Starter> self = GetWeak<Starter>();
        data->SetSaveNoticeHandler([self](bool saving) {
            const Starter* starter = self.Get();
            return starter && ShowSaveNotice(*starter, saving);
        });
    }
}

void Starter::Start() {
    GameStatusManager::Instance().Initialize();
    GameStatusManager::Instance().SetGameState(GameState::GAME_STATE_INITIAL);
}

void Starter::OnApplicationQuit() {
    Globals::Instance().QuitGame();
}
