/*
 * Wraps OpenSSL's EVP interface for enciphering, sealing with AES-256-GCM, digests and random
 * bytes, and converts bytes to and from Base64 and hexadecimal. Encrypt, Decrypt, Seal and Unseal
 * each build a Pass, which holds one context and runs one input through it. Failed checks go
 * through Require, which throws CipherError. Sealed data is laid out as nonce, tag, body, and Seal
 * and Unseal must agree on that order.
 */
#include "platform/ciphers.h"

#include <charconv>
#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/base/format.h"

namespace platform {
namespace {

using engine::Bytes;
using engine::ByteView;

constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

void Require(bool holds, const char* complaint) {
  if (holds) return;
  ERR_clear_error();  // the HTTP client shares OpenSSL's error queue
  throw CipherError(complaint);
}

enum class Direction { Decrypt, Encrypt };

// One run of a cipher over one input.
class Pass {
 public:
  Pass(const EVP_CIPHER* cipher, Direction direction, ByteView key, ByteView iv) {
    // OpenSSL gets bare pointers and would read past a short key or vector, so both lengths are
    // checked first. A cipher in ECB mode has a vector length of 0 and so takes an empty one.
    Require(std::ssize(key) == EVP_CIPHER_get_key_length(cipher), "The key has the wrong length");
    Require(std::ssize(iv) == EVP_CIPHER_get_iv_length(cipher), "The vector has the wrong length");
    Require(EVP_CipherInit_ex(_context.get(), cipher, nullptr, key.data(), iv.data(), direction == Direction::Encrypt),
            "The cipher is not available");
  }

  Bytes Run(ByteView input) {
    // Padding can make the output longer than the input: 16 bytes enciphered with AES in CBC mode
    // become 32. The resize below cuts the spare room off.
    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0;
    int tail = 0;
    // The final step checks the padding, or the tag when GCM deciphers, so no output is returned
    // before it has succeeded.
    Require(EVP_CipherUpdate(_context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) &&
                EVP_CipherFinal_ex(_context.get(), output.data() + body, &tail),
            "The data is damaged or was enciphered with another key");
    output.resize(body + tail);
    return output;
  }

  // When enciphering, the tag can be fetched only after Run, which completes it; when deciphering,
  // it must be set before Run, which compares it.
  void ExchangeTag(int control, Bytes& tag) {
    Require(EVP_CIPHER_CTX_ctrl(_context.get(), control, kTagSize, tag.data()) > 0, "The cipher has no tag");
  }

