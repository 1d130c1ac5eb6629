/*
 * Reads and draws payment barcodes, words the time left and counts it down. Exceptions from
 * deciphering and drawing are logged and become empty results, so callers test the result instead
 * of catching.
 */
#include "wallet/page/payment_barcode.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "net/barcode.h"

namespace Trovi {

std::optional<PaymentBarcode> PaymentBarcode::Read(std::string_view sealed) {
  std::string number;
  try {
    number = RequestCipher::DecryptVideoURL(sealed);
  } catch (const std::exception& error) {
    Log::Warning(std::string("A payment barcode that cannot be read: ") + error.what());
    return std::nullopt;
  }
  TexturePtr picture = Draw(number);
  if (!picture) return std::nullopt;
  return PaymentBarcode{.number = std::move(number), .picture = std::move(picture)};
}

TexturePtr PaymentBarcode::Draw(const std::string& number) {
  try {
    return Util::DrawBarcode(number, kSize, kSize, BarcodeFormat::CODE_128);
  } catch (const std::exception& error) {
    Log::Warning(std::string("A barcode that cannot be drawn: ") + error.what());
    return nullptr;
  }
}

std::string PaymentBarcode::TimeLeftText(double secondsLeft) {
  const int minutes = static_cast<int>(std::floor(secondsLeft / 60));
  // Half a second comes off before rounding, so 59.9 rounds to 59 and not to 60: 179.9 seconds
  // give "02 : 59", and 180 give "03 : 00".
  const double seconds = std::clamp(std::fmod(secondsLeft, 60.0) - 0.5, 0.0, 59.0);
  return Format("{0}{1:00} : {2:00}", LIMIT_TIME_TEXT, std::max(minutes, 0), static_cast<int>(std::lround(seconds)));
}

void BarcodeCountdown::Stop() {
  _barcodeLimitTime = PaymentBarcode::MAX_BARCODE_ACTIVE_TIME;
  _visibleBarcode = false;
}

bool BarcodeCountdown::Tick(double realDelta) {
  if (!_visibleBarcode) return false;
  _barcodeLimitTime -= realDelta;
  if (_barcodeLimitTime > 0) return false;
  // Stop puts the time back to 180, so after expiry SecondsLeft reads full again and only the true
  // result tells the caller.
  Stop();
  return true;
}

}  // namespace Trovi
