/*
 * Does the type-independent work of reading records: the header's templates pass in a value, its
 * limits and its path, and get back the converted value or a JsonError naming the place and what
 * was wanted. The path is a chain of links to the callers' own paths, spelled out only on failure.
 */
#include "engine/base/reflect.h"

#include <cmath>

#include "engine/base/format.h"

namespace engine::detail {
namespace {

// Recurses to the root first, so key "items", index 2 and key "id" give "$.items[2].id".
std::string Spell(const JsonPath& path) {
  if (!path.parent) return "$";
  return Spell(*path.parent) + (path.key.empty() ? Format("[{0}]", path.index) : Format(".{0}", path.key));
}

[[noreturn]] void Refuse(const JsonPath& path, std::string_view wanted) {
  throw JsonError(Format("{0} is not {1}", Spell(path), wanted));
}

// An accessor converted the value when its answer does not depend on the fallback.
template <class T>
std::optional<T> Converted(const Json& json, T (Json::*as)(T) const) {
  // Text "7" gives 7 both times and counts as converted; text "x" gives 0, then 1, and does not. A
  // genuine 0 is thus told apart from a failure.
  const T value = (json.*as)(0);
  return value == (json.*as)(1) ? std::optional(value) : std::nullopt;
}

// Servers write an empty object and an empty array alike.
bool IsEmptyContainer(const Json& json) { return (json.IsArray() || json.IsObject()) && json.Size() == 0; }

}  // namespace

bool ReadBool(const Json& json, const JsonPath& path) {
  const auto value = Converted(json, &Json::AsBool);
  if (!value) Refuse(path, "true or false");
  return *value;
}

int64_t ReadInt(const Json& json, const JsonPath& path, int64_t min, int64_t max) {
  const auto value = Converted(json, &Json::AsInt64);
  // The limits are those of the field's type, so 300 for an int8_t is refused here, before the
  // caller's narrowing cast.
  if (!value || *value < min || *value > max) Refuse(path, Format("a number from {0} to {1}", min, max));
  return *value;
}

uint64_t ReadUInt(const Json& json, const JsonPath& path, uint64_t max) {
  const auto value = Converted(json, &Json::AsUInt64);
  if (!value || *value > max) Refuse(path, Format("a number from 0 to {0}", max));
  return *value;
}

double ReadReal(const Json& json, const JsonPath& path, double max) {
  const auto value = Converted(json, &Json::AsDouble);
  // Infinity exceeds any finite limit and is refused too.
  if (!value || std::abs(*value) > max) Refuse(path, "a number in range");
  return *value;
}

std::string ReadText(const Json& json, const JsonPath& path) {
  if (json.IsArray() || json.IsObject()) Refuse(path, "text");
  return json.AsString();
}

const std::vector<Json>& ReadItems(const Json& json, const JsonPath& path) {
  // An empty object passes, and its item list is simply empty.
  if (!json.IsArray() && !IsEmptyContainer(json)) Refuse(path, "an array");
  return json.Items();
}

const std::vector<Json::Member>& ReadMembers(const Json& json, const JsonPath& path) {
  if (!json.IsObject() && !IsEmptyContainer(json)) Refuse(path, "an object");
  return json.Members();
}

bool IsAbsent(const Json& json) { return json.IsNull() || (json.IsString() && json.AsString().empty()); }

// Goes through text because widening 0.1f directly would carry its rounding error into the double;
// text that does not parse becomes NaN.
Json FloatToJson(float value) { return ParseDouble(ToString(value, "R")).value_or(NAN); }

}  // namespace engine::detail
