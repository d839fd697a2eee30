// Battle frames of the real battle on the shipped content: the shipped "Battle" scene with its
// controller on stage 100 (money into a battle panel every 0.1 s, the hard-stage drain, the
// castles, the castle-defence zone), the unit registry, the shared state machine of the built
// kinds, contacts on the sides' layers, buffs, particle effects that follow units, animation.
// Two scenes per unit count: "March" (both sides walking, far apart, nobody in contact) and
// "Front" (the two sides standing face to face in pairs of opponents that hit each other for
// nothing, so attacks, hit delivery and attack effects run and nobody dies). The stage's waves
// are put off (its start time is moved past the run), so the unit count stays what it says.
//
// "Box2DBroadphase" runs Box2D's bare broad phase (bench/Box2DBroadphaseReference) over the same
// boxes of the Front scene as they stand each frame, for the ratio against the engine's contact
// pass, which is a part of each battle frame.
//
// The "allocs" counter is the heap allocations per frame, counted by a replaced global operator
// new: a steady frame allocates nothing (measured here: 0 in every run; a falling stone, a new
// unit or the battle's end do allocate, which is why the stage has no stones, its waves are put
// off and its castle outlasts the drain). Measured here (15 cores, shared): a Front frame 23 us,
// 155 us, 0.8 ms at 100, 500, 2000 units; the engine's contact pass 14, 91, 425 us against
// Box2D's broad phase 7, 33, 149 us over the same 203, 1003, 4003 boxes.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "Box2DBroadphaseReference.h"
#include "app/GameComponents.h"
#include "battle/BattleScene.h"
#include "battle/MonsterBase.h"
#include "battle/NPCManager.h"
#include "core/Globals.h"
#include "frame/ScenesManager.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneManager.h"
#include "profile/CurrencyManager.h"
#include "profile/DataCenter.h"
#include "skills/ParticleManager.h"
#include "tables/DataTableManager.h"
#include "tables/MonsterConfig.h"
#include "ui/IUIPanelBattle.h"
#include "ui/UIManager.h"
#include "ui/UIWindow.h"

namespace {

std::atomic<size_t> gAllocations{0};

} // namespace

// g++ sees these replacements inline and takes free() of what operator new returned for a
// mismatch; both ends are malloc's.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// A chapter-3 stage (the drain runs) whose sky drops no stones (stones are new objects).
constexpr int Stage = 100;

// The battle panel's money as the panel keeps it: added up and capped at the stage's limit.
class MoneyPanel : public UIWindow, public IUIPanelBattle {
public:
    MoneyPanel() : UIWindow(IUIPanelBattle::ClassWindowName) {}
    void UpdateMoney(float number, bool isInit) override {
        money = std::min(isInit ? number : money + number, limit);
    }
    void ChangePanel() override {}
    float GetMoney() const override { return money; }
    SlotState GetSlotState(int /*slot*/) const override { return {}; }
    float money = 0.0f;
    float limit = 1e9f;
};

// The shipped stage table with the bench stage's first wave put off past the run.
std::string StagesWithoutWaves() {
    std::ifstream in(std::string(CD_SOURCE_RESOURCES) + "/Config/StageConfig.txt");
    std::stringstream text;
    text << in.rdbuf();
    std::string all = text.str();
    std::string key = "\n" + std::to_string(Stage) + "\t";
    size_t row = all.find(key);
    if (row == std::string::npos) {
        return all;
    }
    size_t cell = row + key.size();
    size_t end = all.find('\t', cell);
    return all.replace(cell, end - cell, "1000000");
}

// The kinds of the unit table that are built, by record id.
constexpr int Kinds[] = {1, 9, 2, 101, 102, 107, 1001, 1002, 1007, 1008};

