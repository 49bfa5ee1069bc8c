#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace burger::fuzz {

// libFuzzer's bytes as the text of a file the game reads.
inline std::string text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

} // namespace burger::fuzz
