#include "core/util/file_util.h"

#include <algorithm>

#include "core/util/string_util.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "platform/files.h"
#include "platform/http.h"

namespace Trovi::FileUtil {
namespace {

// UTF-16 or UTF-32 text, by the width of its units.
std::string FromWideUnits(ByteView bytes, size_t width, bool bigEndian) {
  std::u32string characters;
  for (size_t i = 0; i + width <= bytes.size(); i += width) {
    char32_t unit = 0;
    for (size_t byte = 0; byte < width; ++byte) unit = unit << 8 | bytes[i + (bigEndian ? byte : width - 1 - byte)];
    const bool endsPair = unit >> 10 == 0xDC00 >> 10 && !characters.empty() && characters.back() >> 10 == 0xD800 >> 10;
    if (width == 2 && endsPair) {
      characters.back() = 0x10000 + ((characters.back() & 0x3FF) << 10 | (unit & 0x3FF));
    } else {
      characters += unit;
    }
  }
  return EncodeUtf8(characters);
}

// UTF-32's little-endian mark begins as UTF-16's does, so it is asked for first.
std::string Decoded(const std::string& stored) {
  struct Mark {
    std::string_view bytes;
    size_t width;
    bool bigEndian;
  };
  static constexpr Mark kMarks[] = {
      {{"\xFF\xFE\0\0", 4}, 4, false}, {{"\0\0\xFE\xFF", 4}, 4, true}, {"\xFE\xFF", 2, true}, {"\xFF\xFE", 2, false}};
  if (stored.starts_with("\xEF\xBB\xBF")) return stored.substr(3);
  for (const Mark& mark : kMarks) {
    if (stored.starts_with(mark.bytes)) {
      return FromWideUnits(ToBytes(stored.substr(mark.bytes.size())), mark.width, mark.bigEndian);
    }
  }
  return stored;
}

}  // namespace

std::optional<std::string> ReadFileContent(const std::string& filePath) {
  const std::optional<Bytes> stored = Files::ReadOpened(filePath);
  if (!stored) return std::nullopt;
  const std::string text = Replace(Replace(Decoded(ToText(*stored)), "\r\n", "\n"), "\r", "\n");
  return text.empty() || text.ends_with('\n') ? text : text + '\n';
}

std::optional<Bytes> ReadFileContentBytes(const std::string& s_filePath) { return Files::ReadOpened(s_filePath); }

// A failed write throws rather than passing for done, so that no caller takes a lost file for a saved one.
void WriteFileContent(const std::string& filePath, std::string_view s_fileContent) {
  Files::WriteText(filePath, s_fileContent);
}

// A failed read leaves nothing, so that part of a video is never uploaded as the whole of it.
bool ReadVideoBinary(const std::string& s_videoFilePath, Bytes& a_readAllBytes) {
  a_readAllBytes.clear();
  try {
    a_readAllBytes = Files::Read(s_videoFilePath);
    return true;
  } catch (const FileError& error) {
    Log::Error(Format("FileUtil>ReadVideoBinary Exception :{0}", error.what()));
    return false;
  }
}

std::string StripFileName(std::string_view name) {
  std::string safe(name);
  std::ranges::replace_if(
      safe,
      [](char c) {
        return Contains("\\/:*?\"<>|", {&c, 1});
      },
      '_');
  return safe;
}

void RenameFileInExist(const std::string& s_renameChkFile, std::string_view s_suffixName, bool b_preserveExtension) {
  if (!Files::Exists(s_renameChkFile)) return;
  const std::string stem = Files::Combine(Files::FolderOf(s_renameChkFile), Files::StemOf(s_renameChkFile));
  const std::string extension = b_preserveExtension ? Files::ExtensionOf(s_renameChkFile) : "";
  for (int number = 1;; ++number) {
    const auto path = Format("{0}{1}{2}{3}{4}", stem, s_suffixName.empty() ? "" : "_", s_suffixName, number, extension);
    if (!Files::Exists(path)) return Files::Move(s_renameChkFile, path);
  }
}

void CreateDirectory(const std::vector<std::string>& s_createPath) {
  for (const std::string& path : s_createPath) Files::CreateFolder(path);
}

void CopyDirectory(const std::string& /*s_sourcePath*/, const std::string& /*s_targetPath*/) {}

void DeleteFolder(const std::string& s_dirPath) {
  if (!Files::FolderExists(s_dirPath)) return;
  try {
    for (const Files::Entry& entry : Files::List(s_dirPath)) Files::Remove(entry.path);
  } catch (const FileError& error) {
    Log::Error(Format("<color=red>FileUtil>DeleteFolder exception :{0}</color>", error.what()));
  }
}

std::string GetFileListAtFolder(const std::string& s_folderPath, int i_depth) {
  const std::string indent = StringUtil::RepeatStr(" ", i_depth);
  std::string tree;
  for (const Files::Entry& entry : Files::List(s_folderPath)) {
    tree += entry.isFolder ? Format("{0}[{1}]\n{2}", indent, entry.name, GetFileListAtFolder(entry.path, i_depth + 1))
                           : Format("{0}-{1}  size:{2:#,0}k\n", indent, entry.name, entry.size / 1024);
  }
  return tree;
}

// Answered in a later frame: waiting for the server on the main thread would freeze the app until it answers. So no
// failure is thrown to the caller, who has gone on: each, whatever its kind, is logged and answers false.
void CheckFileExistsRemoteServer(const std::string& s_fileURL, Callback<void(bool)> cb_func) {
  const auto answered = [cb_func](const HttpResponse& response) {
    if (!response.Ok()) {
      Log::Error(Format("<color=red>CheckFileExistsRemoteServer exception :{0}</color>", response.error));
    }
    cb_func(response.Ok());
  };
  Http::Client().Send({.url = s_fileURL, .method = HttpRequest::Method::Head}, Http::Done::Unowned(answered));
}

}  // namespace Trovi::FileUtil
