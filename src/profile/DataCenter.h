#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"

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
class DataCenter : public platform::Component {
public:
    void Awake() override;

    // Store operations.
    bool DataHasKey(std::string_view key) const;
    void SetDataString(std::string_view key, std::string_view value);
    // The deciphered text. An absent or damaged value is logged and reads as empty; the stored
    // value is left as it is.
    std::string GetDataString(std::string_view key) const;
    void SetDataInt(std::string_view key, int value);
    // 0 when absent.
    int GetDataInt(std::string_view key) const;
    void SetDataFloat(std::string_view key, float value);
    float GetDataFloat(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void ClearData();
    // Every write is already stored when it returns; nothing to flush.
    void SaveData() {}

    // Levels of units and castle upgrades (ids 25-29). -1 for an unknown id; setting one
    // stores num under its key and keeps memory unchanged.
    int GetLevelStore(int id) const;
    void SetLevelStore(int id, int num);

    // Skill levels by key id + "Skill"; -1 when none. SetSkillLevel adds num (a key without a
    // level starts from num) and answers the new level.
    int GetSkillLevel(std::string_view key) const;
    int SetSkillLevel(const std::string& key, int num);
    bool GetSkillParts(std::string_view key) const;
    // Owning a part is the presence of its key (with an empty text).
    void SetSkillParts(const std::string& key);

    // Wish levels; setting one stores it.
    int GetAttackLevel() const { return attackWishLevel; }
    int GetBloodLevel() const { return bloodWishLevel; }
    int GetDoubleLevel() const { return doubleWishLevel; }
    int GetCostLevel() const { return costWishLevel; }
    void SetAttackLevel(int level);
    void SetBloodLevel(int level);
    void SetDoubleLevel(int level);
    void SetCostLevel(int level);
    void ResetWishLevel();

    // The unit ids of the eight line-up slots, slot 0 first. SetActorEquipList needs at least
    // eight ids.
    const std::vector<int>& GetActorEquipList() const { return _actorEquipList; }
    void SetActorEquipList(const std::vector<int>& temp);

    // Consumable counts by key "itemRoot" + item ("doublespeed", "addmoney", "addblood",
    // "subcd") or + unit id. -1 and no change for any other key. Both setters use |num|.
    int GetShopListItem(std::string_view key) const;
    void SetShopListItem(std::string_view key, int num);
    void SubShopListItem(std::string_view key, int num);

    // Whether the unit is owned by purchase (or needs none: rmbBuy -1).
    bool CheckRaceBuyID(int id);
    void SetRaceBuyID(int id);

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
    platform::PreferenceStore& Store() const;
    bool IsDebug() const;
    DataTableManager* Tables() const;
    // The stored int text of a key; none (logged) when it does not read as an int.
    std::optional<int> ReadInt(std::string_view key) const;
    void SaveInt(std::string_view key, int value);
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
};
