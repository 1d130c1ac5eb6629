/*
 * Builds a form post's body from ordered fields whose values were escaped when they were made.
 * Encode therefore joins stored wire text and does no escaping itself.
 */
#include "records/form.h"

#include <algorithm>

#include "engine/base/text.h"

namespace Trovi {

Escaped Escaped::Of(std::string_view plain) {
  Escaped escaped;
  escaped._wire = PercentEscape(plain);
  return escaped;
}

Escaped Escaped::OfBase64(std::string_view base64) {
  Escaped escaped;
  // Goes byte by byte to give the three symbols their own codes: "a+b=" becomes "a%2bb%3d".
  for (const char c : base64) {
    if (c == '+') {
      escaped._wire += "%2b";
    } else if (c == '/') {
      escaped._wire += "%2f";
    } else if (c == '=') {
      escaped._wire += "%3d";
    } else {
      escaped._wire += PercentEscape(std::string_view(&c, 1));
    }
  }
  return escaped;
}

Form::Form(std::initializer_list<Field> fields) : _fields(fields) {}

Form& Form::Set(std::string_view key, Value value) {
  // Finds the first field with this key. If the constructor was given a key twice, both fields
  // stay and the later one is left unchanged.
  const auto held = std::ranges::find(_fields, key, &Field::key);
  if (held == _fields.end()) {
    _fields.push_back({std::string(key), std::move(value)});
  } else {
    held->value = std::move(value);
  }
  return *this;
}

std::string Form::Encode() const {
  std::string body;
  for (const auto& [key, value] : _fields) {
    // A field adds at least "=", so an empty body marks the first field even when its key and
    // value are empty.
    if (!body.empty()) body += '&';
    body += key + '=' + value.Wire();
  }
  return body;
}

}  // namespace Trovi
