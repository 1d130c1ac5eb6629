/*
 * Copies text to bytes and back one for one without checking the encoding, so embedded zero bytes
 * survive.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }
inline std::string ToText(ByteView bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace engine
