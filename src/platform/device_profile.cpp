#include "platform/device_profile.h"

#include <netdb.h>
#include <unistd.h>

namespace platform {

std::string LocalIPv4Address() {
  char host[NI_MAXHOST] = {};
  const addrinfo wanted{.ai_family = AF_INET};
  addrinfo* found = nullptr;
  if (gethostname(host, sizeof host - 1) != 0 || getaddrinfo(host, nullptr, &wanted, &found) != 0) return {};
  const bool spelled =
      getnameinfo(found->ai_addr, found->ai_addrlen, host, sizeof host, nullptr, 0, NI_NUMERICHOST) == 0;
  freeaddrinfo(found);
  return spelled ? host : "";
}

}  // namespace platform
