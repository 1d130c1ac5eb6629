#pragma once

#include <string>
#include <string_view>

namespace engine {

// A template spells these in quotes: `contentType: "Password"`.
enum class ContentType {
  Standard,
  IntegerNumber,  // digits after an optional minus
  DecimalNumber,  // the same, with one point
  Digits,         // digits only: a phone number, a code, an amount
  Alphanumeric,   // ASCII letters and digits
  EmailAddress,
  Password,  // anything, shown as dots
  Pin,       // digits, shown as dots
};

// What a field lets in.
struct InputRules {
  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;  // 0 is none
  bool multiLine = false;
};

struct AcceptedEdit {
  std::string text;
  int caret = 0;  // after the last character let in, in UTF-16 units as the editor counts
};

// The change from `before` to `after`, less those new characters that break the rules. What was there stays.
AcceptedEdit AcceptEdit(std::string_view before, std::string_view after, const InputRules& rules);

}  // namespace engine
