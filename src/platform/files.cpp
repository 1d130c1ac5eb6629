/*
 * Reads, writes and arranges files over POSIX descriptors and std::filesystem, turning their
 * failures into FileError. Content passes through OpenFile, which owns a descriptor for the length
 * of one call. Write and Copy share Replace, which fills and flushes a draft before renaming it
 * over the target, while AppendText grows the file in place. Folder and rename work goes through
 * Attempt, and the path helpers at the end only handle text, apart from Absolute, which also needs
 * the working directory.
 */
#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <tuple>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/format.h"
#include "engine/base/owner_only.h"

namespace platform::Files {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view verb, const std::string& path, std::error_code error) {
  throw FileError(engine::Format("Cannot {0} {1}: {2}", verb, path, error.message()));
}

// Runs one std::filesystem operation, with its failure as a FileError.
template <class Operation>
auto Attempt(std::string_view verb, const std::string& path, Operation operation) {
  // Only filesystem_error is translated; anything else the operation throws passes through
  // unchanged.
  try {
    return operation();
  } catch (const fs::filesystem_error& error) {
    Fail(verb, path, error.code());
  }
}

// Owns one descriptor. Copying is deleted because two owners would close the same number twice.
class OpenFile {
 public:
  OpenFile(std::string path, int flags)
      : _path(std::move(path)),
        _descriptor((flags & O_CREAT) ? engine::owner_only::Open(_path, flags)
                                      : open(_path.c_str(), flags | O_CLOEXEC)) {
    // A throw here skips the destructor, so a descriptor that never opened is not closed.
    Check(_descriptor >= 0, "open");
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(_descriptor); }

  engine::Bytes ReadAll() {
    engine::Bytes content;
    ReadInChunks([&](engine::ByteView chunk) { content.insert(content.end(), chunk.begin(), chunk.end()); });
    return content;
  }

  // Hands the rest of the file to `take`, a piece at a time.
  template <class Take>
  void ReadInChunks(Take take) {
    uint8_t chunk[1 << 16];
    // Zero means the end of the file and stops the loop. A negative count enters the body, where
    // EINTR leads to another try and other errors throw.
    while (const ssize_t count = read(_descriptor, chunk, sizeof chunk)) {
      Check(count > 0 || errno == EINTR, "read");
      if (count > 0) take(engine::ByteView(chunk, static_cast<size_t>(count)));
    }
  }

  void WriteAll(engine::ByteView content) {
    while (!content.empty()) {
      const ssize_t count = write(_descriptor, content.data(), content.size());
      Check(count >= 0 || errno == EINTR, "write");
      // write may accept less than it was given: of 100 bytes with 60 taken, the last 40 go round
      // again.
      if (count > 0) content = content.subspan(count);
    }
  }

  // Brings the content to disk before Replace renames the draft; otherwise a crash could leave the
  // final name on incomplete data.
  void Flush() { Check(fdatasync(_descriptor) == 0, "write"); }

 private:
  // Reads errno, so it must directly follow the system call it judges.
  void Check(bool succeeded, std::string_view verb) const {
    if (!succeeded) Fail(verb, _path, {errno, std::generic_category()});
  }

  // Declared before _descriptor because the descriptor's initializer opens this member.
  std::string _path;
  int _descriptor;
};

Entry Describe(const fs::directory_entry& entry) {
  // Does not follow links, so a link is listed with isFolder false and size 0.
  const fs::file_status status = entry.symlink_status();
  return {.name = entry.path().filename(),
          .path = entry.path(),
          .isFolder = fs::is_directory(status),
          .size = fs::is_regular_file(status) ? entry.file_size() : 0};
}

}  // namespace