 private:
  // The context is freed even when a check in the constructor throws, since this member is
  // complete by then.
  std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> _context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

Bytes Joined(std::initializer_list<ByteView> parts) {
  Bytes all;
  for (const ByteView part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The keys are 32 bytes for Aes256Cbc, 16 for TripleDesEcb and 8 for the remaining case, where
// three copies make up the 24 that its cipher expects.
Pass Begin(Cipher cipher, Direction direction, ByteView key, ByteView iv) {
  if (cipher == Cipher::Aes256Cbc) return {EVP_aes_256_cbc(), direction, key, iv};
  if (cipher == Cipher::TripleDesEcb) return {EVP_des_ede_ecb(), direction, key, iv};
  // Triple DES with one key three times is DES, which OpenSSL otherwise keeps in its legacy provider.
  return {EVP_des_ede3_cbc(), direction, Joined({key, key, key}), iv};
}

Bytes Digest(const EVP_MD* kind, ByteView data) {
  Bytes digest(EVP_MD_get_size(kind));
  Require(EVP_Digest(data.data(), data.size(), digest.data(), nullptr, kind, nullptr), "The digest is not available");
  return digest;
}

}  // namespace

Bytes Encrypt(Cipher cipher, ByteView plain, ByteView key, ByteView iv) {
  return Begin(cipher, Direction::Encrypt, key, iv).Run(plain);
}

Bytes Decrypt(Cipher cipher, ByteView enciphered, ByteView key, ByteView iv) {
  return Begin(cipher, Direction::Decrypt, key, iv).Run(enciphered);
}

Bytes Seal(ByteView plain, ByteView key) {
  // Drawn anew for each call, because GCM loses its protection when a nonce repeats under one key.
  // It travels with the result, which is 28 bytes longer than the input: 100 bytes become 128.
  const Bytes nonce = SecureRandomBytes(kNonceSize);
  Pass pass(EVP_aes_256_gcm(), Direction::Encrypt, key, nonce);
  const Bytes body = pass.Run(plain);
  Bytes tag(kTagSize);
  pass.ExchangeTag(EVP_CTRL_AEAD_GET_TAG, tag);
  return Joined({nonce, tag, body});
}

Bytes Unseal(ByteView sealed, ByteView key) {
  // Guards the slicing below. Exactly 28 bytes is allowed and is what sealing empty data gives.
  Require(sealed.size() >= kNonceSize + kTagSize, "The data is cut short");
  Pass pass(EVP_aes_256_gcm(), Direction::Decrypt, key, sealed.first(kNonceSize));
  Bytes tag = Joined({sealed.subspan(kNonceSize, kTagSize)});
  pass.ExchangeTag(EVP_CTRL_AEAD_SET_TAG, tag);
  return pass.Run(sealed.subspan(kNonceSize + kTagSize));
}

Bytes Md5(ByteView data) { return Digest(EVP_md5(), data); }
Bytes Sha256(ByteView data) { return Digest(EVP_sha256(), data); }

Bytes SecureRandomBytes(size_t count) {
  Bytes bytes(count);
  Require(RAND_bytes(bytes.data(), static_cast<int>(count)) == 1, "The system gives no random bytes");
  return bytes;
}

std::string ToBase64(ByteView data) {
  // Four characters for each started group of three bytes, plus the zero that EVP_EncodeBlock
  // appends: 4 bytes need 8 + 1. Resizing to the returned length drops the zero.
  Bytes text((data.size() + 2) / 3 * 4 + 1);
  text.resize(EVP_EncodeBlock(text.data(), data.data(), static_cast<int>(data.size())));
  return engine::ToText(text);
}

Bytes FromBase64(std::string_view text) {
  static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string packed(text);
  std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  // OpenSSL's decoder takes padding anywhere and counts it as data.
  const size_t padding = packed.ends_with("==") ? 2 : packed.ends_with('=') ? 1 : 0;
  // Characters outside the alphabet may stand only in the padding. "QQ==" has its first at 2,
  // which is 4 - 2, and passes; "Q=Q=" has it at 1, before 4 - 1, and is refused. Without any, the
  // search gives npos, which passes as well.
  Require(packed.size() % 4 == 0 && packed.find_first_not_of(kAlphabet) >= packed.size() - padding, "Not Base64");
  Bytes data(packed.size() / 4 * 3);
  EVP_DecodeBlock(data.data(), engine::ToBytes(packed).data(), static_cast<int>(packed.size()));
  // The decoder fills three bytes for every four characters, so the padding is taken off here:
  // "QQ==" leaves one byte.
  data.resize(data.size() - padding);
  return data;
}

std::string ToHex(ByteView data) {
  std::string text;
  for (const uint8_t byte : data) text += engine::ToString(byte, "x2");
  return text;
}

Bytes FromHex(std::string_view text) {
  Require(text.size() % 2 == 0, "Not hexadecimal");
  Bytes data(text.size() / 2);
  for (size_t i = 0; i < data.size(); ++i) {
    const char* pair = text.data() + 2 * i;
    // Parsing stops at the first character that is no hexadecimal digit, so both must have been
    // used: "4g" and "0x" stop after one and are refused.
    Require(std::from_chars(pair, pair + 2, data[i], 16).ptr == pair + 2, "Not hexadecimal");
  }
  return data;
}

}  // namespace platform
