/*
 * Has ZXing encode the text as a matrix of bars, then paints that matrix pixel by pixel into a new
 * texture.
 */
#include "core/util/barcode.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

namespace Trovi {
namespace {

ZXing::BarcodeFormat ToZXing(BarcodeFormat format) {
  using enum ZXing::BarcodeFormat;
  // Indexed by the enum's value, so the order must match BarcodeFormat's.
  static constexpr ZXing::BarcodeFormat kFormats[] = {Code128, Code39, EAN13, QRCode};
  return kFormats[static_cast<int>(format)];
}

}  // namespace

TexturePtr Util::DrawBarcode(const std::string& plainText, int width, int height, BarcodeFormat format) {
  const ZXing::BitMatrix bars = ZXing::MultiFormatWriter(ToZXing(format)).setMargin(1).encode(plainText, width, height);
  TexturePtr picture = Texture::Create(bars.width(), bars.height());
  for (int row = 0; row < bars.height(); ++row) {
    for (int x = 0; x < bars.width(); ++x) {
      // Rows are flipped: in a picture 100 high, matrix row 0 lands at y 99.
      picture->SetPixel(x, bars.height() - 1 - row, bars.get(x, row) ? Color::Black() : Color::White());
    }
  }
  return picture;
}

}  // namespace Trovi
