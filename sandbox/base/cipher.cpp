/*
 * Wraps OpenSSL for the request cipher, hashes and random text. Encrypting runs the bytes through
 * Transform and then into Base64, and decrypting takes the same two steps backwards, with nullopt
 * when either of them fails. The key and vector are set once in the constructor, while each
 * Transform makes a context of its own, so calls share no changing state.
 */
#include "base/cipher.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace sandbox {
namespace {

constexpr size_t kBlockSize = 16;

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

std::string Sha256(std::string_view bytes) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  SHA256(In(bytes), bytes.size(), Out(digest));
  return digest;
}

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex;
  for (const unsigned char byte : bytes) hex += {kDigits[byte >> 4], kDigits[byte & 15]};
  return hex;
}

std::string ToBase64(std::string_view bytes) {
  // Every three bytes begun become four characters, and EVP_EncodeBlock adds a closing zero byte,
  // hence the + 1: 16 bytes need 24 characters in a buffer of 25. The resize then drops the zero.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string bytes(text.size(), '\0');
  const int size = EVP_DecodeBlock(Out(bytes), In(text), static_cast<int>(text.size()));
  // EVP_DecodeBlock counts padding as decoded bytes, and gives -1 for bad input and 0 for empty
  // input. "QQ==" yields 3; it ends with both "=" and "==", so two are taken off and 1 byte
  // remains.
  if (size < 3) return std::nullopt;
  bytes.resize(size - text.ends_with("=") - text.ends_with("=="));
  return bytes;
}

}  // namespace

Cipher::Cipher(std::string_view pass_phrase, const std::string& iv_hex)
    : _key(Sha256(pass_phrase)), _iv(kBlockSize, 0) {
  size_t size = 0;
  if (!OPENSSL_hexstr2buf_ex(Out(_iv), _iv.size(), &size, iv_hex.c_str(), '\0') || size != kBlockSize) {
    throw std::runtime_error("request_iv must be 32 hexadecimal digits");
  }
}

std::string Cipher::Encrypt(std::string_view plain) const { return ToBase64(Transform(plain, true).value()); }

std::optional<std::string> Cipher::Decrypt(std::string_view base64) const {
  const auto bytes = FromBase64(base64);
  return bytes ? Transform(*bytes, false) : std::nullopt;
}

std::optional<std::string> Cipher::Transform(std::string_view input, bool encrypt) const {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding always adds 1 to 16 bytes when encrypting, so an input of 16 bytes becomes 32.
  std::string output(input.size() + kBlockSize, '\0');
  int body = 0;
  int tail = 0;
  // When decrypting, the final step fails if the padding does not fit, which is how most wrong
  // input ends as nullopt.
  if (!EVP_CipherInit(context.get(), EVP_aes_256_cbc(), In(_key), In(_iv), encrypt) ||
      !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) ||
      !EVP_CipherFinal(context.get(), Out(output) + body, &tail)) {
    return std::nullopt;
  }
  output.resize(body + tail);
  return output;
}

std::string Sha256Hex(std::string_view bytes) { return ToHex(Sha256(bytes)); }

std::string HashPassword(std::string_view password, std::string_view salt) {
  constexpr int kRounds = 1000;  // Few: these accounts guard nothing, and every test makes one.
  std::string hash(SHA256_DIGEST_LENGTH, '\0');
  PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), In(salt), static_cast<int>(salt.size()),
                    kRounds, EVP_sha256(), static_cast<int>(hash.size()), Out(hash));
  return ToHex(hash);
}

std::string RandomHex(size_t bytes) {
  std::string random(bytes, '\0');
  if (RAND_bytes(Out(random), static_cast<int>(bytes)) != 1) throw std::runtime_error("no source of randomness");
  return ToHex(random);
}

}  // namespace sandbox
