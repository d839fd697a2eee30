#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

namespace platform::test {

// A fresh folder for one test's files, under CD_TEST_TMP when the test runner sets it and under
// /tmp otherwise; removed with everything in it when the test ends.
class TempFolder {
public:
    TempFolder() {
        const char* root = std::getenv("CD_TEST_TMP");
        std::filesystem::path base = root && *root ? root : "/tmp";
        std::error_code ec;
        std::filesystem::create_directories(base, ec);
        std::string pattern = (base / "prefs-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "cannot make a temporary folder under " << base;
        } else {
            mPath = pattern;
        }
    }
    ~TempFolder() {
        std::error_code ec;
        if (!mPath.empty()) {
            std::filesystem::remove_all(mPath, ec);
        }
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

} // namespace platform::test
