#include "core/util/string_util.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

namespace Trovi::StringUtil {
namespace {

constexpr int kLineLength = 5000;
constexpr int kDebugTail = 500;

// The desktop console prints only warnings and above unless asked for more, so the red lines, which are the caught
// exceptions, go out as errors to be seen there; the other colours stay debug lines.
void Write(std::string_view text, std::string_view color) {
  Log::Write(color == "red" ? Log::Level::Error : Log::Level::Debug, text);
}

void WriteColored(std::string_view text, std::string_view color) {
  Write(color == "black" ? std::string(text) : Format("<color={0}>{1}</color>", color, text), color);
}

}  // namespace

void PrintDebugLog(std::string_view s_prefix, std::string_view s_errMsg, std::string_view s_color) {
  const std::string tail = Substring(s_errMsg, Length(s_errMsg) - kDebugTail);
  Write(Format("<color={0}>{1} [s_errMsg]:{2}</color>", s_color, s_prefix, tail), s_color);
}

void PrintLog(std::string_view s_content, std::string_view s_color) {
  if (s_content.empty()) Log::Debug("");
  while (!s_content.empty()) {
    const std::string line = Substring(s_content, 0, kLineLength);
    WriteColored(line, s_color);
    s_content.remove_prefix(line.size());
  }
}

void PrintTruncate(std::string_view s_content, std::string_view s_color) {
  const std::string start = Substring(s_content, 0, kLineLength);
  WriteColored(start == s_content ? start : Format("{0} ...truncate !", start), s_color);
}

}  // namespace Trovi::StringUtil
