// Cost of the data side of the game: the boot from the start scene to the login request and
// the first frame (tables loaded, profile restored or created, balances restored), one formula
// evaluation, and one enciphered store write. Boots run on the SQLite store (what a player
// has) and on the in-memory one (the game's own share of the cost).
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/GameComponents.h"
#include "core/Globals.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/scene/SceneManager.h"
#include "profile/DataCenter.h"
#include "tables/MathEvaluate.h"

namespace fs = std::filesystem;

namespace {

// A folder of its own under /tmp for the run's store files, removed at the end.
class BenchFolder {
public:
    // mkdtemp fills in the X characters of its argument, so the pattern has to be a writable
    // string. The path is kept only after the folder has been made.
    BenchFolder() {
        std::string pattern = (fs::temp_directory_path() / "data-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            mPath = pattern;
        }
    }
    ~BenchFolder() {
        // The error_code overload makes a failed removal a silent no-op, where the throwing one
        // would end the program from a destructor.
        std::error_code ec;
        fs::remove_all(mPath, ec);
    }
    // A copy would delete the folder in its own destructor while the original was still using it.
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    const fs::path& Path() const { return mPath; }

private:
    fs::path mPath;
};

std::string Row(const std::vector<std::string>& cells) {
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) {
        // The tab goes before every cell but the first, so {"a", "b"} gives "a\tb\n" with no
        // trailing tab.
        line += (i ? "\t" : "") + cells[i];
    }
    return line + "\n";
}

// Tables of the shape the boot reads (global record, castle upgrade 29, 126 stages with their
// drop-outs, the 24 units), for checkouts that do not ship the content tables yet.
void AddStandInTables(platform::Resources& resources) {
    // Each name first gets a text with only a header. Five of them are added again below with data
    // rows; the others stay without any.
    for (const char* name :
         {"WordConfig", "UIAnimationConfig", "GameGlobalConfig", "MonsterConfig",
          "MonsterUpgradeConfig", "SkillConfig", "StageConfig", "ArmorTypeConfig", "ItemConfig",
          "CurrencyConversionConfig", "WishConfig", "CastleUpgradeConfig", "AchieveConfig",
          "DropOutConfig", "SignInConfig", "TipsConfig"}) {
        resources.AddText(std::string("Config/") + name, "header\n");
    }
    resources.AddText("Config/GameGlobalConfig",
                      Row(std::vector<std::string>(10, "h")) +
                          Row({"1", "1.5", "2", "1000", "2", "30", "1", "2", "4", "5"}));
    resources.AddText("Config/CastleUpgradeConfig",
                      Row(std::vector<std::string>(7, "h")) +
                          Row({"29", "Energy", "10", "{0}+5", "castle", "100", "{0}*2"}));
    std::string stages = Row(std::vector<std::string>(49, "h"));
    std::string drops = Row(std::vector<std::string>(5, "h"));
    for (int s = 1; s <= 126; ++s) {
        // Every cell defaults to "1". Cell 0 then takes the stage number, and the last cell takes
        // the id that opens the matching drop-out row: stage 1 points to 101 and stage 126 to 226.
        // Both sides use 100 + s and must change together.
        std::vector<std::string> cells(49, "1");
        cells[0] = std::to_string(s);
        cells[48] = std::to_string(100 + s);
        stages += Row(cells);
        drops += Row({std::to_string(100 + s), "drop", MathEvaluate::FormatSkillPartsString(s, 1),
                      "0.5", "1"});
    }
    resources.AddText("Config/StageConfig", stages);
    resources.AddText("Config/DropOutConfig", drops);
    std::string units = Row(std::vector<std::string>(21, "h"));
    // The ids have gaps (107, 1007 and 1008 are absent), so they are listed and not counted up.
    for (int id : {1,   2,   3,   4,   5,    6,    7,    8,    101,  102,  103,  104,
                   105, 106, 108, 109, 1001, 1002, 1003, 1004, 1005, 1006, 1009, 1010}) {
        std::vector<std::string> cells(21, "1");
        cells[0] = std::to_string(id);
        units += Row(cells);
    }
    resources.AddText("Config/MonsterConfig", units);
}

