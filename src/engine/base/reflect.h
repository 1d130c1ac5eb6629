#pragma once

#include <limits>
#include <utility>

#include <boost/describe/bases.hpp>
#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>

#include "engine/base/enum_name.h"
#include "engine/base/json.h"

// A record lists its bases and its own fields once, after its definition:
//
//   BOOST_DESCRIBE_STRUCT(LoginResponse, (ResponseBase), (token, nickname, class_))
//
// One list holds up to 52 fields; a longer record puts the first ones in a base. A trailing underscore is not part of
// the wire name, which lets a key be a C++ keyword.
namespace engine {

template <class T>
concept Reflected = boost::describe::has_describe_members<std::remove_const_t<T>>::value;

namespace detail {

constexpr std::string_view WireName(std::string_view field) {
  return field.ends_with('_') ? field.substr(0, field.size() - 1) : field;
}

template <class T>
using BasesOf = boost::describe::describe_bases<std::remove_const_t<T>, boost::describe::mod_public>;
template <class T>
using FieldsOf = boost::describe::describe_members<std::remove_const_t<T>, boost::describe::mod_public>;

}  // namespace detail

// Calls visit(std::string_view wireName, auto& value) for each field in listed order, those of the bases first.
template <Reflected T, class Visit>
void ForEachField(T& record, Visit&& visit) {
  [&]<template <class...> class List, class... Base>(List<Base...>) {
    (ForEachField<std::conditional_t<std::is_const_v<T>, const typename Base::type, typename Base::type>>(record,
                                                                                                          visit),
     ...);
  }(detail::BasesOf<T>());
  [&]<template <class...> class List, class... Field>(List<Field...>) {
    (visit(detail::WireName(Field::name), record.*Field::pointer), ...);
  }(detail::FieldsOf<T>());
}

namespace detail {

// Where a value lies in the document, for error messages.
struct JsonPath {
  const JsonPath* parent = nullptr;
  std::string_view key;  // empty for an item of an array
  size_t index = 0;
};

// These throw JsonError for what does not convert or fit.
bool ReadBool(const Json& json, const JsonPath& path);
int64_t ReadInt(const Json& json, const JsonPath& path, int64_t min, int64_t max);
uint64_t ReadUInt(const Json& json, const JsonPath& path, uint64_t max);
double ReadReal(const Json& json, const JsonPath& path, double max);
std::string ReadText(const Json& json, const JsonPath& path);
const std::vector<Json>& ReadItems(const Json& json, const JsonPath& path);
const std::vector<Json::Member>& ReadMembers(const Json& json, const JsonPath& path);

// Null, or the empty text that servers write for "no value".
bool IsAbsent(const Json& json);
// 0.1f as 0.1, not as 0.10000000149.
Json FloatToJson(float value);

template <class T>
concept Map = requires {
  typename T::mapped_type;
};
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
void Read(const Json& json, T& out, const JsonPath& path);

struct FieldReader {
  const Json& object;
  const JsonPath& path;

  template <class T>
  void operator()(std::string_view name, T& field) const {
    Read(object[name], field, {&path, name});
  }
};

template <class T>
void ReadPresent(const Json& json, T& out, const JsonPath& path) {
  using Limits = std::numeric_limits<T>;
  if constexpr (std::same_as<T, bool>) {
    out = ReadBool(json, path);
  } else if constexpr (std::signed_integral<T>) {
    out = static_cast<T>(ReadInt(json, path, Limits::min(), Limits::max()));
  } else if constexpr (std::unsigned_integral<T>) {
    out = static_cast<T>(ReadUInt(json, path, Limits::max()));
  } else if constexpr (std::floating_point<T>) {
    out = static_cast<T>(ReadReal(json, path, Limits::max()));
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (NamedEnum<T>) {
      if (const auto named = ParseEnum<T>(json.AsString())) return void(out = *named);
    }
    std::underlying_type_t<T> number{};
    ReadPresent(json, number, path);
    out = static_cast<T>(number);
  } else if constexpr (Reflected<T>) {
    ReadMembers(json, path);
    ForEachField(out, FieldReader{json, path});
  } else if constexpr (Map<T>) {
    out.clear();
    for (const auto& [name, value] : ReadMembers(json, path)) {
      typename T::key_type key{};
      Read(Json(name), key, {&path, "<key>"});
      Read(value, out[key], {&path, "<value>"});
    }
  } else {
    out.clear();
    for (const Json& item : ReadItems(json, path)) {
      typename T::value_type value{};
      Read(item, value, {&path, {}, out.size()});
      out.push_back(std::move(value));
    }
  }
}

template <class T>
void Read(const Json& json, T& out, const JsonPath& path) {
  if (json.IsNull()) return;
  if constexpr (std::same_as<T, Json>) {
    out = json;
  } else if constexpr (std::same_as<T, std::string>) {
    out = ReadText(json, path);
  } else if constexpr (Optional<T>) {
    if (std::same_as<typename T::value_type, std::string> || !IsAbsent(json)) {
      out = typename T::value_type{};
      Read(json, *out, path);
    }
  } else {
    if (!IsAbsent(json)) ReadPresent(json, out, path);
  }
}

}  // namespace detail

// Reads numbers, text, bool, enumerations (by number or name), records, vectors, maps, optionals and raw Json. Numbers
// may arrive as text and text as numbers. A missing or null field keeps its default and unknown keys are passed over;
// a wrong shape or a number out of range throws a JsonError that names the field.
template <class T>
T FromJson(const Json& json) {
  T value{};
  detail::Read(json, value, {});
  return value;
}

// Enumerations are written as numbers and an empty optional as null.
template <class T>
Json ToJson(const T& value) {
  if constexpr (std::same_as<T, float>) {
    return detail::FloatToJson(value);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (detail::Optional<T>) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (std::convertible_to<T, Json>) {
    return value;
  } else if constexpr (Reflected<T>) {
    Json object = Json::Object();
    ForEachField(value, [&](std::string_view name, const auto& field) { object.Set(name, ToJson(field)); });
    return object;
  } else if constexpr (detail::Map<T>) {
    Json object = Json::Object();
    for (const auto& [key, item] : value) object.Set(ToJson(key).AsString(), ToJson(item));
    return object;
  } else {
    Json array = Json::Array();
    for (const auto& item : value) array.Push(ToJson(item));
    return array;
  }
}

}  // namespace engine
