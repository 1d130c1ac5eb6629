#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/per_run.h"
#include "net/request_cipher.h"
#include "platform/configuration.h"

// A value the server sends sealed with the request cipher. The first byte of an input says how the rest is taken: an
// even byte as the sealed text itself, damaged as it may be, an odd one as the plain text, which is sealed here as the
// server would seal it, so that the reader behind the cipher is reached too. The cipher's pass phrase and vector are
// the sandbox's.
struct SealedInput {
  bool sealedHere = false;
  std::string plain;   // when sealed here
  std::string sealed;  // what the app reads
};

inline SealedInput SplitSealedInput(const uint8_t* data, size_t size) {
  if (!Trovi::TryUse<platform::Configuration>()) {
    Trovi::Provide(std::make_shared<platform::Configuration>(platform::Configuration::DefaultPath()));
  }
  if (size == 0) return {.sealed = {}};
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  if ((data[0] & 1) == 0) return {.sealed = std::string(rest)};
  return {.sealedHere = true, .plain = std::string(rest), .sealed = Trovi::RequestCipher::EncryptedString(rest)};
}

// Whether the text crosses the cipher unchanged: the cipher turns whatever is not ASCII into "?".
inline bool IsAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) > 127) return false;
  }
  return true;
}
