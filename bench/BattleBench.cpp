// Battle frames with real units on the shipped content: the unit registry, the shared state
// machine, contacts on the sides' layers, animation. Two scenes per unit count: "March" (both
// sides walking, far apart, nobody in contact) and "Melee" (both sides standing in pairs of
// opponents that hit each other for nothing, so attacks, hit delivery and attack effects run and
// nobody dies). The "allocs" counter is the allocations per frame, counted by a replaced global
// operator new. Units keep their attack effect and their arrow and show them again, so neither
// scene allocates once it is under way (measured here: 0 marching, a handful over thousands of
// fighting frames, where some list first grows).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "app/GameComponents.h"
#include "battle/BattleScene.h"
#include "battle/MonsterBase.h"
#include "battle/NPCManager.h"
#include "core/Globals.h"
#include "frame/ScenesManager.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "profile/DataCenter.h"
#include "tables/DataTableManager.h"
#include "tables/MonsterConfig.h"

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

// The controller's castle side only: no stage set-up, no waves.
class FieldOnly : public BattleScene {
public:
    void Awake() override {}
    void Start() override {}
    void Update() override {}
};

// The kinds of the unit table that are built, by record id.
constexpr int Kinds[] = {1, 9, 2, 101, 102, 107, 1001, 1002, 1007, 1008};

struct Battle {
    explicit Battle(bool melee, int units) {
        platform::Log::SetConsoleEnabled(false);
        platform::EngineOptions o;
        o.resourceRoot = CD_SOURCE_RESOURCES;
        engine = std::make_unique<platform::Engine>(std::move(o));
        RegisterGameComponents(engine->GetFactory());
        platform::GameObject* global = engine->CreateObject("GlobalScripts");
        Globals& g = Globals::Instance();
        g = Globals();
        g.MDataTableManager = global->AddComponent<DataTableManager>()->GetWeak<DataTableManager>();
        g.MDataCenter = global->AddComponent<DataCenter>()->GetWeak<DataCenter>();
        auto* scenes = global->AddComponent<ScenesManager>();
        scenes->SetSceneID(0); // the tutorial: no purchase gate, no enemy upgrades
        g.MScenesManager = scenes->GetWeak<ScenesManager>();
        auto* npc = global->AddComponent<NPCManager>();
        g.MNPCManager = npc->GetWeak<NPCManager>();
        engine->CreateObject(std::string(BattleScene::ObjectName))->AddComponent<FieldOnly>();
        DataTableManager* tables = g.MDataTableManager.Get();
        for (int i = 0; i < units; ++i) {
            MonsterStruct ms = *tables->GetMonsterConfig(Kinds[i % std::size(Kinds)]);
            bool actor = i % 2 == 0;
            int lane = (i / 2) % 6;
            float slot = static_cast<float>(i / 12);
            if (melee) {
                ms.attack = 0; // hits land and do nothing, so the melee lasts
            }
            platform::GameObject* o = npc->CreateNPC(ms, actor);
            if (!o) {
                continue;
            }
            float x = melee ? slot * 3.0f + (actor ? 0.15f : -0.15f)
                            : (actor ? 200.0f : -200.0f) + slot * 0.7f;
            o->GetTransform().SetPosition({x, 0.11f * lane, -0.1f - 0.01f * lane});
            if (!actor) {
                o->GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
            }
            if (melee) {
                o->GetComponent<MonsterBase>()->GetMonsterConfig().moveSpeed = 0;
            }
        }
        for (int i = 0; i < 120; ++i) {
            engine->RunFrame(); // contacts found, clips under way
        }
    }
    ~Battle() { Globals::Instance() = Globals(); }

    std::unique_ptr<platform::Engine> engine;
};

void Run(benchmark::State& state, bool melee) {
    Battle battle(melee, static_cast<int>(state.range(0)));
    size_t frames = 0;
    size_t start = gAllocations.load();
    for (auto _ : state) {
        battle.engine->RunFrame();
        ++frames;
    }
    state.counters["allocs"] =
        static_cast<double>(gAllocations.load() - start) / static_cast<double>(frames);
}

void BM_BattleMarch(benchmark::State& state) {
    Run(state, false);
}
void BM_BattleMelee(benchmark::State& state) {
    Run(state, true);
}

BENCHMARK(BM_BattleMarch)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleMelee)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
