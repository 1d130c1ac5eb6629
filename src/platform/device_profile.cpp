/*
 * Asks the system for the device's network addresses; a failed call gives an empty string.
 */
#include "platform/device_profile.h"

#include <cstdio>

#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <netdb.h>
#include <unistd.h>

namespace platform {

std::string LocalIPv4Address() {
  char host[NI_MAXHOST] = {};
  const addrinfo wanted{.ai_family = AF_INET};
  addrinfo* found = nullptr;
  // One byte less than the buffer, so the name stays terminated even if gethostname cuts it.
  if (gethostname(host, sizeof host - 1) != 0 || getaddrinfo(host, nullptr, &wanted, &found) != 0) return {};
  // Writes the numeric address over the host name, which is no longer needed.
  const bool spelled =
      getnameinfo(found->ai_addr, found->ai_addrlen, host, sizeof host, nullptr, 0, NI_NUMERICHOST) == 0;
  freeaddrinfo(found);
  return spelled ? host : "";
}

std::string FirstInterfaceHardwareAddress() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return {};
  std::string digits;
  for (const ifaddrs* at = interfaces; at; at = at->ifa_next) {
    // An interface may be listed without an address, and once for each address family; only
    // AF_PACKET entries carry the hardware address.
    if (!at->ifa_addr || at->ifa_addr->sa_family != AF_PACKET) continue;
    const auto* link = reinterpret_cast<const sockaddr_ll*>(at->ifa_addr);
    for (int i = 0; i < link->sll_halen; ++i) {
      char pair[3];
      // Two digits for each byte, so 0x0A gives "0A"; the third char is the terminator.
      std::snprintf(pair, sizeof pair, "%02X", link->sll_addr[i]);
      digits += pair;
    }
    break;
  }
  freeifaddrs(interfaces);
  return digits;
}

}  // namespace platform
