#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/bytes.h"

namespace platform {

// Where the app keeps its files: `Use<DataFolders>()`. Both exist, and neither ends in a slash.
struct DataFolders {
  std::string persistent;
  std::string cache;  // what can be fetched or made again
};

// Its message names the path and the reason.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Whatever fails throws FileError. Any thread may call these. What they make, files and folders alike, is its owner's
// alone from the moment it is made (engine/base/owner_only.h), as the member's data folder holds what is theirs.
namespace Files {

bool Exists(const std::string& path);  // a file, not a folder
bool FolderExists(const std::string& path);

engine::Bytes Read(const std::string& path);
std::string ReadText(const std::string& path);
// Nothing instead of an error.
std::optional<engine::Bytes> TryRead(const std::string& path);
// Throws when the file cannot be opened; nothing when it opens but reading it fails.
std::optional<engine::Bytes> ReadOpened(const std::string& path);

// Replaces the file in one step: a reader, a crash or a full disk sees the old content or the new. The folder must
// exist.
void Write(const std::string& path, engine::ByteView content);
void WriteText(const std::string& path, std::string_view content);
void AppendText(const std::string& path, std::string_view content);

// With any missing parents.
void CreateFolder(const std::string& path);
// A file, or a folder with all that is in it. A missing one is no error.
void Remove(const std::string& path);
// Both replace a file that is there. A copy is the owner's alone, whatever its original was, and is replaced in one
// step as Write does.
void Move(const std::string& from, const std::string& to);
void Copy(const std::string& from, const std::string& to);
// Keeps a damaged file as "<path>.damaged", in place of one kept before, rather than losing what it may hold. The copy
// is the owner's alone even where the file came from an older install.
void PutAside(const std::string& path);

struct Entry {
  std::string name;
  std::string path;
  bool isFolder = false;  // a link to a folder is not one
  uint64_t size = 0;
};
// Files, then folders, each by name.
std::vector<Entry> List(const std::string& folder);

// Of "/a/b/clip.mp4": "/a/b", "clip.mp4", "clip" and ".mp4".
std::string FolderOf(std::string_view path);
std::string NameOf(std::string_view path);
std::string StemOf(std::string_view path);
std::string ExtensionOf(std::string_view path);
std::string Combine(std::string_view folder, std::string_view name);
// Whether a name from outside (a server's reply, a table) is one file name and nothing more: not empty, not "." or
// "..", and without a slash, a backslash, a colon or a control character, so that it can name neither another folder,
// an absolute path, a drive nor an address.
bool IsPlainName(std::string_view name);
std::string Absolute(std::string_view path);

}  // namespace Files
}  // namespace platform
