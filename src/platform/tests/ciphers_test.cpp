/*
 * Checks ciphers, hashes and the Base64 reader against fixed answers, so that encryption and
 * decryption must agree with another program and not just with each other. One table of keys
 * drives both directions and their failures; a second test feeds in malformed Base64.
 */
#include "platform/ciphers.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using engine::Bytes;
using engine::ToBytes;

// The expected values are the output of: printf '트로비 coupon 12345' | openssl enc -<cipher> -K <key> -iv <iv> -a
TEST(Ciphers, AgreeWithTheOpensslCommand) {
  const Bytes plain = ToBytes("트로비 coupon 12345");
  const struct {
    Cipher cipher;
    std::string key, iv, expected;
  } cases[] = {
      {Cipher::Aes256Cbc, std::string(63, '0') + "1", std::string(32, 'a'),
       "IqHH/qR+vHeRnC28ivYOf77gMO7fYvzwiXevzlAoh9I="},
      {Cipher::TripleDesEcb, "0123456789abcdeffedcba9876543210", "", "e06heF/NONTu6W8TH4gr+BDAMLtY0S77"},
      {Cipher::DesCbc, "0123456789abcdef", "1122334455667788", "gZXqssfm0AUy0+QC6xcwFofsziKH9kqh"},
  };
  for (const auto& [cipher, key, iv, expected] : cases) {
    EXPECT_EQ(ToBase64(Encrypt(cipher, plain, FromHex(key), FromHex(iv))), expected);
    Bytes enciphered = FromBase64(expected);
    EXPECT_EQ(Decrypt(cipher, enciphered, FromHex(key), FromHex(iv)), plain);
    // The 22 bytes of text pad to 32 for AES and to 24 for the DES kinds. One byte less is no
    // whole number of blocks, so decryption must throw.
    enciphered.pop_back();
    EXPECT_THROW(Decrypt(cipher, enciphered, FromHex(key), FromHex(iv)), CipherError);
    EXPECT_THROW(Encrypt(cipher, plain, FromHex("00"), FromHex(iv)), CipherError);
  }
  EXPECT_EQ(ToHex(Md5(plain)), "0e7ffe33542b29e9f6edc6e94c0d6c17");
  EXPECT_EQ(ToHex(Sha256(plain)), "be4e1e69eb2a677227137de97f700ddecf2fd5bc2ada0365bd0bf488d820ef17");
}

TEST(Ciphers, Base64IsStrict) {
  EXPECT_EQ(FromBase64("Zm9v\nYg=="), ToBytes("foob"));
  EXPECT_EQ(FromBase64(""), Bytes());
  // In turn: missing padding, a lone digit whose 6 bits fill no byte, data after padding, a
  // character outside the alphabet, and padding alone.
  for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9*", "===="})
    EXPECT_THROW(FromBase64(text), CipherError) << text;
}

}  // namespace
}  // namespace platform
