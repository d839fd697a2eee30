// The profile restore over the shipped tables: a first start writes the defaults without a
// message, and a player who owns every chapter-1 skill part gets all of them back, which needs
// every stage 1-42 to name a drop-out that exists.

#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "profile/DataCenter.h"
#include "profile/ProfileFixture.h"
#include "tables/DataTableManager.h"
#include "tables/DropOutConfig.h"
#include "tables/StageConfig.h"

namespace {

using platform::LogCapture;
using profile_test::RecordingStore;
using profile_test::ScopedDebugFlag;

// Each test gets a fresh engine whose preferences are a RecordingStore. A test seeds the store
// first, then calls Restore(), then compares the store and the DataCenter with what it expects.
class ShippedProfileRestoreTest : public ::testing::Test {
protected:
    ShippedProfileRestoreTest() : engine(Options()) {}
    static platform::EngineOptions Options() {
        platform::EngineOptions o;
        o.resourceRoot = CD_SOURCE_RESOURCES;
        o.prefs = std::make_unique<RecordingStore>();
        return o;
    }
    // The cast is valid because Options() puts a RecordingStore into prefs; with another store
    // type there it would be undefined behaviour.
    RecordingStore& Store() { return static_cast<RecordingStore&>(engine.GetPrefs()); }
    // The tables component goes onto the object before DataCenter, so the tables are already there
    // when the restore begins. Until this call the tables member is null.
    DataCenter* Restore() {
        platform::GameObject* global = engine.CreateObject("GlobalScripts");
        tables = global->AddComponent<DataTableManager>();
        return global->AddComponent<DataCenter>();
    }
    // The skill-part keys that stages 1-42 drop, read from the shipped tables.
    std::set<std::string> ChapterOneParts() {
        // A second engine with its own store reads the keys, so the fixture's engine and store are
        // left untouched.
        platform::Engine other(Options());
        auto* t = other.CreateObject("Tables")->AddComponent<DataTableManager>();
        std::set<std::string> parts;
        for (int stage = 1; stage <= 42; ++stage) {
            const StageStruct* s = t->GetStageConfig(stage);
            // A missing stage also ends as a null drop-out, so one check reports both cases with
            // the stage number and the loop goes on.
            const DropOutStruct* d = s ? t->GetDropOutConfig(s->dropOut) : nullptr;
            EXPECT_NE(d, nullptr) << "stage " << stage;
            if (d) {
                parts.insert(d->partName);
            }
        }
        return parts;
    }

    // Declared ahead of engine, so the flag is set before the engine is built and is put back
    // after the engine is gone.
    ScopedDebugFlag release{false};
    platform::Engine engine;
    DataTableManager* tables = nullptr;
};

TEST_F(ShippedProfileRestoreTest, FirstStartWritesTheDefaultsWithoutAMessage) {
    LogCapture log;
    DataCenter* data = Restore();
    for (const platform::LogLine& line : log.Lines()) {
        ADD_FAILURE() << "the restore logged: " << line.text;
    }
    EXPECT_TRUE(data->GetSkillPartList().empty());
    EXPECT_EQ(Store().Plain("1"), "1");
    EXPECT_EQ(Store().Plain("localflag126"), "0");
    EXPECT_EQ(Store().Plain("actorEquipName7"), "8");
    EXPECT_EQ(Store().Plain("itemRoot1010"), "0");
    EXPECT_EQ(Store().WrittenSet().size(), 29u + 4u + 126u + 8u + 21u);
}

TEST_F(ShippedProfileRestoreTest, EveryChapterOnePartThatIsOwnedIsRestored) {
    std::set<std::string> parts = ChapterOneParts();
    ASSERT_EQ(parts.size(), 42u);
    for (const std::string& part : parts) {
        Store().PutPlain(part, "");
    }
    // The capture starts after ChapterOneParts() has loaded its own tables, so the count covers
    // the restore alone.
    LogCapture log;
    DataCenter* data = Restore();
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
    const auto& restored = data->GetSkillPartList();
    EXPECT_EQ(std::set<std::string>(restored.begin(), restored.end()), parts);
    // The set comparison above hides duplicates; the list's size shows a part that was restored
    // twice.
    EXPECT_EQ(restored.size(), 42u);
}

} // namespace
