#pragma once

#include <optional>
#include <string>

#include "platform/prelude.h"

namespace Trovi {

// What the older splash screen asks of the phone's expansion-file service: where the app's extra resource files lie
// and whether they are there.
class ExpansionFiles {
 public:
  virtual ~ExpansionFiles() = default;
  virtual bool RunningOnAndroid() const = 0;
  // Null when there is no external storage.
  virtual std::optional<std::string> GetExpansionFilePath() const = 0;
  // Null when the file is not in that folder.
  virtual std::optional<std::string> GetMainOBBPath(const std::string& folder) const = 0;
  virtual std::optional<std::string> GetPatchOBBPath(const std::string& folder) const = 0;
  virtual void FetchOBB() = 0;
};

// The service over a folder of the phone's storage, where the files are named as the store names them:
// "main.<version>.<package>.obb" and "patch.<version>.<package>.obb".
class FolderExpansionFiles final : public ExpansionFiles {
 public:
  // An empty storage root stands for a phone without external storage. `source` is where a fetch copies from; empty,
  // a fetch has nowhere to fetch from and only logs so.
  FolderExpansionFiles(std::string storageRoot, std::string package, int version, std::string source = {});

  bool RunningOnAndroid() const override { return true; }
  std::optional<std::string> GetExpansionFilePath() const override;
  std::optional<std::string> GetMainOBBPath(const std::string& folder) const override;
  std::optional<std::string> GetPatchOBBPath(const std::string& folder) const override;
  void FetchOBB() override;

  std::string FileName(const std::string& kind) const;

 private:
  std::optional<std::string> Existing(const std::string& folder, const std::string& kind) const;

  std::string _storageRoot;
  std::string _package;
  int _version;
  std::string _source;
};

}  // namespace Trovi
