#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

// A hash of a short name from its length and its first and last eight bytes: names of
// commands and objects differ there ("CREATE_TOWN_…", "Hütte 14"), and it takes a few
// instructions where a hash of every byte takes a loop.
inline std::uint64_t endsHash(const void* data, std::size_t bytes)
{
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    const std::size_t part = std::min<std::size_t>(bytes, 8);
    if (part) {
        std::memcpy(&head, data, part);
        std::memcpy(&tail, static_cast<const char*>(data) + bytes - part, part);
    }
    const std::uint64_t hash = (head * 0x9E3779B97F4A7C15u) ^ (tail * 0xC2B2AE3D27D4EB4Fu) ^ bytes;
    return hash ^ (hash >> 29);
}