struct Battle {
    Battle(bool front, int units) {
        platform::Log::SetConsoleEnabled(false);
        platform::EngineOptions o;
        o.resourceRoot = CD_SOURCE_RESOURCES;
        engine = std::make_unique<platform::Engine>(std::move(o));
        RegisterGameComponents(engine->GetFactory());
        engine->GetFactory().Register<MoneyPanel>("BenchMoneyPanel");
        engine->GetResources().AddText("Config/StageConfig", StagesWithoutWaves());
        platform::GameObject* global = engine->CreateObject("GlobalScripts");
        global->DontDestroyOnLoad();
        Globals& g = Globals::Instance();
        g = Globals();
        g.MDataTableManager = global->AddComponent<DataTableManager>()->GetWeak<DataTableManager>();
        g.MDataCenter = global->AddComponent<DataCenter>()->GetWeak<DataCenter>();
        g.MCurrencyManager = global->AddComponent<CurrencyManager>()->GetWeak<CurrencyManager>();
        auto* scenes = global->AddComponent<ScenesManager>();
        scenes->SetSceneID(Stage);
        g.MScenesManager = scenes->GetWeak<ScenesManager>();
        g.MNPCManager = global->AddComponent<NPCManager>()->GetWeak<NPCManager>();
        g.MParticleManager = global->AddComponent<ParticleManager>()->GetWeak<ParticleManager>();
        auto* ui = global->AddComponent<UIManager>();
        g.MUIManager = ui->GetWeak<UIManager>();
        platform::GameObject* panelObject = engine->CreateObject("UIPanelBattle");
        panelObject->DontDestroyOnLoad();
        panel = panelObject->AddComponent<MoneyPanel>();
        ui->AddWindow(*panel);

        engine->GetScenes().LoadScene("Battle");
        platform::GameObject* bs = engine->FindObject(BattleScene::ObjectName);
        battle = bs ? bs->GetComponent<BattleScene>() : nullptr;
        if (!battle) {
            return;
        }
        panel->limit = static_cast<float>(battle->GetMoneyLimit());
        // The drain goes on for the whole run without ending the battle.
        battle->SetActorCastalBlood(1000000000, true);
        // Every unit is owned for the bench: the purchase gate is the panel's business.
        DataCenter* data = g.MDataCenter.Get();
        ParticleManager* particles = g.MParticleManager.Get();
        for (int id : Kinds) {
            data->SetRaceBuyID(id);
        }
        for (int i = 0; i < units; ++i) {
            int id = Kinds[i % std::size(Kinds)];
            bool actor = i % 2 == 0;
            platform::GameObject* o = battle->CreateNPC(id, actor);
            if (!o) {
                continue;
            }
            auto* mb = o->GetComponent<MonsterBase>();
            float slot = static_cast<float>(i / 12);
            if (front) {
                // Hits land and do nothing, so the front holds.
                mb->GetMonsterConfig().attack = 0;
                mb->GetMonsterConfig().moveSpeed = 0;
            }
            float x = front ? slot * 3.0f + (actor ? 0.15f : -0.15f)
                            : (actor ? 1000.0f : -1000.0f) + slot * 0.7f;
            glm::vec3 p = o->GetTransform().GetPosition();
            o->GetTransform().SetPosition({x, p.y, p.z});
            // A buff and its glow on every fourth unit.
            if (i % 4 == 0) {
                mb->ChangeBuffAttack(0.2f, BuffName::BloodThirsty);
                particles->CreateParticle("BloodThirsty", o, -1.0f);
            }
        }
        for (int i = 0; i < 120; ++i) {
            engine->RunFrame(); // contacts found, clips under way, first money ticks
        }
    }
    ~Battle() { Globals::Instance() = Globals(); }

    // The boxes as the contact pass sees them now, for the reference; a body per unit root.
    void Boxes(std::vector<Box2DBroadphaseReference::Box>& out) {
        out.clear();
        for (platform::BoxCollider* box : engine->FindComponents<platform::BoxCollider>()) {
            if (!box->IsActiveAndEnabled()) {
                continue;
            }
            glm::vec3 min, max;
            box->GetWorldBounds(min, max);
            platform::GameObject* root = &box->GetGameObject();
            while (root->GetTransform().GetParent() && !root->GetComponent<platform::Rigidbody>()) {
                root = &root->GetTransform().GetParent()->GetGameObject();
            }
            uint8_t flags = (box->IsTrigger() ? Box2DBroadphaseReference::Trigger : 0) |
                            (box->MeetsTriggers() ? Box2DBroadphaseReference::MeetsTriggers : 0);
            out.push_back({static_cast<uint32_t>(out.size()), min.x, min.y, min.z, max.x, max.y,
                           max.z, platform::BoxCollider::LayerBit(box->GetLayer()), box->GetMask(),
                           static_cast<uint32_t>(root->GetInstanceId()), flags});
        }
    }

    std::unique_ptr<platform::Engine> engine;
    BattleScene* battle = nullptr;
    MoneyPanel* panel = nullptr;
};

void Run(benchmark::State& state, bool front) {
    Battle battle(front, static_cast<int>(state.range(0)));
    if (!battle.battle) {
        state.SkipWithError("the Battle scene has no controller");
        return;
    }
    size_t frames = 0;
    size_t start = gAllocations.load();
    for (auto _ : state) {
        battle.engine->RunFrame();
        ++frames;
    }
    state.counters["allocs"] =
        static_cast<double>(gAllocations.load() - start) / static_cast<double>(frames);
    state.counters["money"] = battle.panel->money;
}

void BM_BattleMarch(benchmark::State& state) {
    Run(state, false);
}
void BM_BattleFront(benchmark::State& state) {
    Run(state, true);
}

void BM_Box2DBroadphase(benchmark::State& state) {
    Battle battle(true, static_cast<int>(state.range(0)));
    Box2DBroadphaseReference reference;
    std::vector<Box2DBroadphaseReference::Box> boxes;
    for (auto _ : state) {
        state.PauseTiming();
        battle.engine->RunFrame();
        battle.Boxes(boxes);
        state.ResumeTiming();
        reference.Step(boxes);
        benchmark::DoNotOptimize(reference.ContactCount());
    }
    state.counters["boxes"] = static_cast<double>(boxes.size());
    state.counters["contacts"] = static_cast<double>(reference.ContactCount());
}

// The engine's own contact pass over the same boxes, timed the same way.
void BM_EngineContactPass(benchmark::State& state) {
    Battle battle(true, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        battle.engine->RunFrame();
        state.ResumeTiming();
        battle.engine->GetPhysics().Step();
    }
    state.counters["contacts"] = static_cast<double>(battle.engine->GetPhysics().ContactCount());
}

BENCHMARK(BM_BattleMarch)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFront)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineContactPass)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2DBroadphase)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
