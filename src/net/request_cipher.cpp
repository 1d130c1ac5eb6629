#include "net/request_cipher.h"

#include "engine/base/per_run.h"
#include "engine/base/text.h"
#include "platform/ciphers.h"
#include "platform/configuration.h"

namespace Trovi {
namespace {

constexpr char32_t kLastAscii = 127;
constexpr size_t kKeySize = 32;

// One "?" for each character, or in a text of bytes for each byte, that ASCII lacks.
template <class Units>
Bytes ToAscii(const Units& units) {
  Bytes ascii;
  for (const char32_t unit : units) ascii.push_back(unit > kLastAscii ? '?' : static_cast<uint8_t>(unit));
  return ascii;
}

struct Secrets {
  std::string s_privateKey = Use<Configuration>().Text("request_pass_phrase");
  Bytes a_keyByte = Sha256(ToAscii(DecodeUtf8(s_privateKey)));
  Bytes a_encryptIV = FromHex(Use<Configuration>().Text("request_iv"));
};

// A longer key serves by its first 32 bytes; a shorter one stays too short, and the cipher refuses it.
ByteView AesKey(ByteView key) { return key.size() > kKeySize ? key.first(kKeySize) : key; }

}  // namespace

RequestCipher::RequestCipher() { PerRun<Secrets>(); }

std::string RequestCipher::EncryptString(std::string_view plainText, ByteView key, ByteView iv) {
  return ToBase64(Encrypt(Cipher::Aes256Cbc, ToAscii(DecodeUtf8(plainText)), AesKey(key), iv));
}

std::string RequestCipher::DecryptString(std::string_view cipherText, ByteView key, ByteView iv) {
  return ToText(ToAscii(Decrypt(Cipher::Aes256Cbc, FromBase64(cipherText), AesKey(key), iv)));
}

std::string RequestCipher::EncryptedString(std::string_view plainText) {
  return EncryptString(plainText, PerRun<Secrets>().a_keyByte, PerRun<Secrets>().a_encryptIV);
}

std::string RequestCipher::DecryptVideoURL(std::string_view cipherText) {
  return DecryptString(cipherText, PerRun<Secrets>().a_keyByte, PerRun<Secrets>().a_encryptIV);
}

std::string RequestCipher::DecryptEscaped(std::string_view escapedText) {
  return DecryptVideoURL(PercentUnescape(escapedText));
}

}  // namespace Trovi
