#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace platform {
class PreferenceStore;
}
class DataTableManager;

// The player's profile on the global object: unit and castle levels, skill levels and parts,
// the line-up, consumable counts, bought units, wish levels and the run's flags. Restored from
// the preference store when created (writing defaults for missing keys); every setter changes
// memory and writes the store at once (memory only in a debug build).
//
// Also the store itself: enciphered text values (DES-CBC + Base64, see MathEvaluate) and plain
// int and float values.
//
// Refused writes (a full disk, a file gone read-only): every write answers whether it is
// stored. A refused value stays readable here and is written again, together with the next
// write of any key, until the store takes it. The player is told once when saving starts to
// fail and once when it works again (through the notice handler, and always in the log).
class DataCenter : public platform::Component {
public:
    void Awake() override;
    void Update() override;

    // Store operations. Writes answer whether the value is stored now.
    bool DataHasKey(std::string_view key) const;
    bool SetDataString(std::string_view key, std::string_view value);
    // The deciphered text. An absent or damaged value is logged and reads as empty; the stored
    // value is left as it is.
    std::string GetDataString(std::string_view key) const;
    bool SetDataInt(std::string_view key, int value);
    // 0 when absent.
    int GetDataInt(std::string_view key) const;
    bool SetDataFloat(std::string_view key, float value);
    float GetDataFloat(std::string_view key) const;
    bool DeleteKey(std::string_view key);
    bool ClearData();
    // Writes the values the store refused before, and folds the store's log into its file.
    bool SaveData();

    // Values that only make sense together (energy and its clock, the line-up, a price and
    // what it buys): the writes between BeginBatch and CommitBatch are stored in one
    // transaction, all or none, together with any value waiting from a refused write. Batches
    // nest; only the outermost one stores, and inner commits answer true. A refused batch is
    // kept for the next write (KeepForRetry), or dropped (Drop: for a change the caller undoes,
    // such as a purchase it refuses); reads see the batch's values only while it is kept.
    enum class OnRefusal { KeepForRetry, Drop };
    void BeginBatch();
    bool CommitBatch(OnRefusal onRefusal = OnRefusal::KeepForRetry);
    // Whether some value waits to be stored again.
    bool HasUnsavedData() const { return !mUnsaved.empty(); }

    // Tells the player that saving fails (saving false) or works again (true); answers whether
    // the player was told, and is asked again on a later frame when not. Without a handler
    // only the log says it.
    using SaveNoticeHandler = std::function<bool(bool saving)>;
    void SetSaveNoticeHandler(SaveNoticeHandler handler);

    // The setters below change memory at once and answer whether the store took the change
    // (a refused one is written again with the next write).

    // Levels of units and castle upgrades (ids 25-29). -1 for an unknown id; setting one
    // stores num under its key and keeps memory unchanged.
    int GetLevelStore(int id) const;
    bool SetLevelStore(int id, int num);

    // Skill levels by key id + "Skill"; -1 when none. SetSkillLevel adds num (a key without a
    // level starts from num) and answers the new level.
    int GetSkillLevel(std::string_view key) const;
    int SetSkillLevel(const std::string& key, int num);
    bool GetSkillParts(std::string_view key) const;
    // Owning a part is the presence of its key (with an empty text).
    bool SetSkillParts(const std::string& key);

    // Wish levels; setting one stores it.
    int GetAttackLevel() const { return attackWishLevel; }
    int GetBloodLevel() const { return bloodWishLevel; }
    int GetDoubleLevel() const { return doubleWishLevel; }
    int GetCostLevel() const { return costWishLevel; }
    bool SetAttackLevel(int level);
    bool SetBloodLevel(int level);
    bool SetDoubleLevel(int level);
    bool SetCostLevel(int level);
    bool ResetWishLevel();

    // The unit ids of the eight line-up slots, slot 0 first. SetActorEquipList needs at least
    // eight ids; the eight slots are stored together.
    const std::vector<int>& GetActorEquipList() const { return _actorEquipList; }
    bool SetActorEquipList(const std::vector<int>& temp);

    // Consumable counts by key "itemRoot" + item ("doublespeed", "addmoney", "addblood",
    // "subcd") or + unit id. -1 and no change for any other key. Both setters use |num|.
    int GetShopListItem(std::string_view key) const;
    bool SetShopListItem(std::string_view key, int num);
    bool SubShopListItem(std::string_view key, int num);

    // Whether the unit is owned by purchase (or needs none: rmbBuy -1).
    bool CheckRaceBuyID(int id);
    bool SetRaceBuyID(int id);

    bool GetIsMusic() const { return isMusic; }
    void SetIsMusic(bool on) { isMusic = on; }
    bool GetIsSound() const { return isSound; }
    void SetIsSound(bool on) { isSound = on; }

    // Panels during which dragging does not move the map.
    const std::vector<std::string>& GetExclusiveList() const { return mExclusiveList; }
    const std::vector<std::string>& GetSkillPartList() const { return _skillParts; }

    // The consumable keys in restore order: the four battle items, unit 8, Orc, Devil.
    static std::vector<std::string> ShopItemKeys();
    // The units with a skill (and a skill-level key).
    static const std::vector<int>& SkillUnitIds();

    // The three race rosters.
    std::vector<int> HumanList;
    std::vector<int> OrcList;
    std::vector<int> DevilList;

    // Flags that last until the program ends.
    int ChapterLevel = -1;
    bool IsSccussStage21 = false;
    bool IsFlagLock = false;
    bool IsFlagCanClick = true;
    bool is42Success = false;

private:
    using Value = platform::MemoryPreferenceStore::Value;
    // A write: a value, or none for a deletion.
    using Change = std::optional<Value>;
    using Changes = std::map<std::string, Change, std::less<>>;

    platform::PreferenceStore& Store() const;
    // The newest value of a key not yet in the store (batch first, then refused writes).
    const Change* Pending(std::string_view key) const;
    bool Write(std::string_view key, Change change);
    static bool Apply(platform::PreferenceStore& store, const std::string& key,
                      const Change& change);
    void SavingChanged(bool saving);
    void DeliverNotice();
    bool IsDebug() const;
    DataTableManager* Tables() const;
    // The stored int text of a key; none (logged) when it does not read as an int.
    std::optional<int> ReadInt(std::string_view key) const;
    bool SaveInt(std::string_view key, int value);
    void RestoreSkillParts();

    std::map<int, int> mLevelStore;
    std::map<std::string, int, std::less<>> mSkillLevel;
    std::vector<std::string> _skillParts;
    int attackWishLevel = 0;
    int bloodWishLevel = 0;
    int doubleWishLevel = 0;
    int costWishLevel = 0;
    bool isMusic = true;
    bool isSound = true;
    std::vector<int> _actorEquipList;
    std::map<std::string, int, std::less<>> shopItemList;
    std::vector<std::string> mExclusiveList;

    int mBatchDepth = 0;
    Changes mBatch;
    Changes mUnsaved;
    bool mSaving = true;
    std::optional<bool> mNoticeDue;
    SaveNoticeHandler mNoticeHandler;
};
