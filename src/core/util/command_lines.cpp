#include <stdexcept>
#include <utility>

#include "core/util/string_util.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "platform/files.h"

namespace Trovi::StringUtil {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::string WithoutDoubleQuotes(std::string_view path) { return Replace(path, "\"", ""); }

// A quote in a name would end the entry early and leave FFmpeg a wrong path, so it is escaped: nothing can be escaped
// inside single quotes, so a quote closes them, stands escaped, and opens them again.
// A line break would end the entry and let the rest of the name stand as a directive of its own. A relative path would
// be read against the list's folder, not the working folder, and so name another file.
std::string ConcatEntry(const std::string& path) {
  if (path.find_first_of(std::string_view("\r\n\0", 3)) != path.npos) {
    throw std::invalid_argument("A path with a line break cannot be listed");
  }
  return "file '" + Replace(Files::Absolute(WithoutDoubleQuotes(path)), "'", R"('\'')") + "'\n";
}

}  // namespace

std::string GetValidFilePath(std::string_view s_filePath) { return Replace(s_filePath, "\\", "/"); }
std::string StripQuotation(std::string_view s_path) { return Replace(WithoutDoubleQuotes(s_path), "'", ""); }

std::string MakeFilePathWrap(std::string_view s_filePath) { return std::string(s_filePath); }

std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
  std::vector<std::string> arguments;
  bool between = true;
  bool quoted = false;
  for (size_t i = 0; i < commandLine.size(); ++i) {
    const char c = commandLine[i];
    if (!quoted && kBlanks.find(c) != kBlanks.npos) {
      between = true;
      continue;
    }
    if (std::exchange(between, false)) arguments.emplace_back();
    if (c == '"') {
      quoted = !quoted;
    } else {
      arguments.back() += quoted && c == '\\' && i + 1 < commandLine.size() ? commandLine[++i] : c;
    }
  }
  return arguments;
}

std::string GetInputsFile(const std::vector<std::string>& inputPaths) {
  // With no paths there is no first folder to put the list in.
  if (inputPaths.empty()) throw std::invalid_argument("There are no videos to list");
  std::string list = "# File with input videos\n";
  for (const std::string& path : inputPaths) list += ConcatEntry(path);
  const std::string path = Files::Combine(Files::FolderOf(WithoutDoubleQuotes(inputPaths[0])), "AppendInputFiles.txt");
  Files::WriteText(path, list);
  Log::Debug("FilePath: " + path);
  return path;
}

}  // namespace Trovi::StringUtil
