/*
 * Checks how Resources guards its root folder and reports broken XML. The path test puts one file
 * outside the root and one inside, then tries refused paths through the lookup calls; the XML test
 * needs no disk, as its text is added in memory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "prefs/TempFolder.h"

using namespace platform;

namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

} // namespace

TEST(Resources, PathsThatLeaveTheRootAreRefusedEvenWhenTheFileExists) {
    test::TempFolder tmp;
    Write(tmp.Path() / "outside.txt", "secret");
    Write(tmp.Path() / "res" / "Config" / "A.txt", "inside");
    Resources resources(tmp.Path() / "res");
    std::string absolute = (tmp.Path() / "outside").string();
    // The paths leave out ".txt", as LoadText("Config/A") below finds A.txt. The explicit length
    // 13 keeps the null character and the ".txt" after it; without it the string would end at
    // "Config/A", which loads.
    const std::string refused[] = {
        "../outside",
        "Config/../../outside",
        "..\\outside",
        "Config\\..\\..\\outside",
        absolute,
        std::string("Config/A\0.txt", 13),
        "",
    };
    for (const std::string& path : refused) {
        EXPECT_FALSE(Resources::IsSafePath(path)) << path;
        EXPECT_FALSE(resources.LoadText(path).has_value()) << path;
        EXPECT_FALSE(resources.FindFile(path, {".txt"}).has_value()) << path;
        EXPECT_EQ(resources.LoadXml(path), nullptr) << path;
        if (!path.empty()) { // the empty folder is the root itself
            EXPECT_TRUE(resources.ListFiles(path, ".txt").empty()) << path;
        }
    }
    // Shows that the refusals above come from the paths and not from a root that cannot be read.
    EXPECT_EQ(resources.LoadText("Config/A"), "inside");
    EXPECT_EQ(resources.ListFiles("Config", ".txt").size(), 1u);
}

TEST(Resources, UnparsableXmlIsNoneWithTheFileAndTheOffset) {
    Resources resources;
    resources.AddText("UIPanel/Broken", "<object><UILabel></object>");
    LogCapture log;
    EXPECT_EQ(resources.LoadXml("UIPanel/Broken"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("Resource UIPanel/Broken: XML error at offset"));
}
