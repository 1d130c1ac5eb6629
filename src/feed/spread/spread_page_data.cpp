#include "feed/spread/spread_page_data.h"

#include "core/config/global_config.h"
#include "engine/base/per_run.h"

namespace Trovi {
namespace {

struct Shared {
  std::string amazon;
  std::string cdn;
  std::string hashtag;
};

Shared& Data() { return PerRun<Shared>(); }

}  // namespace

std::string& SpreadPageDataManager::s_host_amazon() { return Data().amazon; }
std::string& SpreadPageDataManager::s_host_cdn() { return Data().cdn; }

// A reply without hosts leaves the configured content address, which the video paths are below.
void SpreadPageDataManager::TakeHosts(const Json& reply) {
  if (!Data().amazon.empty()) return;
  const Json& hosts = reply["host_url"];
  if (!hosts.IsObject()) {
    Data().amazon = Data().cdn = GlobalConfig::GetInstance()->ContentsURLPrefix;
    return;
  }
  Data().amazon = hosts["amazon"].AsString();
  Data().cdn = hosts["cdn"].AsString();
}

void SpreadPageDataManager::AssignHashtag(std::string hashtag) { Data().hashtag = std::move(hashtag); }
const std::string& SpreadPageDataManager::GetHashtag() { return Data().hashtag; }

}  // namespace Trovi
