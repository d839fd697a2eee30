// Cost of the preference store's writes: the game writes every profile change at once, each
// commit flushed to the disk (synchronous=FULL), and a first run writes a default under each of
// about 200 keys at boot, in one batch. Run it on a real disk (TMPDIR), not a tmpfs, or the
// flushes cost nothing.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/log/Log.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace fs = std::filesystem;
using platform::SqlitePreferenceStore;

namespace {

// A folder of its own under /tmp for the run's store files, removed at the end.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            mPath = pattern;
        }
    }
    ~BenchFolder() {
        std::error_code ec;
        fs::remove_all(mPath, ec);
    }
    const fs::path& Path() const { return mPath; }

private:
    fs::path mPath;
};

// A store with a realistic profile in it, so writes go into a tree of the game's size.
std::unique_ptr<SqlitePreferenceStore> ProfileSizedStore(const fs::path& path) {
    auto store = SqlitePreferenceStore::Open(path);
    for (int i = 0; store && i < 200; ++i) {
        store->SetString("key" + std::to_string(i), "TmCdPSYONSs=");
    }
    return store;
}

void BM_SetString(benchmark::State& state) {
    BenchFolder folder;
    auto store = ProfileSizedStore(folder.Path() / "prefs.sqlite");
    if (!store) {
        state.SkipWithError("cannot open the store");
        return;
    }
    // An enciphered value of the usual length (one or two DES blocks in Base64).
    const std::string values[2] = {"TmCdPSYONSs=", "q5uY0mR7/2tWc2GJbWyBvA=="};
    size_t n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->SetString("money", values[n++ & 1]));
    }
}
BENCHMARK(BM_SetString);

void BM_SetInt(benchmark::State& state) {
    BenchFolder folder;
    auto store = ProfileSizedStore(folder.Path() / "prefs.sqlite");
    if (!store) {
        state.SkipWithError("cannot open the store");
        return;
    }
    std::int32_t n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->SetInt("finishSceneID", ++n));
    }
}
BENCHMARK(BM_SetInt);

// A new store receiving 200 distinct keys one commit each (how the first boot wrote its defaults
// before they were batched). Opening the new file is left out of the time.
void BM_FirstWrite200Keys(benchmark::State& state) {
    BenchFolder folder;
    std::vector<std::string> keys;
    for (int i = 0; i < 200; ++i) {
        keys.push_back("localflag" + std::to_string(i));
    }
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto store = SqlitePreferenceStore::Open(folder.Path() / ("new" + std::to_string(run++)));
        if (!store) {
            state.SkipWithError("cannot open the store");
            return;
        }
        state.ResumeTiming();
        for (const std::string& key : keys) {
            benchmark::DoNotOptimize(store->SetString(key, "TmCdPSYONSs="));
        }
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}
BENCHMARK(BM_FirstWrite200Keys)->Unit(benchmark::kMillisecond);

// The same 200 keys in one batch, as the first boot writes them now.
void BM_FirstStart200KeysInOneBatch(benchmark::State& state) {
    BenchFolder folder;
    std::vector<std::string> keys;
    for (int i = 0; i < 200; ++i) {
        keys.push_back("localflag" + std::to_string(i));
    }
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto store = SqlitePreferenceStore::Open(folder.Path() / ("new" + std::to_string(run++)));
        if (!store) {
            state.SkipWithError("cannot open the store");
            return;
        }
        state.ResumeTiming();
        store->BeginBatch();
        for (const std::string& key : keys) {
            store->SetString(key, "TmCdPSYONSs=");
        }
        benchmark::DoNotOptimize(store->CommitBatch());
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}
BENCHMARK(BM_FirstStart200KeysInOneBatch)->Unit(benchmark::kMillisecond);

// A checkpoint after a battle's worth of writes (100 balance and level changes), as a scene
// change makes it; writes themselves never checkpoint.
void BM_CheckpointAfter100Writes(benchmark::State& state) {
    BenchFolder folder;
    auto store = ProfileSizedStore(folder.Path() / "prefs.sqlite");
    if (!store) {
        state.SkipWithError("cannot open the store");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 100; ++i) {
            store->SetString("key" + std::to_string(i), i % 2 ? "TmCdPSYONSs=" : "q5uY0mR7/2tW");
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(store->Checkpoint());
    }
}
BENCHMARK(BM_CheckpointAfter100Writes)->Unit(benchmark::kMillisecond)->Iterations(30);

// Reads come from the in-memory copy; for scale against the writes.
void BM_GetString(benchmark::State& state) {
    BenchFolder folder;
    auto store = ProfileSizedStore(folder.Path() / "prefs.sqlite");
    if (!store) {
        state.SkipWithError("cannot open the store");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->GetString("key100"));
    }
}
BENCHMARK(BM_GetString);

} // namespace

int main(int argc, char** argv) {
    platform::Log::SetConsoleEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
