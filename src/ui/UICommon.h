#pragma once

#include <string>
#include <string_view>

namespace platform {
class Engine;
class GameObject;
class UILabel;
} // namespace platform

// Static helpers that many panels share; no state of their own. They reach the managers
// through the registry and do nothing when the manager they need is absent.
class UICommon {
public:
    // A new empty carrier object from the template "EmptyGameObject" (items live on one);
    // none when the template is missing.
    static platform::GameObject* CreateEmptyObj();
    static platform::GameObject* CreateEmptyObj(platform::Engine& engine);

    // The label holds a word id as its text; replaces it with the word's text in the current
    // language. The object form uses the label of the child "Label".
    static void SetLabelLanguage(platform::GameObject& obj);
    static void SetLabelLanguage(platform::UILabel& uilabel);

    // Table texts: every escaped line break (backslash r backslash n) becomes CR LF; a text
    // that begins with a double quote loses its first and last character. A lone double quote
    // becomes empty.
    static std::string ReplaceEnter(std::string_view temp);

    // Refreshes the currency displays of the registered panels (the wish, map, monster-upgrade
    // and shop panels show balances); builds none.
    static void RefreshCurrency();
};
