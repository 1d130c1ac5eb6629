#pragma once

#include <string>
#include <string_view>

#include "platform/value_file.h"

namespace platform {

// The protected store for tokens and session ids: `Use<Credentials>()`. Its file is enciphered under a key made at
// install, and only the owner can read either.
class Credentials {
 public:
  // Throws FileError when a new key cannot be stored.
  explicit Credentials(const std::string& folder);

  bool Has(std::string_view name) const { return !_file.Get(name).IsNull(); }
  // Empty when there is none.
  std::string Get(std::string_view name) const { return _file.Get(name).AsString(); }
  void Set(std::string_view name, std::string_view secret) { _file.Set(name, secret); }
  void Remove(std::string_view name) { _file.Set(name, nullptr); }

 private:
  ValueFile _file;
};

}  // namespace platform
