#pragma once

#include <string>
#include <vector>

#include "platform/contacts_file.h"

namespace platform {

// What the phone says of itself and of the installed app: `Use<DeviceProfile>()`.
struct DeviceProfile {
  std::string platformName = "Android";
  std::string deviceId;  // the same for as long as the app stays installed
  std::string deviceModel;
  std::string deviceType = "Handheld";
  std::string operatingSystem = "Android OS 13 / API-33 (Trovi)";
  int systemMemoryMB = 0;
  int graphicsMemoryMB = 0;
  std::string npotSupport = "Full";
  bool supportsAudio = true;

  std::string appVersion;
  std::string packageName = "com.trovi.app";

  // What the phone's services and the app's plugins answer on Android.
  std::string telephonyId;
  std::string macAddress;
  std::string advertisingId;
  std::vector<std::string> mockLocationApps;  // installed apps that may fake the location
  std::vector<std::string> autoClickerApps;
  std::vector<Contact> contacts;
};

// The first IPv4 address of the device's own host name, or nothing. It may block on a name server.
std::string LocalIPv4Address();
// The hardware address of the first network interface that the system lists, as upper-case hexadecimal digits with
// no separators; nothing when there is none.
std::string FirstInterfaceHardwareAddress();

}  // namespace platform
