#include "platform/credentials.h"

#include "platform/ciphers.h"
#include "platform/files.h"

namespace platform {
namespace {

engine::Bytes InstallKey(const std::string& path) {
  if (const auto kept = Files::TryRead(path); kept && kept->size() == kSealKeySize) return *kept;
  engine::Bytes key = SecureRandomBytes(kSealKeySize);
  Files::Write(path, key);
  return key;
}

}  // namespace

Credentials::Credentials(const std::string& folder)
    : _file(folder + "/credentials.bin", InstallKey(folder + "/credentials.key")) {}

}  // namespace platform
