#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "tables/ConfigBase.h"
#include "tables/GameDefines.h"

namespace platform {
class Resources;
}

// The registry of loaded tables, one object per table class, by the class's simple name. A
// table is loaded once: at start by Initialize, or on its first request if that comes earlier.
// Owned by DataTableManager.
class SystemConfig {
public:
    // Where table texts come from; set before the first load.
    void SetResources(const platform::Resources* resources) { mResources = resources; }

    // Loads the sixteen tables in their fixed order. A table that fails (missing text, bad
    // cell) is logged and ends the loop: false. Tables already registered are skipped.
    bool Initialize();

    // Registers a new T under its name, then loads it from assetFile. False, loading nothing,
    // when T is already registered. Throws ConfigLoadError when the text is missing or does not
    // convert; the table then stays registered with the records read so far.
    template <class T> bool AddConfig(std::string_view assetFile);

    // The table object, loading it from "Config/<name>" on first request. A failed load is
    // logged; the table is then registered empty (or with the records before the bad cell).
    template <class T> T* GetConfig();

    // The whole text of a table resource. Throws ConfigLoadError when it is missing.
    std::string LoadConfig(std::string_view assetFile) const;

    bool Has(std::string_view tableName) const { return configs.find(tableName) != configs.end(); }

    // The log line of a failed table load: "Load " + path + " config error:" + why.
    static void LogLoadError(std::string_view assetFile, const std::exception& error);

    std::map<std::string, std::unique_ptr<ConfigBase>, std::less<>> configs;

private:
    const platform::Resources* mResources = nullptr;
};

template <class T> bool SystemConfig::AddConfig(std::string_view assetFile) {
    if (Has(T::Name)) {
        return false;
    }
    auto table = std::make_unique<T>();
    T& loaded = *table;
    loaded.SetSource(std::string(assetFile));
    configs.emplace(std::string(T::Name), std::move(table));
    std::string text = LoadConfig(assetFile);
    return loaded.Load(text);
}

template <class T> T* SystemConfig::GetConfig() {
    if (!Has(T::Name)) {
        std::string path = std::string(GameDefines::ConfigPath) + "/" + std::string(T::Name);
        try {
            if (!AddConfig<T>(path)) {
                return nullptr;
            }
        } catch (const ConfigLoadError& e) {
            LogLoadError(path, e);
        }
    }
    auto it = configs.find(T::Name);
    return it == configs.end() ? nullptr : static_cast<T*>(it->second.get());
}
