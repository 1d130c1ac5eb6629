#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

// The request cipher: AES-256-CBC under the SHA-256 of a pass phrase, with a fixed vector, as Base64 text.
class Cipher {
 public:
  Cipher(std::string_view pass_phrase, const std::string& iv_hex);

  std::string Encrypt(std::string_view plain) const;
  std::optional<std::string> Decrypt(std::string_view base64) const;

 private:
  std::optional<std::string> Transform(std::string_view input, bool encrypt) const;

  std::string _key;
  std::string _iv;
};

std::string Sha256Hex(std::string_view bytes);
std::string HashPassword(std::string_view password, std::string_view salt);
std::string RandomHex(size_t bytes);

}  // namespace sandbox
