/*
 * Keeps a writable copy of a shipped data set, in a folder built from the set's name and the app's
 * version. CopyFile brings over one file at a time, so a caller needs both the .dat and the .xml
 * before IsUsable can hold.
 */
#include "ar_games/recognition/data_set_copy.h"

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/resources.h"
#include "engine/vision/image_targets.h"
#include "platform/device_profile.h"
#include "platform/files.h"
#include "platform/prelude.h"

namespace Trovi::DataSetCopy {

std::string DataSetFolder(const std::string& name) {
  return Use<platform::DataFolders>().persistent + "/" + SUB_FOLDER + "/" + name;
}

std::string VersionFolder(const std::string& name) {
  // With the version in the path, an updated app finds no copy and makes a new one: for set "shop"
  // in version 1.2, DataSet/shop/1.2.
  return DataSetFolder(name) + "/" + Use<platform::DeviceProfile>().appVersion;
}

std::string XmlPath(const std::string& name) { return VersionFolder(name) + "/" + name + ".xml"; }

bool IsUsable(const std::string& name) {
  const std::string folder = VersionFolder(name);
  if (!platform::Files::Exists(folder + "/" + name + ".xml")) return false;
  const std::optional<Bytes> features = platform::Files::TryRead(folder + "/" + name + ".dat");
  // Only the features are read through; the list merely has to exist, and its content is checked
  // when ImageTracker loads it.
  return features && engine::ImageTargetSet::Load(*features).has_value();
}

bool CopyFile(const std::string& name, const std::string& fileName) {
  const std::optional<Bytes> source = Resources::LoadBytes(std::string(SUB_FOLDER) + "/" + fileName);
  // An empty resource counts as missing, so it never replaces a file in the folder.
  if (!source || source->empty()) {
    Log::Error("Data set: the app holds no " + fileName);
    return false;
  }
  const std::string folder = VersionFolder(name);
  const std::string target = folder + "/" + fileName;
  try {
    platform::Files::CreateFolder(folder);
    platform::Files::Write(target, *source);
  } catch (const platform::FileError& error) {
    Log::Error(std::string("Data set: ") + error.what());
    return false;
  }
  return true;
}

}  // namespace Trovi::DataSetCopy
