// The pay page's barcode as the server sends it, sealed. One that reads carries the number that was sealed and a
// picture at least the size the page asks for.

#include "wallet/page/payment_barcode.h"

#include <cstdlib>

#include "sealed_input.h"

using namespace Trovi;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const SealedInput input = SplitSealedInput(data, size);
  const std::optional<PaymentBarcode> barcode = PaymentBarcode::Read(input.sealed);
  if (!barcode) return 0;
  if (!barcode->picture || barcode->picture->Width() < PaymentBarcode::kSize ||
      barcode->picture->Height() != PaymentBarcode::kSize) {
    std::abort();
  }
  if (input.sealedHere && IsAscii(input.plain) && barcode->number != input.plain) std::abort();
  return 0;
}
