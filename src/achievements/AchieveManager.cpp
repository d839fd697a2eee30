/*
 * Keeps one counter text per achievement, in memory and in DataCenter, and moves it on when game
 * events arrive. Awake restores the texts, Start subscribes to the events, and each handler
 * changes a text, saves it and, for all but achievement 8, lets the panel's entries check
 * themselves. A usual text is the count, "|", then "0" followed by claim marks, as in
 * "12|0done0done1"; "-1" means nothing has been counted yet. Achievement 8 instead stores a tally
 * per unit, such as "3;0|7;2". In debug the texts live in memory only.
 */
#include "achievements/AchieveManager.h"

#include <any>
#include <cctype>
#include <charconv>
#include <optional>

#include "achievements/UIPanelAchieve.h"
#include "core/EventManager.h"
#include "core/Globals.h"
#include "platform/log/Log.h"
#include "profile/DataCenter.h"
#include "tables/AchieveConfig.h"
#include "tables/DataTableManager.h"
#include "tables/GameDefines.h"
#include "ui/UIManager.h"

namespace {

// The position gives the id: the first key belongs to achievement 1, the last to 25. Inserting or
// reordering keys would attach stored counters to other achievements.
constexpr std::string_view Keys[] = {GameDefines::AchieveFightTimes,
                                     GameDefines::AchieveCostDiamond,
                                     GameDefines::AchieveCostExp,
                                     GameDefines::AchieveHumanLevelUp,
                                     GameDefines::AchieveOrcLevelUp,
                                     GameDefines::AchieveDevilLevelUp,
                                     GameDefines::AchieveAllClear,
                                     GameDefines::AchieveKillPointMonster,
                                     GameDefines::AchieveCastleDefense,
                                     GameDefines::AchieveSkillChipNumber,
                                     GameDefines::AchieveSkillLevelUpNumber,
                                     GameDefines::AchieveItemUseCount,
                                     GameDefines::AchieveNoBloodStage,
                                     GameDefines::AchieveKillMonsterCount,
                                     GameDefines::AchieveShareCounts,
                                     GameDefines::AchieveContinuousLogin,
                                     GameDefines::AchieveLossCount,
                                     GameDefines::AchieveHeadShotTimes,
                                     GameDefines::AchieveSwallowTimes,
                                     GameDefines::AchieveHellFireTimes,
                                     GameDefines::AchieveRecoverCastleBlood,
                                     GameDefines::AchieveMakeMonsterCount,
                                     GameDefines::AchieveBuyWholeRace,
                                     GameDefines::AchieveBuyOrcRace,
                                     GameDefines::AchieveBuyDevilRace};

// The events that add to a count: the event, its achievement, whether it carries the amount.
struct CountingEvent {
    std::string_view event;
    int id;
    bool countsAmount;
};
// Achievements 7 and 8 are absent because Start subscribes them by hand: one keeps a maximum and
// the other a tally per unit, not a plain sum.
constexpr CountingEvent CountingEvents[] = {{"AchieveFightTimes", 1, false},
                                            {"AchieveCostDiamond", 2, true},
                                            {"AchieveCostExp", 3, true},
                                            {"AchieveHumanLevelUp", 4, false},
                                            {"AchieveOrcLevelUp", 5, false},
                                            {"AchieveDevilLevelUp", 6, false},
                                            {"AchieveCastleDefense", 9, false},
                                            {"AchieveSkillChipNumber", 10, false},
                                            {"AchieveSkillLevelUpNumber", 11, false},
                                            {"AchieveItemUseCount", 12, false},
                                            {"AchieveNoBloodStage", 13, false},
                                            {"AchieveKillMonsterCount", 14, false},
                                            {"AchieveLossCount", 17, false},
                                            {"AchieveHeadShotTimes", 18, false},
                                            {"AchieveSwallowTimes", 19, false},
                                            {"AchieveHellFireTimes", 20, false},
                                            {"AchieveRecoverCastleBlood", 21, false}};

// Put in front of the event name on subscribing, so senders have to use the full name, for
// instance "AchieveEvent:AchieveFightTimes".
constexpr std::string_view EventPrefix = "AchieveEvent:";

// The int an event carries; 0 (logged) when it carries none.
int IntArgument(const EventArgs& args, std::string_view event) {
    if (!args.empty()) {
        if (const int* v = std::any_cast<int>(&args.front())) {
            return *v;
        }
    }
    platform::Log::Error("AchieveManager: event " + std::string(event) + " carries no int");
    return 0;
}

// Returns a view into the caller's text, which must outlive the result.
std::string_view Trim(std::string_view s) {
    while (!s.empty() &&
           (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n')) {
        s.remove_prefix(1);
    }
    while (!s.empty() &&
           (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) {
        s.remove_suffix(1);
    }
    return s;
}

// Accepts surrounding blanks but no other extra characters; empty, malformed and overflowing text
// gives nullopt, which callers turn into 0 or skip.
std::optional<int> ParseInt(std::string_view s) {
    s = Trim(s);
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) {
        return std::nullopt;
    }
    return v;
}

// The second "|"-separated piece of a counter text ("" when none).
std::string SecondPiece(std::string_view text) {
    size_t bar = text.find('|');
    if (bar == std::string_view::npos) {
        return {};
    }
    std::string_view rest = text.substr(bar + 1);
    return std::string(rest.substr(0, rest.find('|')));
}

} // namespace

// Fills the id-to-key map before anything else, since every lookup by id goes through it, then
// gives each key a text.
void AchieveManager::Awake() {
    for (int id = 1; id <= static_cast<int>(std::size(Keys)); ++id) {
        _achieveList[id] = std::string(Keys[id - 1]);
    }
    DataCenter* data = Data();
    if (IsDebug() || !data) {
        if (!data && !IsDebug()) {
            platform::Log::Error("AchieveManager: no DataCenter; the counters are not restored");
        }
        // Without stored data each counter starts as "-1", so lookups still find a text and
        // counting works in memory.
        for (const auto& [id, key] : _achieveList) {
            _achieveDataStore[key] = "-1";
        }
        return;
    }
    // The defaults of a first start are one fact: all of them or none.
    data->BeginBatch();
    for (const auto& [id, key] : _achieveList) {
        if (data->DataHasKey(key)) {
            _achieveDataStore[key] = data->GetDataString(key);
        } else {
            // A missing key gets its default in memory and in the store alike, so the two agree
            // from the first start on.
            _achieveDataStore[key] = "-1";
            data->SetDataString(key, "-1");
        }
    }
    data->CommitBatch();
}

void AchieveManager::Start() {
    for (const CountingEvent& e : CountingEvents) {
        Subscribe(e.event, e.id, e.countsAmount);
    }
    // The int these two events carry is not a number to add: it is the chapter for 7 and the unit
    // id for 8.
    Subscribe("AchieveAllClear", 7, true);
    Subscribe("AchieveKillPointMonster", 8, true);
}

void AchieveManager::Subscribe(std::string_view event, int id, bool countsAmount) {
    std::shared_ptr<ISubscriber> s =
        EventManager::Subscribe(std::string(EventPrefix) + std::string(event));
    // The handler outlives this call, so it captures its own copy of the name instead of the view.
    std::string name(event);
    s->Handler([this, id, countsAmount, name](const EventArgs& args) {
        // The argument is read only for events marked as carrying one; the others count 1 and log
        // no error about a missing int.
        int amount = countsAmount ? IntArgument(args, name) : 1;
        if (id == 7) {
            LocalMethod_AllClear(7, amount);
            AchieveCheckFunction(7);
        } else if (id == 8) {
            // No check follows, as the panel places no entry of this achievement.
            LocalMethod_KillPointMonster(8, amount, amount);
        } else {
            // The stage id of a no-blood win is not counted, only the win.
            LocalMethod(id, id == 2 || id == 3 ? amount : 1);
            AchieveCheckFunction(id);
        }
    });
    // Holds just the latest subscription; mSubscriptions keeps them all, and OnDestroy relies on
    // that list.
    _achieveEventPublisher = s;
    mSubscriptions.push_back(std::move(s));
}

void AchieveManager::OnDestroy() {
    // The handlers capture this, so they must be unsubscribed before the manager is gone.
    for (const auto& s : mSubscriptions) {
        s->Unsubscribe();
    }
    mSubscriptions.clear();
    _achieveEventPublisher.reset();
}

// The view points into the key map and is empty for an unknown id.
std::string_view AchieveManager::KeyOf(int id) const {
    auto it = _achieveList.find(id);
    return it == _achieveList.end() ? std::string_view() : std::string_view(it->second);
}

// Gives the in-memory text itself, not a copy: a change through the pointer is at once what the
// entries read, and Save then stores it. Null for an unknown id.
std::string* AchieveManager::Text(int id) {
    auto key = _achieveList.find(id);
    if (key == _achieveList.end()) {
        return nullptr;
    }
    auto it = _achieveDataStore.find(key->second);
    return it == _achieveDataStore.end() ? nullptr : &it->second;
}

// An unknown id gives "^^^1" and a key without text "^^^2". CountOf reads both as 0 and neither
// holds a claim mark, so callers need no special case.
std::string AchieveManager::GetAchieveDataStore(int id, int /*index*/) const {
    auto key = _achieveList.find(id);
    if (key == _achieveList.end()) {
        return "^^^1";
    }
    auto it = _achieveDataStore.find(key->second);
    return it == _achieveDataStore.end() ? "^^^2" : it->second;
}

// Takes the stored text over the one in memory, for counters that are written to the store without
// passing through this class.
void AchieveManager::UpdateAchieveDataStore(int id) {
    auto key = _achieveList.find(id);
    DataCenter* data = Data();
    if (key == _achieveList.end() || !data) {
        return;
    }
    // In debug the texts in memory are never saved, so reading the store here would discard them.
    if (!IsDebug()) {
        _achieveDataStore[key->second] = data->GetDataString(key->second);
    }
    platform::Log::Info("Update in: " + key->second);
}

// Reads up to the first "|", or the whole text without one: "12|0done0" gives 12, a bare "12"
// gives 12, "-1" gives -1 and unreadable text gives 0.
int AchieveManager::CountOf(std::string_view text) {
    return ParseInt(text.substr(0, text.find('|'))).value_or(0);
}

bool AchieveManager::HasDoneMark(std::string_view text, int tier) {
    // Lowered first, so that a mark stored as "Done1" is found as well as "done1".
    std::string lower(text);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower.find("done" + std::to_string(tier)) != std::string::npos;
}

// Runs the check of each entry placed for this id. The entries live in the achievement panel, so
// the panel is created here if the player has not opened it yet.
void AchieveManager::AchieveCheckFunction(int id) {
    UIManager* ui = Globals::Instance().MUIManager.Get();
    if (!ui) {
        return;
    }
    auto* panel = dynamic_cast<UIPanelAchieve*>(ui->FindUIPanel(UIPanelAchieve::ClassWindowName));
    if (!panel) {
        // Built for the checks only: it stays out of sight until the menu shows it.
        panel = ui->GetUIPanel<UIPanelAchieve>(true);
        if (!panel) {
            return;
        }
        panel->HideWindow(false);
    }
    auto it = panel->AchieveIDMapping.find(id);
    if (it == panel->AchieveIDMapping.end()) {
        return;
    }
    // A copy: a check opens the notice, which may change what the panel holds.
    std::vector<platform::Weak<AchieveBase>> entries = it->second;
    for (const auto& entry : entries) {
        // A check may have destroyed a later entry of the copied list; its weak reference is then
        // null and it is skipped.
        if (AchieveBase* e = entry.Get()) {
            e->CheckAchieve();
        }
    }
}

// Appends the mark behind the "|", where later counts preserve it: "10|0" claimed at tier 0
// becomes "10|0done0", and a bare "12" of achievement 23 becomes "12|done0". The text in memory
// has already changed when Save reports its result.
bool AchieveManager::ChangeAchieveDoneStatus(int id, int doneNumber) {
    std::string* text = Text(id);
    if (!text) {
        platform::Log::Error("_achieveListError in ChangeAchieveDoneStatus");
        return false;
    }
    // These counters are written as a bare number by the sign-in and the purchases.
    if ((id == 16 || id >= 23) && text->find('|') == std::string::npos) {
        *text += "|";
    }
    *text += "done" + std::to_string(doneNumber);
    const std::string& key = _achieveList[id];
    platform::Log::Info(key + "..FromAchieveManager.." + *text);
    return Save(key, *text);
}

// Adds to the count and carries the second piece over unchanged, because it holds the claim marks:
// "5|0done0" plus 1 gives "6|0done0".
void AchieveManager::LocalMethod(int id, int number) {
    std::string* text = Text(id);
    if (!text) {
        platform::Log::Error("_achieveListError in AchieveManager");
        return;
    }
    // The unused state is replaced, not added to; otherwise the first win would give -1 + 1 = 0.
    bool first = *text == "-1";
    if (first) {
        *text = std::to_string(number) + "|0";
    } else {
        *text = std::to_string(CountOf(*text) + number) + "|" + SecondPiece(*text);
    }
    // Text has found this id, so the lookup cannot insert an empty key.
    const std::string& key = _achieveList[id];
    Save(key, *text);
    platform::Log::Info(key + (first ? "++++" : "....") + *text);
}

// Keeps the highest chapter instead of a sum: from "4|0done0", chapter 6 gives "6|0done0", while
// chapter 3 or 4 changes nothing.
void AchieveManager::LocalMethod_AllClear(int id, int number) {
    std::string* text = Text(id);
    if (!text) {
        platform::Log::Error("_achieveListError in LocalMethod_AllClear");
        return;
    }
    const std::string& key = _achieveList[id];
    if (*text == "-1") {
        *text = std::to_string(number) + "|0";
        Save(key, *text);
        platform::Log::Info(key + "====" + *text);
        return;
    }
    if (CountOf(*text) >= number) {
        platform::Log::Info("Not Max");
        return;
    }
    *text = std::to_string(number) + "|" + SecondPiece(*text);
    Save(key, *text);
    platform::Log::Info(key + "||||" + *text);
}

void AchieveManager::ReadMonsterList(int id) {
    // Set before the read can fail, so a missing record is logged once and not again at each kill.
    mMonsterListRead = true;
    DataTableManager* tables = Globals::Instance().MDataTableManager.Get();
    const AchieveStruct* record = tables ? tables->GetAchieveConfig(id) : nullptr;
    if (!record) {
        platform::Log::Error("AchieveManager: no achievement record " + std::to_string(id) +
                             "; no unit kills are tallied");
        return;
    }
    std::string_view cell = Trim(record->number);
    // Only the part before "&" lists units: "3|7&10|50" leaves "3|7". The tier targets behind it
    // are read by the panel entry class.
    _achieveMonsterCount = std::string(cell.substr(0, cell.find('&')));
    std::string_view list = _achieveMonsterCount;
    while (!list.empty()) {
        size_t bar = list.find('|');
        std::string_view piece = list.substr(0, bar);
        if (std::optional<int> unit = ParseInt(piece)) {
            mMonsterList.push_back(*unit);
        } else {
            platform::Log::Error("AchieveConfig record " + std::to_string(id) +
                                 " field number: \"" + std::string(piece) + "\" is no unit id");
        }
        // Steps past the bar, or empties the view after the last piece, which ends the loop.
        list = bar == std::string_view::npos ? std::string_view() : list.substr(bar + 1);
    }
}

// Counts kills per listed unit. The list comes from the achievement table and is read at the first
// kill, not in Awake.
void AchieveManager::LocalMethod_KillPointMonster(int id, int /*number*/, int monsterID) {
    if (!mMonsterListRead) {
        ReadMonsterList(id);
    }
    std::string* text = Text(id);
    if (!text) {
        platform::Log::Error("_achieveListError in LocalMethod_KillMonsterCount");
        return;
    }
    bool first = *text == "-1";
    if (first) {
        // The first kill writes an entry for every listed unit, even when the killed one is not
        // listed: with units 3 and 7, killing 7 gives "3;0|7;1".
        for (int unit : mMonsterList) {
            _achieveMonsterCountDic[unit] = unit == monsterID ? 1 : 0;
        }
    } else {
        // Empty on the first kill after a restart, so the tally is rebuilt from the saved text;
        // later kills use the map directly.
        if (_achieveMonsterCountDic.empty()) {
            std::string_view rest = *text;
            while (!rest.empty()) {
                size_t bar = rest.find('|');
                std::string_view entry = rest.substr(0, bar);
                size_t semi = entry.find(';');
                std::optional<int> unit = ParseInt(entry.substr(0, semi));
                std::optional<int> kills = semi == std::string_view::npos
                                               ? std::nullopt
                                               : ParseInt(entry.substr(semi + 1));
                // An entry is taken only if both numbers parse, so a damaged piece does not
                // disturb the rest.
                if (unit && kills) {
                    _achieveMonsterCountDic[*unit] = *kills;
                }
                rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
            }
        }
        auto it = _achieveMonsterCountDic.find(monsterID);
        // A unit outside the tally leaves both the text and the store untouched.
        if (it == _achieveMonsterCountDic.end()) {
            return;
        }
        ++it->second;
    }
    std::string built;
    // Written in the order of the table's list, not of the map. A listed unit without a tally gets
    // 0, and a tallied unit no longer listed is left out.
    for (int unit : mMonsterList) {
        if (!built.empty()) {
            built += "|";
        }
        built += std::to_string(unit) + ";" + std::to_string(_achieveMonsterCountDic[unit]);
    }
    *text = built;
    const std::string& key = _achieveList[id];
    Save(key, *text);
    platform::Log::Info(key + (first ? "++++" : "....") + *text);
}

// Counts as saved in debug, where nothing is written. Otherwise false means there is no DataCenter
// or it refused the text; the copy in memory keeps the change either way.
bool AchieveManager::Save(const std::string& key, const std::string& text) {
    if (IsDebug()) {
        return true;
    }
    DataCenter* data = Data();
    return data && data->SetDataString(key, text);
}

DataCenter* AchieveManager::Data() const {
    return Globals::Resolve(Globals::Instance().MDataCenter, *this);
}

bool AchieveManager::IsDebug() const {
    return Globals::Instance().MIsDebug;
}
