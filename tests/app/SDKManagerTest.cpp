/*
 * Checks that starting the SDK manager beside the profile on "GlobalScripts" leaves a lasting
 * identifier in the store and logs it. Both tests prepare the store, open a log capture and only
 * then start the components, since the line is logged during start-up.
 */
#include "app/SDKManager.h"

#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "profile/DataCenter.h"
#include "profile/ProfileFixture.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;
using profile_test::ProfileEngine;
using profile_test::ScopedDebugFlag;

class SDKManagerTest : public ::testing::Test {
protected:
    void StartOnGlobalObject() {
        platform::GameObject* global = fx.engine.CreateObject("GlobalScripts");
        global->AddComponent<DataCenter>();
        global->AddComponent<SDKManager>();
        fx.engine.RunFrame();
    }
    ScopedDebugFlag release{false};
    ProfileEngine fx;
};

TEST_F(SDKManagerTest, FirstRunStoresANewIdentifierAndLogsIt) {
    LogCapture log;
    StartOnGlobalObject();
    std::string guid = fx.Store().Plain("GUID");
    // The pattern is a random (version 4) UUID in lower case: the third group starts with 4, the
    // fourth with 8, 9, a or b.
    EXPECT_TRUE(std::regex_match(
        guid, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << guid;
    EXPECT_TRUE(log.Has(LogLevel::Info, "!!!!!GUID: " + guid + "!!!!!"));
}

TEST_F(SDKManagerTest, AnExistingIdentifierIsKept) {
    fx.Store().PutPlain("GUID", "0f8fad5b-d9cb-469f-a165-70867728950e");
    // Forgets the write that planted the identifier, so a "GUID" entry found later can only come
    // from the start-up.
    fx.Store().written.clear();
    LogCapture log;
    StartOnGlobalObject();
    EXPECT_EQ(fx.Store().WrittenSet().count("GUID"), 0u);
    EXPECT_TRUE(log.Has(LogLevel::Info, "!!!!!GUID: 0f8fad5b-d9cb-469f-a165-70867728950e!!!!!"));
}

} // namespace
