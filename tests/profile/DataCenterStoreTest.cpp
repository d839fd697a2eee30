/*
 * Checks the text, integer and float access to the store that the profile offers. Text passes
 * through a cipher and Base64 on its way in and back again on its way out; integers are stored as
 * they are. Tests write through the profile and look at the raw entry, or damage the raw entry and
 * read through the profile.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "profile/DataCenter.h"
#include "profile/ProfileFixture.h"
#include "tables/DataTableManager.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;
using platform::PreferenceKind;
using profile_test::ProfileEngine;
using profile_test::ScopedDebugFlag;

class DataCenterStoreTest : public ::testing::Test {
protected:
    DataCenterStoreTest() {
        platform::GameObject* global = fx.engine.CreateObject("GlobalScripts");
        global->AddComponent<DataTableManager>();
        data = global->AddComponent<DataCenter>();
    }
    ScopedDebugFlag release{false};
    ProfileEngine fx;
    DataCenter* data = nullptr;
};

struct CipherSize {
    const char* plain;
    size_t storedLength;
};

TEST_F(DataCenterStoreTest, StoredTextGrowsByWholeCipherBlocks) {
    // The cipher pads to whole blocks of 8 bytes and adds a full block when the text already fills
    // one; Base64 then makes 4 characters of each started group of 3 bytes. 7 bytes become 8 and
    // so 12 characters, 8 become 16 and so 24. The last case is one character of 3 bytes in UTF-8.
    const CipherSize cases[] = {
        {"", 12},
        {"-1", 12},
        {"1234567", 12},
        {"12345678", 24},
        {"0123456789abcde", 24},
        {"0123456789abcdef", 32},
        {"\xe4\xb8\xad", 12},
    };
    for (const CipherSize& c : cases) {
        data->SetDataString("k", c.plain);
        EXPECT_EQ(fx.Store().GetString("k").size(), c.storedLength) << '"' << c.plain << '"';
        EXPECT_EQ(data->GetDataString("k"), c.plain);
    }
}

TEST_F(DataCenterStoreTest, TextRoundTripsThroughTheCipher) {
    // The text with a zero byte needs its length given; built from the literal alone it would end
    // at "nul".
    const std::string texts[] = {
        "",
        "0",
        "-2147483648",
        "2024-03-10 12:00:00",
        "15|done1|done2",
        "\xe5\x9f\x8e\xe5\xa0\xa1\xe9\x98\xb2\xe5\xae\x88 \xe3\x82\xb2\xe3\x83\xbc\xe3\x83\xa0",
        std::string("nul\0inside", 10),
        std::string(1000, 'x'),
    };
    for (const std::string& text : texts) {
        data->SetDataString("k", text);
        EXPECT_EQ(fx.Store().Kind("k"), PreferenceKind::String);
        EXPECT_NE(fx.Store().GetString("k"), text);
        EXPECT_EQ(data->GetDataString("k"), text);
    }
}

TEST_F(DataCenterStoreTest, AnEmptyValueStillMakesTheKeyPresent) {
    // Skill parts are stored as keys with an empty value, so an empty text must differ from an
    // absent key.
    EXPECT_FALSE(data->DataHasKey("3SkillPart1"));
    data->SetDataString("3SkillPart1", "");
    EXPECT_TRUE(data->DataHasKey("3SkillPart1"));
    EXPECT_EQ(data->GetDataString("3SkillPart1"), "");
}

TEST_F(DataCenterStoreTest, SameTextUnderTwoKeysStoresTheSameCipherText) {
    data->SetDataString("money", "1250");
    data->SetDataString("diamond", "1250");
    // The stored form depends on the text, not on the key name or a random start.
    EXPECT_EQ(fx.Store().GetString("money"), fx.Store().GetString("diamond"));
    data->SetDataString("diamond", "1251");
    EXPECT_NE(fx.Store().GetString("money"), fx.Store().GetString("diamond"));
}

TEST_F(DataCenterStoreTest, AbsentOrDamagedValueReadsEmptyWithAnErrorAndIsKept) {
    struct Damage {
        const char* what;
        const char* stored;
    };
    // The cases fail at different points: "AAAA" decodes to 3 bytes, less than a block, while the
    // "wrong padding" text is exactly 8 bytes and fails after decryption.
    const Damage cases[] = {
        {"not Base64", "####"},
        {"Base64 with white space", "TmCd PSYONSs="},
        {"not whole blocks", "AAAA"},
        {"unpadded", "TmCdPSYONSs"},
        {"wrong padding", "AAAAAAAAAAA="},
        {"empty", ""},
    };
    for (const Damage& c : cases) {
        fx.Store().SetString("k", c.stored);
        LogCapture log;
        EXPECT_EQ(data->GetDataString("k"), "") << c.what;
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << c.what;
        EXPECT_TRUE(log.Contains("\"k\"")) << c.what;
        EXPECT_EQ(fx.Store().GetString("k"), c.stored) << c.what;
    }

    LogCapture log;
    EXPECT_EQ(data->GetDataString("absent"), "");
    EXPECT_FALSE(data->DataHasKey("absent"));
    fx.Store().SetInt("plain", 5);
    // An integer entry is not converted to text. This read and the missing key make the two errors
    // below; DataHasKey logs none.
    EXPECT_EQ(data->GetDataString("plain"), "");
    EXPECT_EQ(fx.Store().GetInt("plain"), 5);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(DataCenterStoreTest, PlainNumbersAreStoredWithoutTheCipher) {
    EXPECT_EQ(data->GetDataInt("finishSceneID"), 0);
    data->SetDataInt("finishSceneID", 42);
    EXPECT_EQ(fx.Store().Kind("finishSceneID"), PreferenceKind::Int);
    EXPECT_EQ(fx.Store().GetInt("finishSceneID"), 42);
    EXPECT_EQ(data->GetDataInt("finishSceneID"), 42);
    data->SetDataFloat("f", 0.25f);
    EXPECT_EQ(data->GetDataFloat("f"), 0.25f);
    EXPECT_TRUE(data->DataHasKey("f"));
    data->SetDataString("text", "7");
    // Text is not converted either: the entry holds an encrypted "7" and reads as 0.
    EXPECT_EQ(data->GetDataInt("text"), 0);
}

TEST_F(DataCenterStoreTest, DeleteKeyRemovesOneAndClearDataEvery) {
    data->SetDataString("a", "1");
    data->SetDataInt("b", 2);
    data->DeleteKey("a");
    EXPECT_FALSE(data->DataHasKey("a"));
    EXPECT_TRUE(data->DataHasKey("b"));
    data->SetDataString("a", "1");
    data->ClearData();
    EXPECT_FALSE(data->DataHasKey("a"));
    EXPECT_FALSE(data->DataHasKey("b"));
    // The profile itself wrote key "1" when it started, so clearing also reaches keys the test did
    // not set.
    EXPECT_FALSE(data->DataHasKey("1"));
}

} // namespace
