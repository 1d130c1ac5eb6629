#include "startup/older/expansion_files.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "platform/files.h"

namespace Trovi {

FolderExpansionFiles::FolderExpansionFiles(std::string storageRoot, std::string package, int version,
                                           std::string source)
    : _storageRoot(std::move(storageRoot)),
      _package(std::move(package)),
      _version(version),
      _source(std::move(source)) {}

std::string FolderExpansionFiles::FileName(const std::string& kind) const {
  return Format("{0}.{1}.{2}.obb", kind, _version, _package);
}

std::optional<std::string> FolderExpansionFiles::GetExpansionFilePath() const {
  if (_storageRoot.empty() || !Files::FolderExists(_storageRoot)) return std::nullopt;
  return Files::Combine(Files::Combine(_storageRoot, "Android/obb"), _package);
}

std::optional<std::string> FolderExpansionFiles::Existing(const std::string& folder, const std::string& kind) const {
  const std::string path = Files::Combine(folder, FileName(kind));
  if (!Files::Exists(path)) return std::nullopt;
  return path;
}

std::optional<std::string> FolderExpansionFiles::GetMainOBBPath(const std::string& folder) const {
  return Existing(folder, "main");
}

std::optional<std::string> FolderExpansionFiles::GetPatchOBBPath(const std::string& folder) const {
  return Existing(folder, "patch");
}

// A file that cannot be copied is logged; the screen goes on waiting for the main file.
void FolderExpansionFiles::FetchOBB() {
  const auto folder = GetExpansionFilePath();
  if (!folder) return Log::Warning("DownloadObb>FetchOBB no external storage to fetch to");
  if (_source.empty()) return Log::Warning("DownloadObb>FetchOBB no store to fetch the expansion files from");
  try {
    Files::CreateFolder(*folder);
    for (const char* kind : {"main", "patch"}) {
      const std::string from = Files::Combine(_source, FileName(kind));
      if (Files::Exists(from)) Files::Copy(from, Files::Combine(*folder, FileName(kind)));
    }
  } catch (const FileError& error) {
    Log::Warning(Format("DownloadObb>FetchOBB {0}", error.what()));
  }
}

}  // namespace Trovi