// One boot: the engine, the start scene (whose boot component requests the login scene) and
// its first frame. Answers false when the scene did not load.
bool Boot(std::unique_ptr<platform::PreferenceStore> store, bool& standInTables) {
    // A null store means the caller's open failed. Passed on, it would leave the options without a
    // store, and the engine would run on its own in-memory one, giving a SQLite case the wrong
    // figures.
    if (!store) {
        return false;
    }
    platform::EngineOptions options;
    options.resourceRoot = CD_SOURCE_RESOURCES;
    options.prefs = std::move(store);
    // The engine is local, so its teardown, and that of the store it now owns, happens before Boot
    // returns and counts in the measured time.
    platform::Engine engine(std::move(options));
    standInTables = !engine.GetResources().LoadText("Config/GameGlobalConfig");
    if (standInTables) {
        AddStandInTables(engine.GetResources());
    }
    RegisterGameComponents(engine.GetFactory());
    engine.GetScenes().LoadBuildList();
    if (!engine.GetScenes().LoadScene("SceneStart")) {
        return false;
    }
    engine.RunFrame();
    return true;
}

void Label(benchmark::State& state, bool standInTables) {
    // Times from the two sets of tables are not comparable, so the label shows which one a result
    // comes from.
    state.SetLabel(standInTables ? "stand-in tables" : "shipped tables");
}

void BM_BootNewProfileSqlite(benchmark::State& state) {
    BenchFolder folder;
    fs::path path = folder.Path() / "prefs.sqlite";
    bool standIn = false;
    for (auto _ : state) {
        // Each iteration must find no profile, so the database goes together with SQLite's
        // write-ahead log and shared-memory files, outside the timing. The previous Boot has
        // already destroyed its engine by now. On the first pass there is nothing to delete, which
        // is not an error.
        state.PauseTiming();
        std::error_code ec;
        fs::remove(path, ec);
        fs::remove(path.string() + "-wal", ec);
        fs::remove(path.string() + "-shm", ec);
        state.ResumeTiming();
        if (!Boot(platform::SqlitePreferenceStore::Open(path), standIn)) {
            // SkipWithError only marks the run as failed; the return is what leaves the loop.
            state.SkipWithError("boot failed");
            return;
        }
    }
    Label(state, standIn);
}
BENCHMARK(BM_BootNewProfileSqlite)->Unit(benchmark::kMillisecond);

void BM_BootExistingProfileSqlite(benchmark::State& state) {
    BenchFolder folder;
    fs::path path = folder.Path() / "prefs.sqlite";
    bool standIn = false;
    // This untimed boot writes the profile that every timed boot below reopens from the same file.
    if (!Boot(platform::SqlitePreferenceStore::Open(path), standIn)) {
        state.SkipWithError("first boot failed");
        return;
    }
    for (auto _ : state) {
        if (!Boot(platform::SqlitePreferenceStore::Open(path), standIn)) {
            state.SkipWithError("boot failed");
            return;
        }
    }
    Label(state, standIn);
}
BENCHMARK(BM_BootExistingProfileSqlite)->Unit(benchmark::kMillisecond);

void BM_BootNewProfileMemory(benchmark::State& state) {
    bool standIn = false;
    for (auto _ : state) {
        // A fresh store is empty by construction, so nothing needs clearing between iterations and
        // the timer is never paused.
        if (!Boot(std::make_unique<platform::MemoryPreferenceStore>(), standIn)) {
            state.SkipWithError("boot failed");
            return;
        }
    }
    Label(state, standIn);
}
BENCHMARK(BM_BootNewProfileMemory)->Unit(benchmark::kMillisecond);

