#pragma once

#include <string>
#include <vector>

#include "platform/vst2/VstInterface.h"

// A plug-in loaded the way Linux hosts load one: dlopen, then the entry
// point by name. The library is closed again when this object goes.
class PluginLibrary {
public:
    explicit PluginLibrary(const std::string& path);
    ~PluginLibrary();

    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    bool isLoaded() const { return handle != nullptr; }
    const std::string& loadError() const { return error; }
    void* symbol(const char* name) const;

    // The names in the dynamic symbol table that the library defines.
    static std::vector<std::string> definedDynamicSymbols(const std::string& path);

    // Calls VSTPluginMain; null when the library has none or it refuses.
    AEffect* createEffect(audioMasterCallback host) const;

private:
    void* handle = nullptr;
    std::string error;
};
