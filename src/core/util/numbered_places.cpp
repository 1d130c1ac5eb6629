/*
 * Replaces regex matches in a text one at a time and numbers them upward. After each replacement
 * both public functions search the changed text again from its start, so text already written is
 * seen by the next search. Token builds what goes in.
 */
#include <regex>

#include "core/util/string_util.h"
#include "engine/base/format.h"
#include "engine/base/text.h"

namespace Trovi::StringUtil {
namespace {

std::string Token(int number, const std::vector<std::string>& colors, const std::vector<std::string>& postfixes) {
  // A number outside a list, a negative one included, gets no postfix or colour, so either list
  // may be shorter than the count of matches.
  const auto has = [number](const auto& list) { return number >= 0 && number < std::ssize(list); };
  const std::string token = '{' + ToString(number) + (has(postfixes) ? postfixes[number] : "") + '}';
  return has(colors) ? Format("[{0}]{1}[-]", colors[number], token) : token;
}

}  // namespace

// Both stop after one replacement for each byte of the text, so that a pattern that matches its own tokens cannot loop
// for ever; a pattern that does not never needs more.

std::string ReplaceIncreasePattern(std::string s_convertMsg, const std::string& s_findPattern, int i_startCnt,
                                   const std::vector<std::string>& a_convertColor,
                                   const std::vector<std::string>& a_postFix) {
  const std::regex pattern(s_findPattern);
  std::smatch match;
  for (size_t left = s_convertMsg.size(); left > 0 && std::regex_search(s_convertMsg, match, pattern); --left) {
    // Only this many bytes give way to the token; the rest of the match stays. With pattern "%d"
    // and start 0, "%d %d" becomes "{0}d {1}d".
    const size_t firstCharacter = Substring(match.str(), 0, 1).size();
    s_convertMsg.replace(match.position(), firstCharacter, Token(i_startCnt++, a_convertColor, a_postFix));
  }
  return s_convertMsg;
}

std::string ReplaceIncreasePattern2(std::string s_convertMsg, const std::string& s_findPattern, int i_startCnt,
                                    const std::vector<std::string>& a_convertColor,
                                    const std::vector<std::string>& a_postFix) {
  std::smatch match;
  for (size_t left = s_convertMsg.size(); left > 0; --left) {
    // The number is part of the pattern, so the regex is built anew each round and the first
    // absent number ends the loop: "1% 3%" with pattern "%" and start 1 gives "{1} 3%".
    if (!std::regex_search(s_convertMsg, match, std::regex(ToString(i_startCnt) + s_findPattern))) break;
    s_convertMsg.replace(match.position(), match.length(), Token(i_startCnt++, a_convertColor, a_postFix));
  }
  return s_convertMsg;
}

}  // namespace Trovi::StringUtil
