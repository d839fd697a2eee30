/*
 * Runs one set of behaviour tests against both the in-memory store and the SQLite one, chosen by
 * the test parameter. A value goes in through Set, which picks the typed setter, and is checked by
 * ExpectHolds or ExpectAbsent, first on the live store and then on what Reopen returns. The
 * fixture owns a single store at a time; for SQLite, Reopen closes it and opens the same file
 * again, while the in-memory store simply stays. The later tests cover overwriting, deleting, and
 * batches that are nested, committed or cancelled.
 */
#include "platform/prefs/PreferenceStore.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"

using platform::MemoryPreferenceStore;
using platform::PreferenceKind;
using platform::PreferenceStore;
using platform::SqlitePreferenceStore;

namespace {

using Value = MemoryPreferenceStore::Value;

// Defaults no stored value below uses, so a Get that falls back is told apart from a hit.
const std::string DefText = "<default>";
constexpr std::int32_t DefInt = 424242;
constexpr float DefFloat = -7.75f;

// Compares bit patterns, so that 0.0f and -0.0f count as different although == calls them equal; a
// store that drops the sign is caught. NaN is never == to itself, so two NaNs count as the same
// here, whatever their payload bits.
bool SameFloat(float a, float b) {
    if (std::isnan(a) || std::isnan(b)) {
        return std::isnan(a) && std::isnan(b);
    }
    std::uint32_t x, y;
    // Copying the bytes is the defined way to see a float's bits; reading it through an integer
    // pointer would break the aliasing rules.
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}

// The alternative held by the variant decides the setter, so 5, "5" and 5.0f reach three different
// methods and must come back as three different kinds.
bool Set(PreferenceStore& store, const std::string& key, const Value& value) {
    if (auto* s = std::get_if<std::string>(&value)) {
        return store.SetString(key, *s);
    }
    if (auto* i = std::get_if<std::int32_t>(&value)) {
        return store.SetInt(key, *i);
    }
    return store.SetFloat(key, std::get<float>(value));
}

// Checks that the key holds exactly the value: its kind, the value through the matching Get,
// and the defaults through the other two.
void ExpectHolds(const PreferenceStore& store, const std::string& key, const Value& value) {
    // This helper is called in loops, so the trace is what tells which key a failed check belongs
    // to.
    SCOPED_TRACE("key \"" + key + "\"");
    EXPECT_TRUE(store.HasKey(key));
    // All three getters are called whatever the kind, because a getter of the wrong kind must
    // return its default and not convert. An int 5 read with GetString gives DefText, not "5".
    const std::string text = store.GetString(key, DefText);
    const std::int32_t number = store.GetInt(key, DefInt);
    const float real = store.GetFloat(key, DefFloat);
    if (auto* s = std::get_if<std::string>(&value)) {
        EXPECT_EQ(store.Kind(key), PreferenceKind::String);
        EXPECT_EQ(text, *s);
        EXPECT_EQ(number, DefInt);
        EXPECT_TRUE(SameFloat(real, DefFloat));
    } else if (auto* i = std::get_if<std::int32_t>(&value)) {
        EXPECT_EQ(store.Kind(key), PreferenceKind::Int);
        EXPECT_EQ(text, DefText);
        EXPECT_EQ(number, *i);
        EXPECT_TRUE(SameFloat(real, DefFloat));
    } else {
        EXPECT_EQ(store.Kind(key), PreferenceKind::Float);
        EXPECT_EQ(text, DefText);
        EXPECT_EQ(number, DefInt);
        EXPECT_TRUE(SameFloat(real, std::get<float>(value)))
            << real << " != " << std::get<float>(value);
    }
}

void ExpectAbsent(const PreferenceStore& store, const std::string& key) {
    SCOPED_TRACE("key \"" + key + "\"");
    EXPECT_FALSE(store.HasKey(key));
    EXPECT_EQ(store.Kind(key), PreferenceKind::None);
    EXPECT_EQ(store.GetString(key, DefText), DefText);
    EXPECT_EQ(store.GetInt(key, DefInt), DefInt);
    EXPECT_TRUE(SameFloat(store.GetFloat(key, DefFloat), DefFloat));
}

// The same behaviour is asked of the in-memory store and of the SQLite one; for the latter every
// test also reopens the file, so what it checks holds across runs of the game.
class PreferenceStoreContract : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override { Reopen(); }

    bool OnDisk() const { return std::string(GetParam()) == "Sqlite"; }

