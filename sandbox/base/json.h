#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace sandbox {

using Json = nlohmann::json;

// Compact JSON text. Bytes that are not UTF-8, which a client can send, are replaced.
inline std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Adds to a whole number, which counts as 0 while it is absent, and gives the sum.
inline int64_t Increase(Json& number, int64_t by = 1) {
  const int64_t sum = (number.is_null() ? 0 : number.get<int64_t>()) + by;
  number = sum;
  return sum;
}

// The first of `rows` whose member `key` equals `value`, or null.
template <class Rows>
Rows* FindBy(Rows& rows, const std::string& key, const Json& value) {
  for (auto& row : rows) {
    if (row.at(key) == value) return &row;
  }
  return nullptr;
}

inline bool Holds(const Json& list, const Json& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Most flags travel as text.
inline const char* Flag(bool value) { return value ? "true" : "false"; }

}  // namespace sandbox