bool Exists(const std::string& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool FolderExists(const std::string& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

engine::Bytes Read(const std::string& path) { return OpenFile(path, O_RDONLY).ReadAll(); }
std::string ReadText(const std::string& path) { return engine::ToText(Read(path)); }

// An empty file still gives a value, with no bytes in it; only a failure gives nullopt.
std::optional<engine::Bytes> TryRead(const std::string& path) {
  try {
    return Read(path);
  } catch (const FileError&) {
    return std::nullopt;
  }
}

std::optional<engine::Bytes> ReadOpened(const std::string& path) {
  // Opened outside the try, so that a failure to open reaches the caller.
  OpenFile file(path, O_RDONLY);
  try {
    return file.ReadAll();
  } catch (const FileError&) {
    return std::nullopt;
  }
}

// Writes a draft beside the file, which then takes its place.
template <class Fill>
void Replace(const std::string& path, Fill fill) {
  // Named after the thread, so that two writers never share a draft.
  const std::string draft = engine::Format("{0}.{1}.tmp", path, gettid());
  // A draft left by an interrupted run under the same thread id would make O_EXCL fail. Usually
  // there is none, so the result is ignored.
  unlink(draft.c_str());
  try {
    OpenFile file(draft, O_WRONLY | O_CREAT | O_EXCL);
    fill(file);
    file.Flush();
    // The draft lies in the target's own folder, as rename cannot cross filesystems.
    Move(draft, path);
  } catch (const FileError&) {
    unlink(draft.c_str());
    throw;
  }
}

void Write(const std::string& path, engine::ByteView content) {
  Replace(path, [&](OpenFile& file) { file.WriteAll(content); });
}

void WriteText(const std::string& path, std::string_view content) { Write(path, engine::ToBytes(content)); }

void AppendText(const std::string& path, std::string_view content) {
  OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).WriteAll(engine::ToBytes(content));
}

void CreateFolder(const std::string& path) {
  std::error_code error;
  engine::owner_only::MakeFolders(path, error);
  if (error) Fail("create", path, error);
}

void Remove(const std::string& path) {
  Attempt("remove", path, [&] { fs::remove_all(path); });
}

void Move(const std::string& from, const std::string& to) {
  Attempt("move a file to", to, [&] { fs::rename(from, to); });
}

void Copy(const std::string& from, const std::string& to) {
  // Opened before Replace starts, so a missing source fails without a draft being made.
  OpenFile source(from, O_RDONLY);
  Replace(to, [&](OpenFile& copy) { source.ReadInChunks([&](engine::ByteView chunk) { copy.WriteAll(chunk); }); });
}

void PutAside(const std::string& path) {
  const std::string aside = path + ".damaged";
  Move(path, aside);
  // A rename keeps the file's old mode, so the mode is set afterwards.
  if (chmod(aside.c_str(), static_cast<mode_t>(engine::owner_only::kFileMode)) != 0) {
    Fail("protect", aside, {errno, std::generic_category()});
  }
}

std::vector<Entry> List(const std::string& folder) {
  std::vector<Entry> entries;
  Attempt("list", folder, [&] {
    for (const auto& entry : fs::directory_iterator(folder)) entries.push_back(Describe(entry));
  });
  // False sorts before true, which puts files first. Names compare by character code: "B" comes
  // before "a".
  std::ranges::sort(entries, {}, [](const Entry& entry) { return std::tie(entry.isFolder, entry.name); });
  return entries;
}

std::string FolderOf(std::string_view path) { return fs::path(path).parent_path(); }
std::string NameOf(std::string_view path) { return fs::path(path).filename(); }
std::string StemOf(std::string_view path) { return fs::path(path).stem(); }
std::string ExtensionOf(std::string_view path) { return fs::path(path).extension(); }
// An absolute name discards the folder: "/a" with "/b" gives "/b".
std::string Combine(std::string_view folder, std::string_view name) { return fs::path(folder) / name; }

bool IsPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::ranges::none_of(name, [](char c) {
    // Without the cast, a signed char would make UTF-8 bytes from 0x80 up negative, and they would
    // be rejected as control characters.
    return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
  });
}

std::string Absolute(std::string_view path) {
  // Dots are resolved in the text alone, without looking at links: "/a/b/../c" becomes "/a/c".
  return Attempt("resolve", std::string(path), [&] { return fs::absolute(path).lexically_normal(); });
}

}  // namespace platform::Files
