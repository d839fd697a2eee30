#pragma once

#include <string_view>

namespace pugi {
class xml_node;
}

namespace platform {

class Engine;
class GameObject;

// Builds object trees from XML: templates ("Monster/Footman") and the root objects of scenes.
// The whole tree of objects comes first, then its components in document order with their
// settings (Configure); Awake runs on every component once the outermost build is done.
class TemplateBuilder {
public:
    // Objects nested deeper than MaxTemplateDepth are left out with a log line: every walk of a
    // tree recurses. A template whose components build templates in their settings or Awake may
    // nest builds up to MaxBuildNesting; a deeper one (a template that builds itself) is refused
    // with a line.
    static constexpr int MaxTemplateDepth = 64;
    static constexpr int MaxBuildNesting = 32;

    explicit TemplateBuilder(Engine& engine) : mEngine(engine) {}

    // A template resource and its whole tree. None (and a log line) when the template is missing
    // or unreadable, or the parent is being destroyed.
    GameObject* Instantiate(std::string_view templatePath, GameObject* parent = nullptr);
    // From an <object> element; `source` names the file in log lines.
    GameObject* InstantiateXml(const pugi::xml_node& objectNode, GameObject* parent,
                               std::string_view source);

    // While a build is under way, Awake waits for the whole tree.
    bool IsBuilding() const { return mTemplateDepth > 0; }

private:
    Engine& mEngine;
    int mTemplateDepth = 0;
    int mBuildNesting = 0;
};

} // namespace platform
