/*
 * Holds the player's progress in memory and writes it through to the preference store. Awake sets
 * defaults, lays the stored values over them and writes what is missing, so it must run before the
 * getters are used. Each write becomes a change in mBatch, and the outermost CommitBatch sends the
 * collected changes to the store in one transaction. Refused changes can wait in mUnsaved for the
 * next commit. Reads of stored values look in mBatch, then mUnsaved, then the store, so callers
 * see their own writes at once. In debug mode the progress setters change memory only.
 */
#include "profile/DataCenter.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "core/Globals.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "tables/ConfigRow.h"
#include "tables/DataTableManager.h"
#include "tables/DropOutConfig.h"
#include "tables/GameDefines.h"
#include "tables/MathEvaluate.h"
#include "tables/MonsterConfig.h"
#include "tables/StageConfig.h"

namespace {

// The ids have gaps (107, 1007 and 1008 are absent), so loops must walk these lists and not a
// range. An id written as text is also the key under which its level is stored, so changing one
// would orphan saved progress.
const std::vector<int> Humans = {1, 2, 3, 4, 5, 6, 7, 8};
const std::vector<int> Orcs = {101, 102, 103, 104, 105, 106, 108, 109};
const std::vector<int> Devils = {1001, 1002, 1003, 1004, 1005, 1006, 1009, 1010};
constexpr int LastMapStage = 126;
constexpr int LastChapterOneStage = 42;
// Must not exceed the number of Humans, whose ids serve as the whole line-up in debug mode.
constexpr int LineUpSlots = 8;

std::string ItemKey(std::string_view item) {
    return std::string(GameDefines::ItemRoot) + std::string(item);
}

// The absolute value of INT_MIN does not fit an int, so it becomes INT_MAX.
int Magnitude(int num) {
    return num == INT_MIN ? INT_MAX : std::abs(num);
}

int Clamp(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

} // namespace

// The full set of countable items: five fixed keys and one for each of the sixteen orc and devil
// ids. Awake uses it both to set the counts to 0 and to restore them, so an item left out here is
// unknown to the count methods.
std::vector<std::string> DataCenter::ShopItemKeys() {
    std::vector<std::string> keys = {ItemKey(GameDefines::DoubleSpeed),
                                     ItemKey(GameDefines::AddMoney), ItemKey(GameDefines::AddBlood),
                                     ItemKey(GameDefines::SubCD), ItemKey("8")};
    for (int id : Orcs) {
        keys.push_back(ItemKey(std::to_string(id)));
    }
    for (int id : Devils) {
        keys.push_back(ItemKey(std::to_string(id)));
    }
    return keys;
}

const std::vector<int>& DataCenter::SkillUnitIds() {
    static const std::vector<int> ids = {3,   4,   6,    7,    8,    103,  104,
                                         108, 109, 1003, 1004, 1005, 1009, 1010};
    return ids;
}

void DataCenter::Awake() {
    isMusic = true;
    isSound = true;
    HumanList = Humans;
    OrcList = Orcs;
    DevilList = Devils;

    mLevelStore.clear();
    shopItemList.clear();
    for (int id : Humans) {
        mLevelStore[id] = 1;
    }
    for (int id = 25; id <= 29; ++id) {
        mLevelStore[id] = 1;
    }
    for (const std::string& key : ShopItemKeys()) {
        shopItemList[key] = 0;
    }
    for (const auto& list : {Orcs, Devils}) {
        for (int id : list) {
            mLevelStore[id] = 1;
        }
    }

    mExclusiveList = {"UIPanelWish",           "UIPanelRMBShop",      "UIPanelStory",
                      "UIPanelMonsterUpgrade", "UIPanelEquip",        "UIPanelShop",
                      "UIPanelFastPayment",    "UIPanelSkillUpgrade", "UIPanelSignIn",
                      "UIPanelWatchAD"};

    mSkillLevel.clear();
    _skillParts.clear();
    if (IsDebug()) {
        attackWishLevel = bloodWishLevel = doubleWishLevel = costWishLevel = 0;
        _actorEquipList = HumanList;
        return;
    }

    // A first start writes about two hundred defaults: one transaction, not one each.
    BeginBatch();

    // A stored level is written back as loaded; a damaged one keeps its stored text (as every
    // damaged number here does) and plays as 0.
    auto restoreWish = [this](std::string_view key, int& field, bool (DataCenter::*set)(int)) {
        if (!DataHasKey(key)) {
            (this->*set)(0);
        } else if (std::optional<int> level = ReadInt(key)) {
            (this->*set)(*level);
        } else {
            field = 0;
        }
    };
    restoreWish(GameDefines::WishLevelAttack, attackWishLevel, &DataCenter::SetAttackLevel);
    restoreWish(GameDefines::WishLevelBlood, bloodWishLevel, &DataCenter::SetBloodLevel);
    restoreWish(GameDefines::WishLevelDouble, doubleWishLevel, &DataCenter::SetDoubleLevel);
    restoreWish(GameDefines::WishLevelCost, costWishLevel, &DataCenter::SetCostLevel);

    // The map already holds level 1 for its ids, so this loop decides both what is loaded and what
    // is written. A missing key is stored as 1; a damaged one plays as 1 while its text stays.
    for (auto& [id, level] : mLevelStore) {
        std::string key = std::to_string(id);
        if (DataHasKey(key)) {
            level = ReadInt(key).value_or(level);
        } else {
            SaveInt(key, level);
        }
    }

    // No defaults are written here: a skill without a readable level stays out of the map, and
    // GetSkillLevel answers -1 for it.
    for (int id : SkillUnitIds()) {
        std::string key = MathEvaluate::FormatSkillString(id);
        if (DataHasKey(key)) {
            if (std::optional<int> level = ReadInt(key)) {
                mSkillLevel[key] = *level;
            }
        }
    }

    RestoreSkillParts();

    // These flags are only created here, not loaded into memory; an existing flag keeps its value.
    for (int stage = 1; stage <= LastMapStage; ++stage) {
        std::string key = std::string(GameDefines::LocalFlag) + std::to_string(stage);
        if (!DataHasKey(key)) {
            SetDataString(key, "0");
        }
    }

    _actorEquipList.clear();
    for (int slot = 0; slot < LineUpSlots; ++slot) {
        std::string key = std::string(GameDefines::ActorEquipName) + std::to_string(slot);
        if (DataHasKey(key)) {
            // Each slot falls back to its own number plus one, so a first start gives ids 1 to 8
            // and a damaged slot 2 plays as id 3 without disturbing the others.
            _actorEquipList.push_back(ReadInt(key).value_or(slot + 1));
        } else {
            SaveInt(key, slot + 1);
            _actorEquipList.push_back(slot + 1);
        }
    }

    for (const std::string& key : ShopItemKeys()) {
        if (DataHasKey(key)) {
            shopItemList[key] = ReadInt(key).value_or(0);
        } else {
            SetDataString(key, "0");
        }
    }

    // A refusal is reported by the commit, and the defaults are written with the next change.
    CommitBatch();
}

void DataCenter::Update() {
    if (mNoticeDue) {
        DeliverNotice();
    }
}

// A part counts as owned when its name exists as a key; the value is not read. The names come from
// the drop-outs of the first 42 stages, so a part that none of them names is not restored.
void DataCenter::RestoreSkillParts() {
    DataTableManager* tables = Tables();
    if (!tables) {
        platform::Log::Error("DataCenter: no DataTableManager; skill parts are not restored");
        return;
    }
    for (int stageId = 1; stageId <= LastChapterOneStage; ++stageId) {
        const StageStruct* stage = tables->GetStageConfig(stageId);
        if (!stage) {
            platform::Log::Error("DataCenter: stage " + std::to_string(stageId) +
                                 " is missing; its skill part is not restored");
            continue;
        }
        // -1 marks a stage without a drop-out, which is no error, unlike an id that the table
        // lacks.
        if (stage->dropOut == -1) {
            continue;
        }
        const DropOutStruct* drop = tables->GetDropOutConfig(stage->dropOut);
        if (!drop) {
            platform::Log::Error("DataCenter: stage " + std::to_string(stageId) +
                                 " names the missing drop-out " + std::to_string(stage->dropOut));
            continue;
        }
        // Several stages may name the same part; the search keeps it in the list once.
        if (DataHasKey(drop->partName) && std::find(_skillParts.begin(), _skillParts.end(),
                                                    drop->partName) == _skillParts.end()) {
            _skillParts.push_back(drop->partName);
        }
    }
}

// Store operations.

bool DataCenter::DataHasKey(std::string_view key) const {
    // A waiting deletion is a change without a value, so the key already counts as gone while the
    // store still has it.
    if (const Change* change = Pending(key)) {
        return change->has_value();
    }
    return Store().HasKey(key);
}

bool DataCenter::SetDataString(std::string_view key, std::string_view value) {
    // Encrypted before it enters the batch, so waiting text has the same form as stored text and
    // GetDataString can decrypt either.
    return Write(key, Value(MathEvaluate::Encrypt(value)));
}

std::string DataCenter::GetDataString(std::string_view key) const {
    const platform::PreferenceStore& store = Store();
    const Change* change = Pending(key);
    // Null has two meanings here: no change is waiting, or the waiting change is a deletion or a
    // number. The next test tells them apart through change, so that a key deleted in an open
    // batch is not answered from the old text in the store.
    const std::string* pending = change && *change ? std::get_if<std::string>(&**change) : nullptr;
    if (change ? !pending : store.Kind(key) != platform::PreferenceKind::String) {
        platform::Log::Error("GetDataString: no text stored under \"" + std::string(key) + "\"");
        return {};
    }
    std::optional<std::string> plain =
        MathEvaluate::Decrypt(pending ? *pending : store.GetString(key));
    if (!plain) {
        platform::Log::Error("GetDataString: the value under \"" + std::string(key) +
                             "\" is damaged and reads as empty");
        return {};
    }
    // The string lives inside the optional, so a plain return of it would copy; the move avoids
    // that.
    return std::move(*plain);
}

bool DataCenter::SetDataInt(std::string_view key, int value) {
    // Kept as a native number, not as encrypted text. Values written by SaveInt are text and need
    // ReadInt; GetDataInt answers 0 for one that is still waiting.
    return Write(key, Value(static_cast<std::int32_t>(value)));
}

int DataCenter::GetDataInt(std::string_view key) const {
    if (const Change* change = Pending(key)) {
        const std::int32_t* value = *change ? std::get_if<std::int32_t>(&**change) : nullptr;
        return value ? *value : 0;
    }
    return Store().GetInt(key, 0);
}

bool DataCenter::SetDataFloat(std::string_view key, float value) {
    return Write(key, Value(value));
}

float DataCenter::GetDataFloat(std::string_view key) const {
    if (const Change* change = Pending(key)) {
        const float* value = *change ? std::get_if<float>(&**change) : nullptr;
        return value ? *value : 0.0f;
    }
    return Store().GetFloat(key, 0.0f);
}

bool DataCenter::DeleteKey(std::string_view key) {
    return Write(key, std::nullopt);
}

// Empties the store and the waiting changes only. Levels, counts and lists in memory stay as they
// are until Awake runs again.
bool DataCenter::ClearData() {
    // Nothing kept from before may come back after everything was removed.
    mBatch.clear();
    mUnsaved.clear();
    return Store().DeleteAll();
}

bool DataCenter::SaveData() {
    bool saved = true;
    if (!mUnsaved.empty()) {
        // An empty batch is enough, because the outermost commit also writes what waits in
        // mUnsaved.
        BeginBatch();
        saved = CommitBatch();
    }
    // Checkpoint stands first so that it runs even when the retry above was refused.
    return Store().Checkpoint() && saved;
}

// Batches and refused writes.

void DataCenter::BeginBatch() {
    ++mBatchDepth;
}

// Every BeginBatch needs one commit, or nothing more reaches the store. In ResetWishLevel the
// depth is 1, each setter raises it to 2 and brings it back, and the last commit takes it to 0 and
// stores all four levels together. An inner commit answers true without asking the store, and its
// onRefusal has no effect; the outermost one decides.
bool DataCenter::CommitBatch(OnRefusal onRefusal) {
    if (mBatchDepth == 0) {
        return false;
    }
    if (--mBatchDepth > 0) {
        return true;
    }
    Changes batch = std::move(mBatch);
    // A moved-from container has no promised content, so it is emptied explicitly before the next
    // batch uses it.
    mBatch.clear();
    if (batch.empty() && mUnsaved.empty()) {
        return true;
    }
    // Values refused before go into the same transaction (unless this batch replaces them), so
    // that values which belong together are stored together also on the second try.
    platform::PreferenceStore& store = Store();
    bool stored = store.BeginBatch();
    for (const auto& [key, change] : mUnsaved) {
        // An older refused value must not overwrite a newer one. If 150 was refused and this batch
        // sets the same key to 120, only 120 is written.
        if (stored && batch.find(key) == batch.end()) {
            stored = Apply(store, key, change);
        }
    }
    for (const auto& [key, change] : batch) {
        // After the first refusal the rest is skipped and the transaction is cancelled, so the
        // store never keeps part of a batch.
        if (stored) {
            stored = Apply(store, key, change);
        }
    }
    if (stored) {
        stored = store.CommitBatch();
    } else {
        store.CancelBatch();
    }
    if (stored) {
        // Everything in it was either written just now or replaced by the batch.
        mUnsaved.clear();
        SavingChanged(true);
        return true;
    }
    // With Drop the batch is forgotten, but values that waited from before stay. In the example
    // above, a refused 120 leaves 150 waiting, which matches a balance that was not spent.
    if (onRefusal == OnRefusal::KeepForRetry) {
        for (auto& [key, change] : batch) {
            mUnsaved.insert_or_assign(key, std::move(change));
        }
    }
    // Called after the changes were kept, so that the logged count includes them.
    SavingChanged(false);
    return false;
}

const DataCenter::Change* DataCenter::Pending(std::string_view key) const {
    // The open batch is newer than the refused changes, so it is searched first. Null sends the
    // caller to the store.
    if (auto it = mBatch.find(key); it != mBatch.end()) {
        return &it->second;
    }
    if (auto it = mUnsaved.find(key); it != mUnsaved.end()) {
        return &it->second;
    }
    return nullptr;
}

// A single write is a batch of one; inside an open batch it only joins it, and the last value for
// a key wins.
bool DataCenter::Write(std::string_view key, Change change) {
    BeginBatch();
    mBatch.insert_or_assign(std::string(key), std::move(change));
    return CommitBatch();
}

bool DataCenter::Apply(platform::PreferenceStore& store, const std::string& key,
                       const Change& change) {
    if (!change) {
        return store.DeleteKey(key);
    }
    if (const std::string* text = std::get_if<std::string>(&*change)) {
        return store.SetString(key, *text);
    }
    if (const std::int32_t* number = std::get_if<std::int32_t>(&*change)) {
        return store.SetInt(key, *number);
    }
    // The last kind left is float, and std::get throws on anything else. A new kind of value needs
    // its own branch above.
    return store.SetFloat(key, std::get<float>(*change));
}

void DataCenter::SavingChanged(bool saving) {
    // Only a switch between saving and not saving is reported, so a long run of refusals gives one
    // log line and one notice.
    if (saving == mSaving) {
        return;
    }
    mSaving = saving;
    if (saving) {
        platform::Log::Info("DataCenter: progress is saved again; every kept change is stored");
    } else {
        platform::Log::Error("DataCenter: progress cannot be saved (the store refused the last "
                             "change); " +
                             std::to_string(mUnsaved.size()) +
                             " changes are kept and written again with the next change");
    }
    // A newer state replaces a notice not yet delivered: if saving fails and recovers before a
    // handler is set, the handler hears only true.
    mNoticeDue = saving;
    DeliverNotice();
}

void DataCenter::SetSaveNoticeHandler(SaveNoticeHandler handler) {
    mNoticeHandler = std::move(handler);
    DeliverNotice();
}

void DataCenter::DeliverNotice() {
    // The handler answers whether it took the notice. Until it does, or while there is no handler,
    // the notice stays due and Update tries again.
    if (mNoticeDue && mNoticeHandler && mNoticeHandler(*mNoticeDue)) {
        mNoticeDue.reset();
    }
}

// Levels.

int DataCenter::GetLevelStore(int id) const {
    auto it = mLevelStore.find(id);
    return it == mLevelStore.end() ? -1 : it->second;
}

// For a known id num is a change, not the new level: level 1 with num 2 becomes 3. For an unknown
// id num itself is stored and the map is left alone. The new level stays in memory even when the
// store refuses it.
bool DataCenter::SetLevelStore(int id, int num) {
    auto it = mLevelStore.find(id);
    if (it == mLevelStore.end()) {
        return IsDebug() || SaveInt(std::to_string(id), num);
    }
    it->second = Clamp(static_cast<int64_t>(it->second) + num);
    return IsDebug() || SaveInt(std::to_string(id), it->second);
}

// Skills.

int DataCenter::GetSkillLevel(std::string_view key) const {
    auto it = mSkillLevel.find(key);
    return it == mSkillLevel.end() ? -1 : it->second;
}

int DataCenter::SetSkillLevel(const std::string& key, int num) {
    auto it = mSkillLevel.find(key);
    // The first call for a key sets the level and later calls add to it: 1 and then 1 again gives
    // 2. The answer is the level, not whether it was stored.
    int level = it == mSkillLevel.end() ? num : Clamp(static_cast<int64_t>(it->second) + num);
    mSkillLevel[key] = level;
    if (!IsDebug()) {
        SaveInt(key, level);
    }
    return level;
}

bool DataCenter::GetSkillParts(std::string_view key) const {
    return std::find(_skillParts.begin(), _skillParts.end(), key) != _skillParts.end();
}

bool DataCenter::SetSkillParts(const std::string& key) {
    if (GetSkillParts(key)) {
        return true;
    }
    _skillParts.push_back(key);
    // Only the presence of the key matters, as RestoreSkillParts checks nothing else.
    return IsDebug() || SetDataString(key, "");
}

// Wish levels.

bool DataCenter::SetAttackLevel(int level) {
    // Sets the level outright, unlike SetLevelStore, which adds. Awake relies on this when it
    // passes a loaded level back through the setter.
    attackWishLevel = level;
    return IsDebug() || SaveInt(GameDefines::WishLevelAttack, level);
}

bool DataCenter::SetBloodLevel(int level) {
    bloodWishLevel = level;
    return IsDebug() || SaveInt(GameDefines::WishLevelBlood, level);
}

bool DataCenter::SetDoubleLevel(int level) {
    doubleWishLevel = level;
    return IsDebug() || SaveInt(GameDefines::WishLevelDouble, level);
}

bool DataCenter::SetCostLevel(int level) {
    costWishLevel = level;
    return IsDebug() || SaveInt(GameDefines::WishLevelCost, level);
}

bool DataCenter::ResetWishLevel() {
    BeginBatch();
    SetAttackLevel(0);
    SetBloodLevel(0);
    SetDoubleLevel(0);
    SetCostLevel(0);
    return CommitBatch();
}

// Line-up.

bool DataCenter::SetActorEquipList(const std::vector<int>& temp) {
    // Checked before anything changes, since the loop below reads eight entries from temp.
    if (temp.size() < LineUpSlots) {
        platform::Log::Error("SetActorEquipList: " + std::to_string(temp.size()) +
                             " ids for eight slots; the line-up is kept");
        return false;
    }
    _actorEquipList = temp;
    if (IsDebug()) {
        return true;
    }
    // Half a line-up from an old one and a new one would be neither.
    BeginBatch();
    for (int slot = 0; slot < LineUpSlots; ++slot) {
        SaveInt(std::string(GameDefines::ActorEquipName) + std::to_string(slot),
                temp[static_cast<size_t>(slot)]);
    }
    return CommitBatch();
}

// Consumables.

int DataCenter::GetShopListItem(std::string_view key) const {
    auto it = shopItemList.find(key);
    return it == shopItemList.end() ? -1 : it->second;
}

bool DataCenter::SetShopListItem(std::string_view key, int num) {
    // The map holds full keys, so callers must pass the item root together with the item. For an
    // unknown key nothing is counted, and true only means that no write failed.
    auto it = shopItemList.find(key);
    if (it == shopItemList.end()) {
        return true;
    }
    it->second = Clamp(static_cast<int64_t>(it->second) + Magnitude(num));
    return IsDebug() || SaveInt(key, it->second);
}

bool DataCenter::SubShopListItem(std::string_view key, int num) {
    auto it = shopItemList.find(key);
    if (it == shopItemList.end()) {
        return true;
    }
    // The sign of num does not matter: 2 and -2 both take two away.
    it->second = Clamp(static_cast<int64_t>(it->second) - Magnitude(num));
    return IsDebug() || SaveInt(key, it->second);
}

// Bought units.

bool DataCenter::CheckRaceBuyID(int id) {
    DataTableManager* tables = Tables();
    const MonsterStruct* unit = tables ? tables->GetMonsterConfig(id) : nullptr;
    if (!unit) {
        platform::Log::Error("CheckRaceBuyID: unit " + std::to_string(id) + " is not in the table");
        return false;
    }
    // -1 marks a unit that needs no purchase. For the others the key written by SetRaceBuyID is
    // the proof, whatever its value.
    if (unit->rmbBuy == -1) {
        return true;
    }
    return DataHasKey(std::string(GameDefines::RaceBuyList) + std::to_string(id));
}

bool DataCenter::SetRaceBuyID(int id) {
    std::string key = std::string(GameDefines::RaceBuyList) + std::to_string(id);
    // Evaluated left to right: a unit already recorded is not written again, and debug mode never
    // reaches the store.
    return IsDebug() || DataHasKey(key) || SetDataString(key, "1");
}

// Helpers.

platform::PreferenceStore& DataCenter::Store() const {
    return GetEngine().GetPrefs();
}

bool DataCenter::IsDebug() const {
    return Globals::Instance().MIsDebug;
}

DataTableManager* DataCenter::Tables() const {
    return Globals::Resolve(Globals::Instance().MDataTableManager, *this);
}

// Empty when the text is missing, damaged or outside the int range, so that each caller picks its
// own fallback. Callers test DataHasKey first, because a missing key would be logged as an error.
std::optional<int> DataCenter::ReadInt(std::string_view key) const {
    std::string text = GetDataString(key);
    long long value = 0;
    if (!ConfigRow::ParseInt(text, INT_MIN, INT_MAX, value)) {
        platform::Log::Error("DataCenter: the value under \"" + std::string(key) +
                             "\" is not a number: \"" + text + "\"");
        return std::nullopt;
    }
    return static_cast<int>(value);
}

bool DataCenter::SaveInt(std::string_view key, int value) {
    // Stored as text so that numbers take the encrypted path too; ReadInt is the way back.
    return SetDataString(key, std::to_string(value));
}
