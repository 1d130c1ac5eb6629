#include "main/home/videos/video_thumb_url.h"

#include "core/config/global_config.h"

namespace Trovi {

std::string VideoThumbUrl(const std::string& thumbUrl) {
  // An empty host has no last character to drop, and its size less one would wrap round.
  const std::string& host = GlobalConfig::GetInstance()->VideoURL;
  return (host.empty() ? host : host.substr(0, host.size() - 1)) + thumbUrl;
}

}  // namespace Trovi
