/*
 * Builds a Json object of sample values from a compact field list. Every helper takes text off the
 * front of one shared string_view, so TakeObject can call itself for a nested list and carry on
 * where that call stopped.
 */
#include "api/tests/samples.h"

#include <cstdint>
#include <map>

#include "net/request_cipher.h"

namespace Trovi::API {
namespace {

bool Skip(std::string_view& rest, std::string_view token) {
  if (!rest.starts_with(token)) return false;
  rest.remove_prefix(token.size());
  return true;
}

std::string TakeWord(std::string_view& rest) {
  const std::string word(rest.substr(0, rest.find_first_of(" :{}[]")));
  rest.remove_prefix(word.size());
  return word;
}

// Without a type the value is a text made from the name. A type outside the table makes `at`
// throw.
Json TakePlainValue(std::string_view& rest, const std::string& key) {
  static const std::map<std::string, Json> kByType{
      {"u8", UINT8_MAX},  {"u16", UINT16_MAX}, {"u32", UINT32_MAX}, {"u64", UINT64_MAX}, {"i16", INT16_MIN},
      {"i32", INT32_MIN}, {"i64", INT64_MIN},  {"real", 37.5625},   {"bool", true},      {"one", "1"},
      {"blank", ""},      {"no_items", "[]"},  {"version", "0.0.1"}};
  if (!Skip(rest, ":")) return SampleText(key);
  const std::string type = TakeWord(rest);
  if (type == "cipher") return RequestCipher::EncryptedString(R"({"mining_session_id": "m1"})");
  if (type == "file") return Json::Object({{"size", SampleText(key).size()}});
  return kByType.at(type);
}

Json TakeObject(std::string_view& rest) {
  Json object = Json::Object();
  // The closing bracket is taken by the call that its opening one started.
  while (!rest.empty() && !Skip(rest, "}") && !Skip(rest, "]")) {
    if (Skip(rest, " ")) continue;
    const std::string key = TakeWord(rest);
    if (Skip(rest, "{")) {
      object.Set(key, TakeObject(rest));
    } else if (Skip(rest, "[]")) {
      // "[]" has to be tried ahead of "[", which would match it too and give two empty rows.
      object.Set(key, Json::Array({TakePlainValue(rest, key)}));
    } else if (Skip(rest, "[")) {
      const Json row = TakeObject(rest);
      // "rows[n:u8]" gives rows as [{"n": 255}, {"n": 255}].
      object.Set(key, Json::Array({row, row}));
    } else {
      object.Set(key, TakePlainValue(rest, key));
    }
  }
  return object;
}

}  // namespace

std::string SampleText(std::string_view key) {
  return std::string(key) + " " + kSampleMark + "&api_code=AI104+%41 한글";
}

Json SampleObject(std::string_view fields) { return TakeObject(fields); }

}  // namespace Trovi::API
