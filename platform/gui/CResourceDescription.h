#pragma once

#include <cstdint>

namespace VSTGUI {

// Names a bitmap resource of the bundle by number or by name.
struct CResourceDescription {
    enum Type { kIntegerType, kStringType };

    explicit CResourceDescription(int32_t id) : type(kIntegerType), id(id) {}
    explicit CResourceDescription(const char* name) : type(kStringType), name(name) {}

    Type type;
    int32_t id = 0;
    const char* name = nullptr;
};

} // namespace VSTGUI
