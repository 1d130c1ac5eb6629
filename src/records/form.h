#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/bytes.h"
#include "platform/prelude.h"

namespace Trovi {

// Text that is percent-escaped already. Only `Of` and `OfBase64` make one, so nothing can be escaped twice or not at
// all.
class Escaped {
 public:
  Escaped() = default;
  static Escaped Of(std::string_view plain);
  // Base64 text as the wallet's screens escape a sealed order: "+" as %2b, "/" as %2f and "=" as %3d, in lower case,
  // which the server expects.
  static Escaped OfBase64(std::string_view base64);

  const std::string& Wire() const { return _wire; }

 private:
  std::string _wire;
};

// The fields of a form post, in wire order. Give it values as they were typed: it escapes each exactly once.
// Every text is escaped, not only the passwords: an "&" or "=" left bare in a nickname or a memo would split the post
// into fields of the typist's choosing.
//
//   Form form{{"idx", 12}, {"content", comment}};
class Form {
 public:
  class Value {
   public:
    Value(Escaped escaped) : _escaped(std::move(escaped)) {}
    Value(const std::string& text) : Value(Escaped::Of(text)) {}
    Value(std::string_view text) : Value(Escaped::Of(text)) {}
    Value(const char* text) : Value(Escaped::Of(text)) {}
    template <std::integral Number>
    requires(!std::same_as<Number, bool>) Value(Number number) : Value(std::to_string(+number)) {}

    const std::string& Wire() const { return _escaped.Wire(); }

   private:
    Escaped _escaped;
  };

  struct Field {
    std::string key;
    Value value;
  };

  Form() = default;
  Form(std::initializer_list<Field> fields);

  // A key that is there already keeps its place and takes the new value.
  Form& Set(std::string_view key, Value value);
  bool IsEmpty() const { return _fields.empty(); }
  // "a=1&b=x%20y"
  std::string Encode() const;

 private:
  std::vector<Field> _fields;
};

// A file in an upload.
struct FormFile {
  Bytes data;
  std::string fileName;
  std::string contectType;
};

// A file that is left out of the upload while it holds no bytes.
struct OptionalFormFile : FormFile {};

}  // namespace Trovi
