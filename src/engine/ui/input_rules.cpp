/*
 * Lets an edit of a text field through piece by piece. AcceptEdit compares the text before and
 * after, keeps what both share at the start and at the end, and offers each new character between
 * them to Fits, which judges it by the content type. The kept head grows as characters are let in,
 * so each one is judged against those accepted before it. The texts are UTF-8 and are cut only
 * between whole characters.
 */
#include "engine/ui/input_rules.h"

#include <algorithm>

#include "engine/base/text.h"

namespace engine {
namespace {

bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }
bool IsBoundary(std::string_view text, size_t at) { return at >= text.size() || StartsCharacter(text[at]); }

// A character whose first byte is 0xF0 or above lies outside the basic plane and takes two UTF-16
// units, so it adds one to the character count.
int CountUtf16Units(std::string_view text) {
  const auto needsPair = [](unsigned char byte) { return byte >= 0xF0; };
  return Length(text) + static_cast<int>(std::ranges::count_if(text, needsPair));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAlphanumeric(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Whether a character that begins with the byte `c` may stand between `head` and `tail`.
bool Fits(char c, std::string_view head, std::string_view tail, const InputRules& rules) {
  const auto isFirst = [&] { return head.find(c) == head.npos && tail.find(c) == tail.npos; };
  const auto fitsInteger = [&] { return IsDigit(c) || (c == '-' && head.empty()); };
  // Nothing may go in ahead of a minus: a 1 typed before "-5" would give "1-5".
  const bool beforeMinus = head.empty() && tail.starts_with('-');
  switch (rules.contentType) {
    case ContentType::IntegerNumber:
      return !beforeMinus && fitsInteger();
    case ContentType::DecimalNumber:
      return !beforeMinus && (fitsInteger() || (c == '.' && isFirst()));
    case ContentType::Digits:
    case ContentType::Pin:
      return IsDigit(c);
    case ContentType::Alphanumeric:
      return IsAlphanumeric(c);
    case ContentType::EmailAddress:
      return IsAlphanumeric(c) || (c == '@' && isFirst()) ||
             std::string_view(".!#$%&'*+-/=?^_`{|}~").find(c) != std::string_view::npos;
    case ContentType::Standard:
    case ContentType::Password:
      break;
  }
  // The cast matters where char is signed: bytes of non-ASCII letters would be negative and be
  // refused as control characters.
  return static_cast<unsigned char>(c) >= ' ' || (c == '\n' && rules.multiLine);
}

// In bytes, and of whole characters.
size_t CommonHead(std::string_view a, std::string_view b) {
  // The first differing byte may lie inside a character: é and è share their first byte, so the
  // length then steps back to 0.
  size_t length = std::ranges::mismatch(a, b).in1 - a.begin();
  while (length > 0 && !IsBoundary(b, length)) --length;
  return length;
}

size_t CommonTail(std::string_view a, std::string_view b) {
  size_t length = std::mismatch(a.rbegin(), a.rend(), b.rbegin(), b.rend()).first - a.rbegin();
  while (length > 0 && !IsBoundary(b, b.size() - length)) --length;
  return length;
}

}  // namespace

AcceptedEdit AcceptEdit(std::string_view before, std::string_view after, const InputRules& rules) {
  std::string head(after.substr(0, CommonHead(before, after)));
  std::string_view added = after.substr(head.size());
  // The tail is sought only in what the head left over, so the two never overlap: from "aa" to
  // "aaa" the head is "aa", the tail is empty and one "a" is new.
  const std::string_view tail = added.substr(added.size() - CommonTail(before.substr(head.size()), added));
  added.remove_suffix(tail.size());

  // Text already over the limit is not cut; the loop just lets nothing more in.
  int count = Length(head) + Length(tail);
  while (!added.empty() && (rules.characterLimit <= 0 || count < rules.characterLimit)) {
    size_t length = 1;
    while (!IsBoundary(added, length)) ++length;
    // A refused character is skipped and the rest still tried: "1.2.3" pasted into an empty
    // decimal field becomes "1.23".
    if (Fits(added.front(), head, tail, rules)) {
      head += added.substr(0, length);
      ++count;
    }
    added.remove_prefix(length);
  }
  const int caret = CountUtf16Units(head);
  return {head.append(tail), caret};
}

}  // namespace engine
