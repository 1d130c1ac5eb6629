#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Text that is not JSON, or JSON of the wrong shape. The message never quotes the data, which may hold secrets.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A JSON value. Objects keep their members in order, and 64-bit integers stay exact.
class Json {
 public:
  enum class Kind { Null, Bool, Int, UInt, Double, String, Array, Object };
  struct Member;

  // Out of line, so that the many files that pass a Json around do not each compile its containers.
  Json();
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  Json(std::nullptr_t);
  Json(bool value);
  Json(double value);
  Json(std::string value);
  Json(std::string_view value);
  Json(const char* value);
  template <std::integral T>
  Json(T value) : Json(std::is_signed_v<T> ? FromInt(static_cast<int64_t>(value)) : FromUInt(value)) {}
  template <class T>
  Json(const T*) = delete;  // would turn into a bool

  static Json Array(std::initializer_list<Json> items = {});
  static Json Object(std::initializer_list<Member> members = {});

  // Throws JsonError for bad text and for nesting deeper than 64.
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);
  // Compact; characters beyond ASCII stay as they are.
  std::string Dump() const;

  Kind GetKind() const { return _kind; }
  bool IsNull() const { return _kind == Kind::Null; }
  bool IsBool() const { return _kind == Kind::Bool; }
  bool IsNumber() const { return _kind == Kind::Int || _kind == Kind::UInt || _kind == Kind::Double; }
  bool IsString() const { return _kind == Kind::String; }
  bool IsArray() const { return _kind == Kind::Array; }
  bool IsObject() const { return _kind == Kind::Object; }

  // These never throw. Numbers, numeric text and booleans convert; null and what does not fit give the fallback.
  bool AsBool(bool fallback = false) const;
  int AsInt(int fallback = 0) const;
  int64_t AsInt64(int64_t fallback = 0) const;
  uint64_t AsUInt64(uint64_t fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  float AsFloat(float fallback = 0) const;
  std::string AsString(std::string_view fallback = {}) const;

  // A missing member or item reads as null.
  const Json& operator[](std::string_view key) const;
  const Json& operator[](size_t index) const;
  bool Has(std::string_view key) const;
  size_t Size() const;
  const std::vector<Json>& Items() const { return _items; }
  const std::vector<Member>& Members() const { return _members; }

  // Null becomes an object or an array as needed; any other kind throws JsonError. Both return this, to chain.
  Json& Set(std::string_view key, Json value);
  Json& Push(Json item);
  void Erase(std::string_view key);

  bool operator==(const Json& other) const;

 private:
  class Reader;

  static Json FromInt(int64_t value);
  static Json FromUInt(uint64_t value);

  Kind _kind = Kind::Null;
  union {
    bool boolean;
    int64_t integer;
    uint64_t large;
    double real;
  } _number{};
  std::string _text;
  std::vector<Json> _items;
  std::vector<Member> _members;
};

struct Json::Member {
  std::string key;
  Json value;
};

}  // namespace engine
