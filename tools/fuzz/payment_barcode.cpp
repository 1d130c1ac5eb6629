// The pay page's barcode as the server sends it, sealed. One that reads carries the number that was sealed and a
// picture at least the size the page asks for, in which a till's reader finds that number again.

#include <cstdlib>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include "sealed_input.h"
#include "wallet/page/payment_barcode.h"

using namespace Trovi;

namespace {

std::string ReadBack(const Texture& picture) {
  const ZXing::ImageView view(picture.Pixels().data(), picture.Width(), picture.Height(), ZXing::ImageFormat::RGBX);
  return ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::Code128)).text();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const SealedInput input = SplitSealedInput(data, size);
  const std::optional<PaymentBarcode> barcode = PaymentBarcode::Read(input.sealed);
  if (!barcode) return 0;
  if (!barcode->picture || barcode->picture->Width() < PaymentBarcode::kSize ||
      barcode->picture->Height() != PaymentBarcode::kSize) {
    std::abort();
  }
  if (input.sealedHere && IsAscii(input.plain) && barcode->number != input.plain) std::abort();
  if (ReadBack(*barcode->picture) != barcode->number) std::abort();
  return 0;
}
