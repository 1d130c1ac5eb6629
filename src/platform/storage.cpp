/*
 * Settings and Credentials share the persistent folder; the cache folder is created before
 * anything is provided, so a throw there leaves none of the three objects registered.
 */
#include "platform/storage.h"

#include "engine/base/per_run.h"
#include "platform/credentials.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace platform {

void ProvideStorage(const std::string& dataFolder) {
  const std::string cache = Files::Combine(Files::Absolute(dataFolder), "cache");
  const std::string persistent = Files::FolderOf(cache);
  Files::CreateFolder(cache);
  engine::Provide(std::make_shared<DataFolders>(DataFolders{persistent, cache}));
  engine::Provide(std::make_shared<Settings>(persistent));
  engine::Provide(std::make_shared<Credentials>(persistent));
}

}  // namespace platform
