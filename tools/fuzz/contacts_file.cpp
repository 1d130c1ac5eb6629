// The contacts file the phone's plugin writes. What reads must write back to the same contacts.

#include "platform/contacts_file.h"

#include <cstdlib>

#include "startup/device/plugin_manager.h"

using Trovi::PluginManager;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto contacts = PluginManager::ReadPhoneNumberFile(engine::ByteView(data, size));
  if (!contacts) return 0;
  if (PluginManager::ReadPhoneNumberFile(platform::WriteContactsFile(*contacts)) != contacts) std::abort();
  return 0;
}
