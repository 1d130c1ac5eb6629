#include "feed/spread/spread_page_data.h"

#include <stdexcept>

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

// Throws when the reply names no hosts, since no video of it could then be found.
void SpreadPageDataManager::TakeHosts(const Json& reply) {
  if (!Data().amazon.empty()) return;
  const Json& hosts = reply["host_url"];
  if (!hosts.IsObject() || !hosts.Has("amazon")) throw std::runtime_error("the reply names no host_url");
  Data().amazon = hosts["amazon"].AsString();
  Data().cdn = hosts["cdn"].AsString();
}

void SpreadPageDataManager::AssignHashtag(std::string hashtag) { Data().hashtag = std::move(hashtag); }
const std::string& SpreadPageDataManager::GetHashtag() { return Data().hashtag; }

}  // namespace Trovi
