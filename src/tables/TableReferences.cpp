/*
 * Walks the records of the loaded tables and collects each name or id that has no counterpart in
 * another table or in the engine's content. Find makes one RecordCheck per record; its Id and
 * IdList look ids up in other tables, its Name asks a callback from ReferenceTargets, and all
 * three append to one shared result vector. Check logs that vector, and FromEngine builds the
 * callbacks. A table that is not loaded, or a callback left unset, switches off the checks that
 * need it.
 */
#include "tables/TableReferences.h"

#include <charconv>

#include "platform/Engine.h"
#include "platform/anim/ClipLibrary.h"
#include "platform/log/Log.h"
#include "platform/object/ComponentFactory.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/resources/Resources.h"
#include "tables/AchieveConfig.h"
#include "tables/DropOutConfig.h"
#include "tables/MonsterConfig.h"
#include "tables/MonsterUpgradeConfig.h"
#include "tables/SignInConfig.h"
#include "tables/SkillConfig.h"
#include "tables/StageConfig.h"
#include "tables/SystemConfig.h"
#include "tables/UIAnimationConfig.h"
#include "tables/WordConfig.h"

namespace {

// Strips spaces and carriage returns only; tabs and newlines stay. The result views the caller's
// text, so it must not outlive it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\r')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

// The whole trimmed text must be one int: " 12\r" gives 12, while "12a", "+5", an empty text and a
// number too large for int fail. After "12a" id already holds 12, so use it only on true.
bool ParseId(std::string_view text, int& id) {
    text = Trim(text);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Collects the broken references of one record.
class RecordCheck {
public:
    // out and the characters behind table must outlive this object, as both are only referred to;
    // the T::Name constants passed below do. The record label is owned, since callers pass
    // temporaries.
    RecordCheck(std::vector<BrokenReference>& out, std::string_view table, std::string record)
        : mOut(out), mTable(table), mRecord(std::move(record)) {}

    // name goes to the callback as it is, untrimmed and even when empty, so callers guard cells
    // that may be blank. Prefixes and suffixes added by the caller appear in the report too.
    void Name(std::string_view field, std::string_view kind, const std::string& name,
              const std::function<bool(std::string_view)>& exists) {
        if (exists && !exists(name)) {
            Broken(field, kind, name);
        }
    }

    // An id another table keys; "-1" and an empty cell name nothing.
    template <class Table>
    void Id(std::string_view field, std::string_view kind, std::string_view text,
            const Table* table) {
        text = Trim(text);
        if (!table || text.empty() || text == "-1") {
            return;
        }
        int id = 0;
        // Text that is no number is reported just like an unknown id. 0 is looked up as an
        // ordinary id.
        if (!ParseId(text, id) || !table->Find(id)) {
            Broken(field, kind, std::string(text));
        }
    }

    // An id list: ids separated by "|"; "-1" and an empty cell name nothing.
    template <class Table>
    void IdList(std::string_view field, std::string_view kind, std::string_view text,
                const Table* table) {
        text = Trim(text);
        // "-1" means nothing only as the whole cell; inside a list such as "3|-1" it is looked up
        // as an id.
        if (!table || text.empty() || text == "-1") {
            return;
        }
        // "3| 7|" gives the pieces "3", "7" and, after the last bar, an empty one, which is
        // reported because it does not parse. Each bad piece gets its own entry.
        for (size_t start = 0;;) {
            size_t bar = text.find('|', start);
            std::string_view piece = Trim(text.substr(
                start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
            int id = 0;
            if (!ParseId(piece, id) || !table->Find(id)) {
                Broken(field, kind, std::string(piece));
            }
            if (bar == std::string_view::npos) {
                break;
            }
            // After a trailing bar start equals text.size(), which substr still accepts, giving an
            // empty piece.
            start = bar + 1;
        }
    }

private:
    void Broken(std::string_view field, std::string_view kind, std::string name) {
        mOut.push_back(
            {std::string(mTable), mRecord, std::string(field), std::string(kind), std::move(name)});
    }

    std::vector<BrokenReference>& mOut;
    std::string_view mTable;
    std::string mRecord;
};

// Has is asked first because GetConfig would load a table that is not registered yet. A table
// whose load failed is registered, so it is checked with the records it has.
template <class T> const T* Loaded(SystemConfig& tables) {
    return tables.Has(T::Name) ? tables.GetConfig<T>() : nullptr;
}

} // namespace

std::string BrokenReference::Message() const {
    // Record 3 of MonsterConfig with no such template reads "MonsterConfig record 3 field
    // prefabName: no template Monster/Paladin".
    return table + " record " + record + " field " + field + ": no " + kind + " " + name;
}

std::vector<BrokenReference> TableReferences::Find(SystemConfig& tables,
                                                   const ReferenceTargets& targets) {
    std::vector<BrokenReference> out;
    const auto* words = Loaded<WordConfig>(tables);
    const auto* units = Loaded<MonsterConfig>(tables);
    const auto* skills = Loaded<SkillConfig>(tables);
    const auto* drops = Loaded<DropOutConfig>(tables);

    if (units) {
        for (const auto& [id, m] : units->Records()) {
            RecordCheck r(out, MonsterConfig::Name, std::to_string(id));
            r.Id("formalName", "word", m.formalName, words);
            r.IdList("skill", "skill", m.skill, skills);
            // One prefabName stands for four assets: "Paladin" needs template "Monster/Paladin",
            // sprite "Paladin_Circle" and clips "PaladinRun" and "PaladinAttack".
            r.Name("prefabName", "template", "Monster/" + m.prefabName, targets.Template);
            r.Name("prefabName", "sprite", m.prefabName + "_Circle", targets.Sprite);
            r.Name("prefabName", "clip", m.prefabName + "Run", targets.Clip);
            r.Name("prefabName", "clip", m.prefabName + "Attack", targets.Clip);
            r.Name("monsterClass", "class", m.monsterClass, targets.Class);
        }
    }
    if (const auto* upgrades = Loaded<MonsterUpgradeConfig>(tables)) {
        for (const auto& [id, u] : upgrades->Records()) {
            RecordCheck r(out, MonsterUpgradeConfig::Name, std::to_string(id));
            // The record's own key is the reference: an upgrade must share its id with a unit.
            r.Id("id", "unit", std::to_string(id), units);
        }
    }
    if (skills) {
        for (const auto& [id, s] : skills->Records()) {
            RecordCheck r(out, SkillConfig::Name, std::to_string(id));
            r.Id("Description", "word", std::to_string(s.Description), words);
        }
    }
    if (const auto* stages = Loaded<StageConfig>(tables)) {
        for (const auto& [id, s] : stages->Records()) {
            RecordCheck r(out, StageConfig::Name, std::to_string(id));
            for (const auto& [index, list] : s.wave) {
                // Map keys start at 0 but reports count from 1, so key 0 is shown as "wave1".
                r.IdList("wave" + std::to_string(index + 1), "unit", list, units);
            }
            r.IdList("mWaveTrigger1", "unit", s.mWaveTrigger1, units);
            r.IdList("mWaveTrigger2", "unit", s.mWaveTrigger2, units);
            for (const auto& [index, unit] : s.actorMonsterList) {
                // Reported by the map key itself, "actor0" to "actor7"; an empty button holds -1,
                // which Id skips.
                r.Id("actor" + std::to_string(index), "unit", std::to_string(unit), units);
            }
            r.Id("description", "word", s.description, words);
            r.Name("skybox", "sprite", s.skybox, targets.Sprite);
            r.Name("background", "sprite", s.background, targets.Sprite);
            r.Name("road", "sprite", s.road, targets.Sprite);
            // A blank castle sprite is allowed, and Name would otherwise ask for an empty name.
            if (!s.enemyCastle.empty()) {
                r.Name("enemyCastle", "sprite", s.enemyCastle, targets.Sprite);
            }
            r.Name("music", "sound", "Sounds/" + s.music, targets.Sound);
            r.IdList("mNewActorInfo", "unit", s.mNewActorInfo, units);
            r.Id("dropOut", "drop-out", std::to_string(s.dropOut), drops);
        }
    }
    if (const auto* achieves = Loaded<AchieveConfig>(tables)) {
        for (const auto& [id, a] : achieves->Records()) {
            RecordCheck r(out, AchieveConfig::Name, std::to_string(id));
            r.Name("scriptName", "class", a.scriptName, targets.Class);
        }
    }
    if (const auto* days = Loaded<SignInConfig>(tables)) {
        for (const auto& [id, d] : days->Records()) {
            RecordCheck r(out, SignInConfig::Name, std::to_string(id));
            r.Name("ImageName", "sprite", d.ImageName, targets.Sprite);
        }
    }
    if (const auto* animations = Loaded<UIAnimationConfig>(tables)) {
        for (const auto& [name, a] : animations->Records()) {
            // This table is keyed by text, so the record label is the panel name rather than a
            // number.
            RecordCheck r(out, UIAnimationConfig::Name, name);
            r.Name("panelName", "class", a.panelName, targets.Class);
        }
    }
    return out;
}

// Logs in the order Find collected them; 0 means that no check that ran found anything broken.
size_t TableReferences::Check(SystemConfig& tables, const ReferenceTargets& targets) {
    std::vector<BrokenReference> broken = Find(tables, targets);
    for (const BrokenReference& b : broken) {
        platform::Log::Error(b.Message());
    }
    return broken.size();
}

// The callbacks hold a reference to engine and ask it at call time, so they must not be used after
// it is gone, and they see content as it stands then.
ReferenceTargets TableReferences::FromEngine(platform::Engine& engine) {
    ReferenceTargets t;
    t.Class = [&engine](std::string_view name) { return engine.GetFactory().Has(name); };
    t.Template = [&engine](std::string_view path) {
        // Presence is tested by loading the whole text and dropping it.
        return engine.GetResources().LoadText(path).has_value();
    };
    t.Sprite = [&engine](std::string_view name) { return engine.GetSprites().Has(name); };
    t.Clip = [&engine](std::string_view name) { return engine.GetClips().Find(name) != nullptr; };
    t.Sound = [&engine](std::string_view path) {
        // The path comes without an extension; a .wav or an .ogg file satisfies it.
        return engine.GetResources().FindFile(path, {".wav", ".ogg"}).has_value();
    };
    return t;
}
