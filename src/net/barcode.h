#pragma once

#include <string_view>

#include "core/util/barcode.h"
#include "net/request_cipher.h"

namespace Trovi::Util {

// The barcode of a value that the server sent enciphered. Throws CipherError when it does not decipher.
inline TexturePtr BarcodeEncode(std::string_view textForEncoding, int width, int height, BarcodeFormat format) {
  return DrawBarcode(RequestCipher::DecryptVideoURL(textForEncoding), width, height, format);
}

}  // namespace Trovi::Util
