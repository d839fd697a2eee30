#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Engine;
}

class SystemConfig;

// What the names in the tables must exist in. Each answers whether a name is defined; one left
// unset is not checked.
struct ReferenceTargets {
    std::function<bool(std::string_view)> Class;
    std::function<bool(std::string_view)> Template;
    std::function<bool(std::string_view)> Sprite;
    std::function<bool(std::string_view)> Clip;
    std::function<bool(std::string_view)> Sound;
};

// One name a table record gives that names nothing.
struct BrokenReference {
    std::string table;
    std::string record;
    std::string field;
    // "class", "template", "sprite", "clip", "sound", "skill", "word", "unit" or "drop-out".
    std::string kind;
    std::string name;

    // "MonsterConfig record 3 field prefabName: no template Monster/Paladin".
    std::string Message() const;
};

// The references between the loaded tables and from them to the rest of the content: unit
// classes and templates, sprites, clips, sounds, skills, words, units and drop-outs. Checked once
// after the tables load, so a content mistake shows at start with its table, record and field
// instead of when a battle first needs the name. Only tables already loaded are looked at.
class TableReferences {
public:
    // Every broken reference, in table, record and field order.
    static std::vector<BrokenReference> Find(SystemConfig& tables, const ReferenceTargets& targets);
    // Finds them and logs each as an error; answers how many there were.
    static size_t Check(SystemConfig& tables, const ReferenceTargets& targets);
    // Targets answered by the engine: its component factory, its resources and its sprite and clip
    // libraries.
    static ReferenceTargets FromEngine(platform::Engine& engine);
};
