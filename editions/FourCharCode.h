#pragma once

#include <cstdint>

namespace Edition {

// A four-character product tag such as 'Vk84', as the 32-bit integer a
// multi-character literal gives: the first character in the highest byte.
constexpr int32_t fourCharCode(const char (&tag)[5])
{
    return static_cast<int32_t>((static_cast<uint32_t>(static_cast<unsigned char>(tag[0])) << 24)
                                | (static_cast<uint32_t>(static_cast<unsigned char>(tag[1])) << 16)
                                | (static_cast<uint32_t>(static_cast<unsigned char>(tag[2])) << 8)
                                | static_cast<uint32_t>(static_cast<unsigned char>(tag[3])));
}

} // namespace Edition
