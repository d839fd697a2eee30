/*
 * Turns each sign-in record into a SignInStruct and files it by ID; a repeated ID is logged and
 * dropped, and Load still answers true. Its five reads match singleLine.
 */
#include "tables/SignInConfig.h"

bool SignInConfig::Load(std::string_view allString) {
    singleLine = 5;
    ForEachRecord(LoadFile(allString), [this](ConfigRow& row) {
        SignInStruct r;
        r.ID = row.Int16("ID");
        r.RewardType = row.Int32("RewardType");
        r.RewardID = row.Int32("RewardID");
        r.RewardNumber = row.Int32("RewardNumber");
        r.ImageName = row.Text("ImageName");
        int key = r.ID;
        if (!mRecords.Add(key, std::move(r))) {
            LogDuplicate("SignInConfig", std::to_string(key));
        }
    });
    return true;
}
