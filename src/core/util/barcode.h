#pragma once

#include <string>

#include "engine/scene/texture.h"
#include "platform/prelude.h"

namespace Trovi {

enum class BarcodeFormat { CODE_128, CODE_39, EAN_13, QR_CODE };

namespace Util {

// Black on white, with a margin of 1; wider than asked when the bars would not fit. Throws for a text that the format
// cannot carry. For a value as the server sends it, see BarcodeEncode in net/barcode.h.
TexturePtr DrawBarcode(const std::string& plainText, int width, int height, BarcodeFormat format);

}  // namespace Util
}  // namespace Trovi