    // Returns the store to use from now on. With SQLite the previous object is destroyed, so a
    // reference taken earlier from Store() or Reopen() dangles after this call; the tests
    // therefore call Store() afresh. The in-memory store has no file to come back from and is kept
    // as it is.
    PreferenceStore& Reopen() {
        if (!OnDisk()) {
            if (!mStore) {
                mStore = std::make_unique<MemoryPreferenceStore>();
            }
            return *mStore;
        }
        // The old store must be closed first. Assigning straight away would run Open while the old
        // object still holds the file, and a second open of a held store is refused.
        mStore.reset();
        mStore = SqlitePreferenceStore::Open(mTemp.Path() / "prefs.sqlite");
        EXPECT_NE(mStore, nullptr);
        // The check above has already failed the test; the stand-by store only keeps the following
        // calls from going through a null pointer.
        if (!mStore) {
            mStore = std::make_unique<MemoryPreferenceStore>();
        }
        return *mStore;
    }

    PreferenceStore& Store() { return *mStore; }

    // Declared before mStore and so destroyed after it: the database is closed before its folder
    // object goes away.
    platform::test::TempFolder mTemp;
    std::unique_ptr<PreferenceStore> mStore;
};

TEST_P(PreferenceStoreContract, ValuesAndKindsRoundTrip) {
    // Values at the edges of each kind. The "nul" string is given its length of 3, since a plain
    // literal would stop at the zero byte and store just "a". The empty strings must stay distinct
    // from a missing key, and the smallest denormal shows up any flush to zero. The empty key is a
    // key like the others.
    const std::vector<std::pair<std::string, Value>> cases = {
        {"empty", std::string()},
        {"ascii", std::string("Untagged")},
        {"utf8", std::string("城堡 Zürich — ∞ 🏰")},
        {"nul", std::string("a\0b", 3)},
        {"base64", std::string("TmCdPSYONSs=")},
        {"long", std::string(100000, 'x')},
        {"zero", std::int32_t{0}},
        {"minusOne", std::int32_t{-1}},
        {"intMin", std::numeric_limits<std::int32_t>::min()},
        {"intMax", std::numeric_limits<std::int32_t>::max()},
        {"tenth", 0.1f},
        {"negativeZero", -0.0f},
        {"floatMax", std::numeric_limits<float>::max()},
        {"floatLowest", std::numeric_limits<float>::lowest()},
        {"denormal", std::numeric_limits<float>::denorm_min()},
        {"infinity", std::numeric_limits<float>::infinity()},
        {"minusInfinity", -std::numeric_limits<float>::infinity()},
        {"nan", std::numeric_limits<float>::quiet_NaN()},
        {"", std::string("the empty key")},
        {"键 ключ", std::int32_t{1250}},
        {"1003SkillPart2", std::string()},
    };
    // Each value is checked right after its write and all are checked once more after the reopen,
    // which also shows a later key overwriting an earlier one.
    for (const auto& [key, value] : cases) {
        ASSERT_TRUE(Set(Store(), key, value)) << key;
        ExpectHolds(Store(), key, value);
    }
    ExpectAbsent(Store(), "never written");
    ExpectAbsent(Store(), "Empty"); // keys are case-sensitive

    PreferenceStore& again = Reopen();
    for (const auto& [key, value] : cases) {
        ExpectHolds(again, key, value);
    }
    ExpectAbsent(again, "never written");
}

TEST_P(PreferenceStoreContract, OverwriteReplacesValueAndKind) {
    // Neighbouring steps differ in kind or value, and the same key goes int, string, float, int
    // and string. A kind left over from the step before would make ExpectHolds fail.
    const std::vector<Value> steps = {std::int32_t{5},  std::string("5"), 5.0f,
                                      std::int32_t{-5}, std::string(),    std::string("again")};
    for (const Value& value : steps) {
        ASSERT_TRUE(Set(Store(), "money", value));
        ExpectHolds(Store(), "money", value);
        // Reopening at each step makes the next write replace a value that was loaded from the
        // file, not one set by the same object.
        ExpectHolds(Reopen(), "money", value);
    }
}

TEST_P(PreferenceStoreContract, DeleteKeyRemovesOnlyThatKey) {
    ASSERT_TRUE(Store().SetString("diamond", "10"));
    ASSERT_TRUE(Store().SetInt("finishSceneID", 12));
    ASSERT_TRUE(Store().SetFloat("volume", 0.5f));

    EXPECT_TRUE(Store().DeleteKey("finishSceneID"));
    EXPECT_TRUE(Store().DeleteKey("absent")); // nothing to delete is not a failure
    ExpectAbsent(Store(), "finishSceneID");
    ExpectHolds(Store(), "diamond", std::string("10"));
    ExpectHolds(Store(), "volume", 0.5f);

    ExpectAbsent(Reopen(), "finishSceneID");
    // Store() is now the object that Reopen made on the line before, so this reads the reloaded
    // values.
    ExpectHolds(Store(), "diamond", std::string("10"));

    // A deleted key can be written again, with any kind.
    ASSERT_TRUE(Store().SetFloat("finishSceneID", 2.0f));
    ExpectHolds(Reopen(), "finishSceneID", 2.0f);
}

