#include "core/util/file_util.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "platform/files.h"
#include "platform/http.h"

namespace Trovi::FileUtil {
namespace {

std::string FromUtf16(ByteView bytes, bool bigEndian) {
  std::u32string characters;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const char32_t unit = bigEndian ? bytes[i] << 8 | bytes[i + 1] : bytes[i + 1] << 8 | bytes[i];
    const bool endsPair = unit >> 10 == 0xDC00 >> 10 && !characters.empty() && characters.back() >> 10 == 0xD800 >> 10;
    if (endsPair) {
      characters.back() = 0x10000 + ((characters.back() & 0x3FF) << 10 | (unit & 0x3FF));
    } else {
      characters += unit;
    }
  }
  return EncodeUtf8(characters);
}

std::string Decoded(const std::string& stored) {
  if (stored.starts_with("\xEF\xBB\xBF")) return stored.substr(3);
  const bool bigEndian = stored.starts_with("\xFE\xFF");
  return bigEndian || stored.starts_with("\xFF\xFE") ? FromUtf16(ToBytes(stored.substr(2)), bigEndian) : stored;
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

void DeleteFolder(const std::string& s_dirPath) {
  if (!Files::FolderExists(s_dirPath)) return;
  try {
    for (const Files::Entry& entry : Files::List(s_dirPath)) Files::Remove(entry.path);
  } catch (const FileError& error) {
    Log::Error(Format("<color=red>FileUtil>DeleteFolder exception :{0}</color>", error.what()));
  }
}

std::string GetFileListAtFolder(const std::string& s_folderPath, int i_depth) {
  const std::string indent = PadLeft("", i_depth);
  std::string tree;
  for (const Files::Entry& entry : Files::List(s_folderPath)) {
    tree += entry.isFolder ? Format("{0}[{1}]\n{2}", indent, entry.name, GetFileListAtFolder(entry.path, i_depth + 1))
                           : Format("{0}-{1}  size:{2:#,0}k\n", indent, entry.name, entry.size / 1024);
  }
  return tree;
}

// Answered in a later frame: waiting for the server on the main thread would freeze the app until it answers.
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
