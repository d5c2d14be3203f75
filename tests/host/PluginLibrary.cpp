/*
 * Loads one plug-in file with dlopen, looks up symbols with dlsym and closes it with dlclose. A
 * failed load keeps dlerror's text and leaves the handle null, and symbol and createEffect then
 * give null. definedDynamicSymbols does not load the file: it runs nm on it and keeps the third
 * field of each output line.
 */
#include "PluginLibrary.h"

#include <dlfcn.h>

#include <cstdio>
#include <sstream>

PluginLibrary::PluginLibrary(const std::string& path)
{
    // RTLD_NOW resolves every undefined symbol at load, so a missing dependency fails here, not at
    // a later call.
    handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        error = dlerror();
}

PluginLibrary::~PluginLibrary()
{
    if (handle)
        dlclose(handle);
}

void* PluginLibrary::symbol(const char* name) const
{
    return handle ? dlsym(handle, name) : nullptr;
}

AEffect* PluginLibrary::createEffect(audioMasterCallback host) const
{
    using EntryPoint = AEffect* (*)(audioMasterCallback);
    auto entry = reinterpret_cast<EntryPoint>(symbol("VSTPluginMain"));
    return entry ? entry(host) : nullptr;
}

std::vector<std::string> PluginLibrary::definedDynamicSymbols(const std::string& path)
{
    std::vector<std::string> names;
    const std::string command = "nm -D --defined-only '" + path + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return names;
    char line[512];
    while (std::fgets(line, sizeof(line), pipe)) {
        std::istringstream fields(line);
        std::string address, type, name;
        if (fields >> address >> type >> name)
            names.push_back(name);
    }
    pclose(pipe);
    return names;
}