void BM_BootExistingProfileMemory(benchmark::State& state) {
    // A profile written by one first boot, copied into each run's store.
    platform::MemoryPreferenceStore profile;
    {
        platform::EngineOptions options;
        options.resourceRoot = CD_SOURCE_RESOURCES;
        // No store is set in the options, so the engine creates its own. The unchecked cast below
        // relies on that being a MemoryPreferenceStore.
        platform::Engine engine(std::move(options));
        if (!engine.GetResources().LoadText("Config/GameGlobalConfig")) {
            AddStandInTables(engine.GetResources());
        }
        RegisterGameComponents(engine.GetFactory());
        engine.GetScenes().LoadScene("SceneStart");
        engine.RunFrame();
        // The copy has to be taken inside this block, since the engine owns the store and both go
        // at the closing brace.
        profile = static_cast<platform::MemoryPreferenceStore&>(engine.GetPrefs());
    }
    bool standIn = false;
    for (auto _ : state) {
        state.PauseTiming();
        // Boot consumes the store it is given, so every iteration needs its own copy, made while
        // the timer is paused.
        auto store = std::make_unique<platform::MemoryPreferenceStore>(profile);
        state.ResumeTiming();
        if (!Boot(std::move(store), standIn)) {
            state.SkipWithError("boot failed");
            return;
        }
    }
    Label(state, standIn);
}
BENCHMARK(BM_BootExistingProfileMemory)->Unit(benchmark::kMillisecond);

void BM_Evaluate(benchmark::State& state) {
    // The formula is built once, outside the loop, so that only its evaluation is timed.
    const std::string formula = MathEvaluate::FormatFormula("{0}*1.1+5", 121);
    for (auto _ : state) {
        benchmark::DoNotOptimize(MathEvaluate::Evaluate(formula));
    }
}
BENCHMARK(BM_Evaluate);

void BM_Encrypt(benchmark::State& state) {
    for (auto _ : state) {
        // DoNotOptimize keeps the otherwise unused result alive, so the compiler cannot drop the
        // work.
        benchmark::DoNotOptimize(MathEvaluate::Encrypt("1250"));
    }
}
BENCHMARK(BM_Encrypt);

// One SetDataString: cipher plus one committed store write.
void BM_EncipheredWrite(benchmark::State& state) {
    // Declared before the engine and so destroyed after it: the store is closed before its folder
    // is removed.
    BenchFolder folder;
    platform::EngineOptions options;
    options.resourceRoot = "/nonexistent-resource-root";
    // Argument 1 selects SQLite; argument 0 leaves the store unset and measures the engine's
    // in-memory default. A failed open has to stop here, or that default would be timed under the
    // "sqlite" label.
    if (state.range(0) == 1) {
        options.prefs = platform::SqlitePreferenceStore::Open(folder.Path() / "prefs.sqlite");
        if (!options.prefs) {
            state.SkipWithError("cannot open the store");
            return;
        }
    }
    platform::Engine engine(std::move(options));
    platform::GameObject* global = engine.CreateObject("GlobalScripts");
    global->SetActive(false); // the store operations without the profile restore
    DataCenter* data = global->AddComponent<DataCenter>();
    const std::string values[2] = {"1250", "1251"};
    size_t n = 0;
    for (auto _ : state) {
        // n++ & 1 alternates between 0 and 1, so no write repeats the value stored just before it.
        data->SetDataString("money", values[n++ & 1]);
    }
    state.SetLabel(state.range(0) == 1 ? "sqlite" : "memory");
}
BENCHMARK(BM_EncipheredWrite)->Arg(0)->Arg(1);

} // namespace

int main(int argc, char** argv) {
    // Silenced before anything runs, so that log output neither mixes with the results nor adds
    // console time to them.
    platform::Log::SetConsoleEnabled(false);
    benchmark::Initialize(&argc, argv);
    // Initialize takes the flags it knows out of argv; anything left over, such as a mistyped
    // flag, ends the program with 1 before a benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
