/*
 * Turns lists into other shapes: JSON items into a match, flat strings into a map, weights into a
 * drawn index, floats into raw bytes and back. The functions share no state, and the two byte
 * conversions mirror each other.
 */
#include "core/util/array_util.h"

#include <bit>
#include <numeric>
#include <random>

#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace Trovi::ArrayUtil {

// The conversions below copy floats exactly as memory holds them, so the little-endian format
// depends on the host's own order.
static_assert(std::endian::native == std::endian::little);

Json FindJsonData(const Json& targetJson, std::string_view s_findField, std::string_view s_value) {
  for (const Json& item : targetJson.Items()) {
    if (item.Has(s_findField) && item[s_findField].AsString() == s_value) return item;
  }
  return nullptr;
}

std::map<std::string, std::string> GetWebRequestParam(const std::vector<std::string>& a_param) {
  if (a_param.size() % 2) Log::Error("ArrayUtil>GetWebRequestParam exception a_param length isn't divide two !");
  std::map<std::string, std::string> pairs;
  for (size_t i = 0; i + 1 < a_param.size(); i += 2) {
    if (!pairs.emplace(a_param[i], a_param[i + 1]).second) throw std::invalid_argument("Repeated key " + a_param[i]);
  }
  return pairs;
}

std::vector<size_t> SwapPartners(size_t count) {
  std::mt19937 random(DateTime::Now().Millisecond());
  std::vector<size_t> partners(count);
  // An empty count skips this loop, so the remainder is never taken by zero.
  for (size_t& partner : partners) partner = random() % count;
  return partners;
}

int RandomRatioIndex(const std::vector<float>& a_ratios) {
  const float drawn = Random::Range(0.f, std::accumulate(a_ratios.begin(), a_ratios.end(), 0.f));
  float sum = 0;
  for (int i = 0; i < std::ssize(a_ratios); ++i) {
    sum += a_ratios[i];
    // With weights 1 and 3, a draw of 2.5 passes the sum 1 and stops at 4, giving index 1.
    if (drawn <= sum) return i;
  }
  return -1;
}

Bytes ToByteArray(const std::vector<float>& floatArray) {
  const auto* first = reinterpret_cast<const uint8_t*>(floatArray.data());
  return {first, first + floatArray.size() * sizeof(float)};
}

std::vector<float> ToFloatArray(ByteView byteArray) {
  if (byteArray.size() % sizeof(float)) throw std::invalid_argument("The bytes are not whole floats");
  std::vector<float> floats(byteArray.size() / sizeof(float));
  // Copied bytewise, since the view need not be aligned for floats.
  std::ranges::copy(byteArray, reinterpret_cast<uint8_t*>(floats.data()));
  return floats;
}

}  // namespace Trovi::ArrayUtil
