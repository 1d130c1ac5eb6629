/*
 * Holds a JSON value as a tree, reads it from text, writes it back and converts between its kinds.
 * Parse runs nlohmann's event parser over a Reader, which keeps a stack of open containers and
 * hands each finished one to its parent. The As methods convert leniently and return the caller's
 * fallback when a value does not fit. Lookups that find nothing return the shared kNull, so they
 * can be chained without checks. Members keep their order and have unique keys, on which
 * comparison depends.
 */
#include "engine/base/json.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/base/format.h"
#include "engine/base/text.h"

namespace engine {

// Builds the tree from the parser's events.
class Json::Reader final : public nlohmann::json_sax<nlohmann::json> {
 public:
  // Moves the tree out, so it is for one call after parsing has ended.
  Json TakeRoot() { return std::move(_root); }

  bool null() override { return Add(nullptr); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(int64_t value) override { return Add(value); }
  bool number_unsigned(uint64_t value) override { return Add(value); }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Object()); }
  bool start_array(size_t) override { return Open(Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  // Of two members with one key the later value holds, in the earlier place.
  bool key(std::string& key) override {
    Level& level = _open.back();
    // A new key gets the index its member is about to take; a repeated one finds its earlier
    // index. {"a":1,"b":2,"a":3} ends as a = 3, b = 2.
    const auto [place, isNew] = level.places.try_emplace(key, level.value._members.size());
    // The null stands in until the next Add, or the Close of a nested container, fills it.
    // try_emplace has copied the key, so it can be moved here.
    if (isNew) level.value._members.push_back({std::move(key), nullptr});
    level.place = place->second;
    return true;
  }

  bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override {
    // Throwing ends the parse at once, which is why Parse does not look at the result of
    // sax_parse.
    throw JsonError("Not JSON: unreadable at byte " + std::to_string(position));
  }

 private:
  // Copying, comparing, dumping and destroying a tree recurse once per level, so this also bounds
  // the stack they need for a parsed one.
  static constexpr size_t kMaxDepth = 64;

  // A container still being read. `places` maps each key to its index in the members, and `place`
  // is the member that takes the next value.
  struct Level {
    Json value;
    std::unordered_map<std::string, size_t> places;
    size_t place = 0;
  };

  bool Open(Json container) {
    if (_open.size() == kMaxDepth) throw JsonError("JSON is nested too deeply");
    _open.push_back({std::move(container)});
    return true;
  }

  bool Close() {
    // The container must leave the stack before Add runs, so that Add sees its parent on top, or
    // an empty stack for the root.
    Json container = std::move(_open.back().value);
    _open.pop_back();
    return Add(std::move(container));
  }

  bool Add(Json value) {
    if (_open.empty()) {
      _root = std::move(value);
    } else if (Level& level = _open.back(); level.value.IsArray()) {
      level.value._items.push_back(std::move(value));
    } else {
      level.value._members[level.place].value = std::move(value);
    }
    return true;
  }

  Json _root;
  std::vector<Level> _open;
};

namespace {

// The one object returned for whatever is missing. Has recognizes it by address, so it must not be
// copied on the way.
const Json kNull;

std::string Quoted(const std::string& text) {
  // Invalid UTF-8 is replaced by U+FFFD; the default handler would throw.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void DumpInto(const Json& json, std::string& out) {
  const char* comma = "";
  if (json.IsArray()) {
    out += '[';
    // exchange gives the empty text for the first item and a comma from then on, added before the
    // item is written.
    for (const Json& item : json.Items()) DumpInto(item, out += std::exchange(comma, ","));
    out += ']';
  } else if (json.IsObject()) {
    out += '{';
    for (const auto& [key, value] : json.Members()) {
      out.append(std::exchange(comma, ",")).append(Quoted(key)) += ':';
      DumpInto(value, out);
    }
    out += '}';
  } else if (json.IsString()) {
    out += Quoted(json.AsString());
  } else {
    out += json.AsString("null");
  }
}

// Numeric text as the number that it spells; null for other text.
Json NumberIn(std::string_view text) {
  // Whole numbers are tried first because a double would round large ones: 9007199254740993 keeps
  // its last digit only as an integer.
  if (const auto integer = ParseInt<int64_t>(text)) return *integer;
  if (const auto large = ParseInt<uint64_t>(text)) return *large;
  if (const auto real = ParseDouble(text)) return *real;
  return nullptr;
}

}  // namespace

Json::Json() = default;
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// The copy is complete before anything here changes, so assigning a part of this value to itself
// works, and a failed copy leaves it as it was.
Json& Json::operator=(const Json& other) { return *this = Json(other); }

Json& Json::operator=(Json&& other) noexcept {
  Json taken(std::move(other));  // `other` may be a part of this
  _kind = taken._kind;
  _number = taken._number;
  // Swapping hands the old contents to `taken`, which frees them on return, after the new ones are
  // in place.
  _text.swap(taken._text);
  _items.swap(taken._items);
  _members.swap(taken._members);
  return *this;
}

Json::Json(std::nullptr_t) {}
Json::Json(bool value) : _kind(Kind::Bool), _number{.boolean = value} {}
// JSON has no infinity or NaN, so these become null.
Json::Json(double value) : _kind(std::isfinite(value) ? Kind::Double : Kind::Null), _number{.real = value} {}
Json::Json(std::string value) : _kind(Kind::String), _text(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const char* value) : Json(value ? Json(std::string(value)) : Json()) {}

Json Json::FromInt(int64_t value) {
  Json json;
  json._kind = Kind::Int;
  json._number.integer = value;
  return json;
}

// UInt is only for what Int cannot hold, so that each whole number has one form.
Json Json::FromUInt(uint64_t value) {
  if (value <= INT64_MAX) return FromInt(static_cast<int64_t>(value));
  Json json;
  json._kind = Kind::UInt;
  json._number.large = value;
  return json;
}

Json Json::Array(std::initializer_list<Json> items) {
  Json json;
  json._kind = Kind::Array;
  json._items = items;
  return json;
}

Json Json::Object(std::initializer_list<Member> members) {
  Json json;
  json._kind = Kind::Object;
  // Going through Set keeps keys unique: a repeated key overwrites the earlier value in its place,
  // as in parsing.
  for (const auto& [key, value] : members) json.Set(key, value);
  return json;
}

Json Json::Parse(std::string_view text) {
  Reader reader;
  nlohmann::json::sax_parse(text, &reader);
  return reader.TakeRoot();
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

std::string Json::Dump() const {
  std::string out;
  DumpInto(*this, out);
  return out;
}

bool Json::AsBool(bool fallback) const {
  // Kinds without text fail both tests and are judged by number. "0" is false, while "yes" is no
  // number and gives the fallback.
  if (EqualsIgnoreCase(Trim(_text), "true")) return true;
  if (EqualsIgnoreCase(Trim(_text), "false")) return false;
  return AsDouble(fallback) != 0;
}

int Json::AsInt(int fallback) const {
  const int64_t value = AsInt64(fallback);
  // A number outside the range of int gives the fallback rather than a truncated value.
  return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

int64_t Json::AsInt64(int64_t fallback) const {
  switch (_kind) {
    case Kind::Bool:
      return _number.boolean;
    case Kind::Int:
      return _number.integer;
    case Kind::Double:
      // Drops the fraction, so -2.9 gives -2. The bound comes first because casting a double
      // outside the range of int64_t is undefined.
      return std::abs(_number.real) < 0x1p63 ? static_cast<int64_t>(_number.real) : fallback;
    case Kind::String:
      // NumberIn returns a number or null, never a String, so this recurses only once.
      return NumberIn(_text).AsInt64(fallback);
    default:
      // UInt lands here as well, since it holds only values above INT64_MAX.
      return fallback;
  }
}

uint64_t Json::AsUInt64(uint64_t fallback) const {
  if (_kind == Kind::UInt) return _number.large;
  if (_kind == Kind::String) return NumberIn(_text).AsUInt64(fallback);
  // -1 stands for "nothing usable", so negative numbers and values that are not numbers both give
  // the fallback.
  const int64_t value = AsInt64(-1);
  return value < 0 ? fallback : value;
}

double Json::AsDouble(double fallback) const {
  switch (_kind) {
    case Kind::Bool:
    case Kind::Int:
      return static_cast<double>(AsInt64());
    case Kind::UInt:
      return static_cast<double>(_number.large);
    case Kind::Double:
      return _number.real;
    case Kind::String:
      return ParseDouble(_text).value_or(fallback);
    default:
      return fallback;
  }
}

float Json::AsFloat(float fallback) const {
  const double value = AsDouble(fallback);
  return std::abs(value) <= FLT_MAX ? static_cast<float>(value) : fallback;
}

std::string Json::AsString(std::string_view fallback) const {
  switch (_kind) {
    case Kind::Bool:
      return _number.boolean ? "true" : "false";
    case Kind::Int:
      return std::to_string(_number.integer);
    case Kind::UInt:
      return std::to_string(_number.large);
    case Kind::Double:
      // The library writes the shortest text that reads back to the same double, and 1.0 as "1.0",
      // so it parses as a Double again.
      return nlohmann::json(_number.real).dump();
    case Kind::String:
      return _text;
    default:
      return std::string(fallback);
  }
}

const Json& Json::operator[](std::string_view key) const {
  // A linear search. Kinds other than Object have no members and so give kNull.
  const auto member = std::ranges::find(_members, key, &Member::key);
  return member == _members.end() ? kNull : member->value;
}

const Json& Json::operator[](size_t index) const { return index < _items.size() ? _items[index] : kNull; }
// Comparing addresses tells a member whose value is null, which counts as present, from one that
// is missing.
bool Json::Has(std::string_view key) const { return &(*this)[key] != &kNull; }
size_t Json::Size() const { return _items.size() + _members.size(); }

Json& Json::Set(std::string_view key, Json value) {
  // A null turns into an object on its first member, so Json().Set("a", 1).Set("b", 2) builds one
  // from nothing.
  if (IsNull()) _kind = Kind::Object;
  if (!IsObject()) throw JsonError("Only an object has members");
  if (const auto member = std::ranges::find(_members, key, &Member::key); member != _members.end()) {
    member->value = std::move(value);
  } else {
    _members.push_back({std::string(key), std::move(value)});
  }
  return *this;
}

Json& Json::Push(Json item) {
  if (IsNull()) _kind = Kind::Array;
  if (!IsArray()) throw JsonError("Only an array has items");
  _items.push_back(std::move(item));
  return *this;
}

void Json::Erase(std::string_view key) {
  if (const auto member = std::ranges::find(_members, key, &Member::key); member != _members.end()) {
    _members.erase(member);
  }
}

bool Json::operator==(const Json& other) const {
  // Makes Int 1 equal Double 1.0. Numbers of one kind skip this and compare by their text below,
  // so large integers are not rounded.
  if (IsNumber() && other.IsNumber() && _kind != other._kind) return AsDouble() == other.AsDouble();
  if (_kind != other._kind || Size() != other.Size()) return false;
  if (IsArray()) return _items == other._items;
  if (!IsObject()) return AsString() == other.AsString();
  // Sizes match and keys are unique, so checking one direction is enough, and order does not
  // matter. Has keeps a null member from matching a missing one.
  return std::ranges::all_of(
      _members, [&](const Member& member) { return other.Has(member.key) && other[member.key] == member.value; });
}

}  // namespace engine
