#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"

class DataCenter;
class ISubscriber;
class UIPanelAchieve;

// The achievement engine, a manager on "GlobalScripts" reached as Globals.MAchieveManager. It
// keeps the 25 achievement counters in memory and in the store under their keys, counts the
// achievement events that AchieveEventPublisher sends over the event bus, and asks the entries
// of the achievement panel to check whether a tier is now reached.
//
// A counter text is "-1" (never counted) or the count, "|", and a rest that holds the claim
// marks "done0".."done2" (the kill tally of id 8 is a list "unit;kills|unit;kills" instead).
// A debug build counts in memory only.
class AchieveManager : public platform::Component {
public:
    // Loads the counters (writing "-1" for the missing ones, in one store batch).
    void Awake() override;
    // Subscribes to the nineteen achievement events.
    void Start() override;
    // The bus outlives the component: its subscriptions go with it.
    void OnDestroy() override;

    // Counter texts. "^^^1" for an id that is not one of the 25, "^^^2" for one without text;
    // index is not used.
    std::string GetAchieveDataStore(int id, int index = 0) const;
    // Re-reads a counter from the store after another part wrote it directly.
    void UpdateAchieveDataStore(int id);
    // The count of a counter text: the integer before its first "|" (-1 for one never counted,
    // 0 for one that does not read as a number).
    static int CountOf(std::string_view text);
    // Whether the text holds the claim mark of a tier ("done" + tier, any case).
    static bool HasDoneMark(std::string_view text, int tier);

    // Asks the achievement panel's entries of the id to check their tier (the panel is built,
    // hidden, when absent; entries that have not read their data yet wait for the next check).
    void AchieveCheckFunction(int id);
    // Appends the claim mark of a tier and saves the counter; answers whether it is stored.
    bool ChangeAchieveDoneStatus(int id, int doneNumber);

    // The counting rules: add to a count; keep the highest chapter; tally kills of listed units.
    void LocalMethod(int id, int number);
    void LocalMethod_AllClear(int id, int number);
    void LocalMethod_KillPointMonster(int id, int number, int monsterID);

    // The counter key of an id ("" when none) and every id with its key.
    std::string_view KeyOf(int id) const;
    const std::map<int, std::string>& AchieveList() const { return _achieveList; }

private:
    void Subscribe(std::string_view event, int id, bool countsAmount);
    // Stores a counter text (not in a debug build); false when the store refused it.
    bool Save(const std::string& key, const std::string& text);
    std::string* Text(int id);
    void ReadMonsterList(int id);
    DataCenter* Data() const;
    bool IsDebug() const;

    std::map<int, std::string> _achieveList;
    std::map<std::string, std::string, std::less<>> _achieveDataStore;
    std::shared_ptr<ISubscriber> _achieveEventPublisher;
    std::vector<std::shared_ptr<ISubscriber>> mSubscriptions;
    std::string _achieveMonsterCount;
    std::vector<int> mMonsterList;
    bool mMonsterListRead = false;
    std::map<int, int> _achieveMonsterCountDic;
};
