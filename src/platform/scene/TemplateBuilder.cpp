/*
 * Turns an <object> element into live objects in three passes: create the tree with transforms,
 * attach and configure components, then wake the tree. Because objects all exist before the first
 * Configure, a component's settings code can rely on the full hierarchy of its template. Configure
 * and Awake may start further builds, so two counters are kept: mTemplateDepth holds back Awake
 * during the first two passes, and mBuildNesting limits recursion through all three.
 */
#include "platform/scene/TemplateBuilder.h"

#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/HookGuard.h"
#include "platform/object/ObjectRegistry.h"
#include "platform/object/Settings.h"

namespace platform {

namespace {

// Every attribute is passed on as text; the label, such as "Monster/Footman <object>", combines
// the source with the element's name.
Settings SettingsOf(const pugi::xml_node& n, std::string_view source) {
    std::vector<std::pair<std::string, std::string>> values;
    for (auto a : n.attributes()) {
        values.emplace_back(a.name(), a.value());
    }
    return Settings(std::string(source) + " <" + n.name() + ">", std::move(values));
}

} // namespace

GameObject* TemplateBuilder::InstantiateXml(const pugi::xml_node& node, GameObject* parent,
                                            std::string_view source) {
    if (parent && !parent->IsAlive()) {
        Log::Warning(std::string(source) + " not built: its parent " + parent->GetName() +
                     " is being destroyed");
        return nullptr;
    }
    if (mBuildNesting >= MaxBuildNesting) {
        Log::Error(std::string(source) + " not built: " + std::to_string(MaxBuildNesting) +
                   " templates are already being built one inside another");
        return nullptr;
    }
    ++mBuildNesting;
    // Lowers the count on every way out, and only after AwakeTree has returned, so a template that
    // builds itself from Awake still reaches the limit.
    struct Unnest {
        int& nesting;
        ~Unnest() { --nesting; }
    } unnest{mBuildNesting};
    ++mTemplateDepth;
    struct Built {
        GameObject* object;
        pugi::xml_node node;
    };
    // Filled parent first, in document order: a root R with children A and B, where A holds C,
    // gives R, A, C, B. The nodes are handles into the caller's document, which must stay alive
    // until the build ends.
    std::vector<Built> built;
    bool tooDeep = false;
    ObjectRegistry& objects = mEngine.GetObjects();
    // First the tree of objects with their transforms; then components in document order.
    auto build = [&](auto&& self, const pugi::xml_node& n, GameObject* p,
                     int depth) -> GameObject* {
        Settings s = SettingsOf(n, source);
        GameObject* o = objects.CreateObject(s.GetString("name", "GameObject"), p);
        o->SetTag(s.GetString("tag", "Untagged"));
        o->mActiveSelf = s.GetBool("active", true);
        o->mTransform.SetLocalPosition(s.GetVec3("position", glm::vec3(0.0f)));
        o->mTransform.SetLocalEulerAngles(s.GetVec3("rotation", glm::vec3(0.0f)));
        o->mTransform.SetLocalScale(s.GetVec3("scale", glm::vec3(1.0f)));
        built.push_back({o, n});
        for (pugi::xml_node c : n.children()) {
            if (c.type() != pugi::node_element || std::string_view(c.name()) != "object") {
                continue;
            }
            // The root has depth 0, so depths 0 to 63 are built; a child of an object at depth 63
            // would be at 64 and is skipped with its whole subtree.
            if (depth + 1 >= MaxTemplateDepth) {
                tooDeep = true;
                continue;
            }
            self(self, c, o, depth + 1);
        }
        return o;
    };
    GameObject* root = build(build, node, parent, 0);
    if (tooDeep) {
        Log::Error(std::string(source) + ": objects nested more than " +
                   std::to_string(MaxTemplateDepth) + " deep are left out");
    }
    for (auto& b : built) {
        for (pugi::xml_node c : b.node.children()) {
            if (c.type() != pugi::node_element || std::string_view(c.name()) == "object") {
                continue;
            }
            auto comp = mEngine.GetFactory().Create(c.name());
            // An unknown type costs only that component; its siblings and the rest of the tree are
            // still built.
            if (!comp) {
                Log::Error(std::string(source) + ": unknown component type \"" + c.name() +
                           "\" on object " + b.object->GetName());
                continue;
            }
            // Refused when a Configure before it destroyed the object.
            if (Component* raw = b.object->Attach(std::move(comp))) {
                Settings s = SettingsOf(c, source);
                HookGuard::Run(*raw, "Configure", [&] { raw->Configure(s); });
            }
        }
    }
    // Lowered before waking, so a build started from an Awake finds the count at 0 and wakes its
    // own tree. A build started from a Configure ends with the count above 0 and leaves waking to
    // the outer one.
    --mTemplateDepth;
    if (mTemplateDepth == 0 && root->IsActiveInHierarchy()) {
        objects.AwakeTree(*root);
    }
    return root;
}

GameObject* TemplateBuilder::Instantiate(std::string_view templatePath, GameObject* parent) {
    auto doc = mEngine.GetResources().LoadXml(templatePath);
    if (!doc) {
        Log::Error("Template " + std::string(templatePath) + " could not be loaded");
        return nullptr;
    }
    // Takes the first <object> only. The local doc keeps its nodes valid through the build, even
    // if the cache is cleared meanwhile.
    pugi::xml_node node = doc->child("object");
    if (!node) {
        Log::Error("Template " + std::string(templatePath) + " has no <object> element");
        return nullptr;
    }
    return InstantiateXml(node, parent, templatePath);
}

} // namespace platform
