#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"

namespace platform {

// A key or vector of the wrong length, or input that is damaged or was made with another key.
class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// All pad as PKCS#7.
enum class Cipher {
  Aes256Cbc,     // key of 32 bytes, vector of 16
  TripleDesEcb,  // key of 16 bytes, used as K1 K2 K1; no vector
  DesCbc,        // key and vector of 8 bytes
};

engine::Bytes Encrypt(Cipher cipher, engine::ByteView plain, engine::ByteView key, engine::ByteView iv = {});
engine::Bytes Decrypt(Cipher cipher, engine::ByteView enciphered, engine::ByteView key, engine::ByteView iv = {});

// For what only this app reads back: AES-256-GCM under a fresh nonce, so that any change makes Unseal throw.
inline constexpr size_t kSealKeySize = 32;
engine::Bytes Seal(engine::ByteView plain, engine::ByteView key);
engine::Bytes Unseal(engine::ByteView sealed, engine::ByteView key);

engine::Bytes Md5(engine::ByteView data);
engine::Bytes Sha256(engine::ByteView data);
engine::Bytes SecureRandomBytes(size_t count);

// The standard alphabet, padded. Reading throws CipherError for anything else, but passes over white space, so that
// a reply body that ends in a line break is not taken for a damaged one.
std::string ToBase64(engine::ByteView data);
engine::Bytes FromBase64(std::string_view text);
// Written in lower case. Reading throws CipherError.
std::string ToHex(engine::ByteView data);
engine::Bytes FromHex(std::string_view text);

}  // namespace platform
