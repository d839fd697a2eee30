#pragma once

// Small table fixtures and store helpers shared by the profile and boot tests: just enough
// rows for the profile restore (stages 1-42 with their drop-outs), the currencies (global
// record 1, castle upgrade 29) and the purchase gate (a few units).

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/Globals.h"
#include "platform/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "tables/MathEvaluate.h"

namespace profile_test {

inline constexpr const char* AllTables[] = {"WordConfig",           "UIAnimationConfig",
                                            "GameGlobalConfig",     "MonsterConfig",
                                            "MonsterUpgradeConfig", "SkillConfig",
                                            "StageConfig",          "ArmorTypeConfig",
                                            "ItemConfig",           "CurrencyConversionConfig",
                                            "WishConfig",           "CastleUpgradeConfig",
                                            "AchieveConfig",        "DropOutConfig",
                                            "SignInConfig",         "TipsConfig"};

struct Tables {
    float gameSpeed = 1.5f;
    int recoveryPerMin = 2;
    int power = 30;
    std::string castle29Formula = "{0}+5";
    // Stage id -> drop-out id (-1: none). Stages left out are absent from the table.
    std::map<int, int> stageDropOut;
    // Drop-out id -> partName.
    std::map<int, std::string> dropOutPart;
    // Unit id -> rmbBuy.
    std::map<int, int> unitRmbBuy = {{1, -1}, {101, 300}, {1001, 600}};

    // Stage s (1-42) drops drop-out 100 + s, whose part is "<s>SkillPart1".
    static Tables Standard() {
        Tables t;
        for (int s = 1; s <= 42; ++s) {
            t.stageDropOut[s] = 100 + s;
            t.dropOutPart[100 + s] = MathEvaluate::FormatSkillPartsString(s, 1);
        }
        return t;
    }
};

inline std::string Row(const std::vector<std::string>& cells) {
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) {
        line += (i ? "\t" : "") + cells[i];
    }
    return line + "\n";
}

inline std::string Header(size_t width) {
    return Row(std::vector<std::string>(width, "h"));
}

// Lays every table over the engine's resources (so no file is read).
inline void AddTables(platform::Resources& resources, const Tables& t) {
    for (const char* name : AllTables) {
        resources.AddText(std::string("Config/") + name, "header\n");
    }
    resources.AddText("Config/GameGlobalConfig",
                      Header(10) + Row({"1", MathEvaluate::FormatNumber(t.gameSpeed), "2", "1000",
                                        std::to_string(t.recoveryPerMin), std::to_string(t.power),
                                        "1", "2", "4", "5"}));
    resources.AddText("Config/CastleUpgradeConfig",
                      Header(7) +
                          Row({"29", "Energy", "10", t.castle29Formula, "castle", "100", "{0}*2"}));
    std::string stages = Header(49);
    for (const auto& [id, dropOut] : t.stageDropOut) {
        std::vector<std::string> cells(49, "1");
        cells[0] = std::to_string(id);
        cells[48] = std::to_string(dropOut);
        stages += Row(cells);
    }
    resources.AddText("Config/StageConfig", stages);
    std::string drops = Header(5);
    for (const auto& [id, part] : t.dropOutPart) {
        drops += Row({std::to_string(id), "drop", part, "0.5", "1"});
    }
    resources.AddText("Config/DropOutConfig", drops);
    std::string units = Header(21);
    for (const auto& [id, rmbBuy] : t.unitRmbBuy) {
        std::vector<std::string> cells(21, "1");
        cells[0] = std::to_string(id);
        cells[18] = std::to_string(rmbBuy);
        units += Row(cells);
    }
    resources.AddText("Config/MonsterConfig", units);
}

// A store that remembers every key written to it, in order, and refuses writes on request the
// way a full disk does (a refusal inside a batch spoils the batch).
class RecordingStore : public platform::MemoryPreferenceStore {
public:
    bool SetString(std::string_view key, std::string_view value) override {
        return Take(key) && MemoryPreferenceStore::SetString(key, value);
    }
    bool SetInt(std::string_view key, std::int32_t value) override {
        return Take(key) && MemoryPreferenceStore::SetInt(key, value);
    }
    bool SetFloat(std::string_view key, float value) override {
        return Take(key) && MemoryPreferenceStore::SetFloat(key, value);
    }
    bool DeleteKey(std::string_view key) override {
        return Take(key) && MemoryPreferenceStore::DeleteKey(key);
    }
    bool BeginBatch() override {
        if (!InBatch()) {
            mSpoilt = false;
        }
        return MemoryPreferenceStore::BeginBatch();
    }
    bool CommitBatch() override {
        if (mSpoilt && InBatch()) {
            CancelBatch();
            return false;
        }
        return MemoryPreferenceStore::CommitBatch();
    }

    // Refused writes: every one, or those of the keys named.
    bool refuseAll = false;
    std::set<std::string, std::less<>> refusedKeys;
    std::set<std::string> WrittenSet() const { return {written.begin(), written.end()}; }
    // The deciphered text under a key ("<absent>" or "<damaged>" otherwise).
    std::string Plain(std::string_view key) const {
        if (Kind(key) != platform::PreferenceKind::String) {
            return "<absent>";
        }
        return MathEvaluate::Decrypt(GetString(key)).value_or("<damaged>");
    }
    void PutPlain(std::string_view key, std::string_view plain) {
        MemoryPreferenceStore::SetString(key, MathEvaluate::Encrypt(plain));
    }

    std::vector<std::string> written;

private:
    bool Take(std::string_view key) {
        if (refuseAll || refusedKeys.count(key) || (mSpoilt && InBatch())) {
            mSpoilt = InBatch();
            return false;
        }
        written.emplace_back(key);
        return true;
    }
    bool mSpoilt = false;
};

// Sets the debug-build flag for one test and puts it back.
class ScopedDebugFlag {
public:
    explicit ScopedDebugFlag(bool on) : mSaved(Globals::Instance().MIsDebug) {
        Globals::Instance().MIsDebug = on;
    }
    ~ScopedDebugFlag() { Globals::Instance().MIsDebug = mSaved; }
    ScopedDebugFlag(const ScopedDebugFlag&) = delete;
    ScopedDebugFlag& operator=(const ScopedDebugFlag&) = delete;

private:
    bool mSaved;
};

// A headless engine with an in-memory recording store and the fixture tables.
class ProfileEngine {
public:
    explicit ProfileEngine(const Tables& tables = Tables::Standard(),
                           std::filesystem::path root = "/nonexistent-resource-root",
                           std::unique_ptr<platform::PreferenceStore> store = nullptr)
        : engine(Options(std::move(root), std::move(store))) {
        AddTables(engine.GetResources(), tables);
        engine.GetClock().Set({2024, 3, 10, 12, 0, 0});
    }
    // The recording store (only when no other store was given).
    RecordingStore& Store() { return static_cast<RecordingStore&>(engine.GetPrefs()); }

    platform::Engine engine;

private:
    static platform::EngineOptions Options(std::filesystem::path root,
                                           std::unique_ptr<platform::PreferenceStore> store) {
        platform::EngineOptions o;
        o.resourceRoot = std::move(root);
        o.prefs = store ? std::move(store) : std::make_unique<RecordingStore>();
        return o;
    }
};

} // namespace profile_test
