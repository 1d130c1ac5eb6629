#pragma once

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "platform/prelude.h"

// Arrays, parsed replies and request parameters, for the video screens.
namespace Trovi::ArrayUtil {

inline bool JsonDataContainsKey(const Json& jData, std::string_view s_key) { return jData.Has(s_key); }
// The first item of the array whose field reads as that text; null when there is none.
Json FindJsonData(const Json& targetJson, std::string_view s_findField, std::string_view s_value);

// From key, value, key, value... An unpaired last entry is logged and dropped; a repeated key throws.
std::map<std::string, std::string> GetWebRequestParam(const std::vector<std::string>& a_param);

template <class Pairs>
std::string PrintPairs(const Pairs& pairs, std::string_view format) {
  std::string text;
  for (const auto& [key, value] : pairs) text += Format(format, key, value);
  return text;
}
template <class Pairs>
std::string PrintDataParam(const Pairs& a_param) {
  return PrintPairs(a_param, "[{0}]: {1}\n");
}
template <class Pairs>
std::string PrintDictionaryStr(const Pairs& a_param) {
  return PrintPairs(a_param, "{0}:{1} ");
}

template <class T>
std::string ToString(const std::vector<T>& a_ref, std::string_view s_postFix) {
  std::string text;
  for (size_t i = 0; i < a_ref.size(); ++i) text += Format("{0}{1}", i ? s_postFix : "", a_ref[i]);
  return text;
}

// For each index, any index to swap it with; seeded with the present millisecond.
std::vector<size_t> SwapPartners(size_t count);

template <class T>
std::vector<T>& ShuffleAry(std::vector<T>& srcAry) {
  size_t index = 0;
  for (const size_t partner : SwapPartners(srcAry.size())) std::swap(srcAry[index++], srcAry[partner]);
  return srcAry;
}

// An end beyond the array is cut; a start outside it throws.
template <class T>
std::vector<T> SliceAry(const std::vector<T>& a_ref, int i_start, int i_end) {
  const int size = static_cast<int>(a_ref.size());
  if (i_start >= i_end) return {};
  if (i_start < 0 || i_start > size) throw std::out_of_range("A slice starts outside its array");
  return {a_ref.begin() + i_start, a_ref.begin() + std::min(i_end, size)};
}

// An index drawn by these weights; -1 when there is none.
int RandomRatioIndex(const std::vector<float>& a_ratios);

// Little-endian, four bytes each. Reading throws for any other count.
Bytes ToByteArray(const std::vector<float>& floatArray);
std::vector<float> ToFloatArray(ByteView byteArray);

}  // namespace Trovi::ArrayUtil
