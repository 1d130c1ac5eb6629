#include "records/form.h"

#include <algorithm>

#include "engine/base/text.h"

namespace Trovi {

Escaped Escaped::Of(std::string_view plain) {
  Escaped escaped;
  escaped._wire = PercentEscape(plain);
  return escaped;
}

Form::Form(std::initializer_list<Field> fields) : _fields(fields) {}

Form& Form::Set(std::string_view key, Value value) {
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
    if (!body.empty()) body += '&';
    body += key + '=' + value.Wire();
  }
  return body;
}

}  // namespace Trovi