TEST_P(PreferenceStoreContract, DeleteAllEmptiesTheStoreAndLeavesItWritable) {
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(Store().SetInt("localflag" + std::to_string(i), i));
    }
    ASSERT_TRUE(Store().SetString("GUID", "abc"));

    EXPECT_TRUE(Store().DeleteAll());
    ExpectAbsent(Store(), "GUID");
    ExpectAbsent(Store(), "localflag3");
    ExpectAbsent(Reopen(), "localflag3");

    ASSERT_TRUE(Store().SetString("GUID", "def"));
    ExpectHolds(Reopen(), "GUID", std::string("def"));
    // Writing after DeleteAll must not bring back old keys. This one held 0, so HasKey and the
    // default tell a leftover from an absent key.
    ExpectAbsent(Store(), "localflag0");
}

TEST_P(PreferenceStoreContract, CommittedBatchKeepsEveryWriteAndReadsSeeThemInside) {
    ASSERT_TRUE(Store().SetString("power", "10"));
    ASSERT_TRUE(Store().SetString("gone", "x"));
    ASSERT_TRUE(Store().BeginBatch());
    EXPECT_TRUE(Store().InBatch());
    EXPECT_TRUE(Store().SetString("power", "11"));
    EXPECT_TRUE(Store().SetString("powertime", "2024-03-10 12:00:00"));
    EXPECT_TRUE(Store().DeleteKey("gone"));
    ASSERT_TRUE(Store().BeginBatch()); // nested: only the outer one stores
    EXPECT_TRUE(Store().SetInt("inner", 3));
    EXPECT_TRUE(Store().CommitBatch());
    // The inner commit only closes its own level; the batch stays open until the outer commit.
    EXPECT_TRUE(Store().InBatch());
    ExpectHolds(Store(), "power", std::string("11"));
    ExpectAbsent(Store(), "gone");
    EXPECT_TRUE(Store().CommitBatch());
    EXPECT_FALSE(Store().InBatch());

    PreferenceStore& again = Reopen();
    ExpectHolds(again, "power", std::string("11"));
    ExpectHolds(again, "powertime", std::string("2024-03-10 12:00:00"));
    ExpectHolds(again, "inner", std::int32_t{3});
    ExpectAbsent(again, "gone");
}

// Cancelling at either level must undo the whole batch: overwritten, new and deleted keys alike.
TEST_P(PreferenceStoreContract, CancelledBatchPutsEveryValueBack) {
    struct Case {
        const char* name;
        bool cancelInner; // cancel an inner batch and try to commit the outer one
    };
    for (const Case& c : {Case{"outer", false}, Case{"inner", true}}) {
        SCOPED_TRACE(c.name);
        // Both cases run on the same store, so the leftovers of the first are cleared before the
        // second.
        ASSERT_TRUE(Store().DeleteAll());
        ASSERT_TRUE(Store().SetString("power", "10"));
        ASSERT_TRUE(Store().SetInt("kept", 1));
        ASSERT_TRUE(Store().BeginBatch());
        Store().SetString("power", "11");
        // The second write to the same key checks that the cancel returns to the value before the
        // batch, "10", and not to the one before the last write, "11".
        Store().SetString("power", "12");
        Store().SetInt("fresh", 4);
        Store().DeleteKey("kept");
        if (c.cancelInner) {
            ASSERT_TRUE(Store().BeginBatch());
            // Even a DeleteAll inside the inner batch has to be undone, which brings back "power"
            // as well as "kept".
            Store().DeleteAll();
            Store().CancelBatch();
            // The cancelled inner batch spoils the outer one: its commit returns false, undoes
            // everything and still ends the batch, as the InBatch check below confirms.
            EXPECT_FALSE(Store().CommitBatch());
        } else {
            Store().CancelBatch();
        }
        EXPECT_FALSE(Store().InBatch());
        // The first pass reads the live object, the second one the reopened store, so the values
        // held in memory and those in the file must both have gone back.
        for (bool reopen : {false, true}) {
            PreferenceStore& store = reopen ? Reopen() : Store();
            ExpectHolds(store, "power", std::string("10"));
            ExpectHolds(store, "kept", std::int32_t{1});
            ExpectAbsent(store, "fresh");
        }
        // The store is usable afterwards.
        ASSERT_TRUE(Store().SetString("power", "13"));
        ExpectHolds(Reopen(), "power", std::string("13"));
    }
}

// The strings are what OnDisk compares against, and they double as test name suffixes, for which
// GoogleTest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Stores, PreferenceStoreContract, testing::Values("Memory", "Sqlite"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
