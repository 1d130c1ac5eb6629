#pragma once

#include <string>
#include <string_view>

#include "engine/base/bytes.h"
#include "platform/prelude.h"

namespace Trovi {

// The cipher that the app shares with the server: AES-256-CBC, Base64 on the wire. As the server expects, the vector
// is fixed, there is no authentication tag, and every character beyond ASCII turns into "?".
class RequestCipher {
 public:
  static std::string EncryptString(std::string_view plainText, ByteView key, ByteView iv);
  // Throws CipherError for a damaged or foreign text.
  static std::string DecryptString(std::string_view cipherText, ByteView key, ByteView iv);

  // The same with the configured pass phrase and vector. The result is not percent-escaped. These two read a per-run
  // key, which DataModule makes as it is created: from then on any thread may call them, before it only the main one.
  static std::string EncryptedString(std::string_view plainText);
  // Serves every enciphered value of a reply, not only video addresses.
  static std::string DecryptVideoURL(std::string_view cipherText);
  // The same for a value that the server also percent-escaped; a "+" of its Base64 is not one of the escapes.
  static std::string DecryptEscaped(std::string_view escapedText);

 protected:
  RequestCipher();
};

}  // namespace Trovi
