#pragma once

#include <string>
#include <string_view>

#include "tables/ConfigBase.h"
#include "tables/RecordMap.h"

// The gift of one sign-in day.
struct SignInStruct {
    int ID = 0;
    int RewardType = 0;
    int RewardID = 0;
    int RewardNumber = 0;
    std::string ImageName;
};

// Daily sign-in gifts by day number.
// Text "Config/SignInConfig", 5 cells per record; the first record of a key wins.
class SignInConfig : public ConfigBase {
public:
    static constexpr std::string_view Name = "SignInConfig";

    SignInConfig() : ConfigBase(std::string(Name)) {}
    bool Load(std::string_view allString) override;

    // The record of a key, or nullptr.
    const SignInStruct* Find(int key) const { return mRecords.Find(key); }
    // Every record in file order.
    const RecordMap<int, SignInStruct>& Records() const { return mRecords; }
    size_t Count() const { return mRecords.Count(); }

private:
    RecordMap<int, SignInStruct> mRecords;
};
