#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/texture.h"
#include "platform/prelude.h"

namespace Trovi {

// A payment barcode as the server sends it, enciphered, read into its number and its picture: CODE_128, 256 × 256,
// with a margin of 1.
struct PaymentBarcode {
  static constexpr int kSize = 256;
  static constexpr double MAX_BARCODE_ACTIVE_TIME = 180.0;
  static constexpr char LIMIT_TIME_TEXT[] = "유효시간 : ";
  static constexpr char EXPIRED_MESSAGE[] = "만료됨";
  static constexpr char DAMAGED_MESSAGE[] = "바코드를 읽지 못했습니다.\n잠시 후 다시 시도해 주세요.";

  // Nothing, with a log line, when the text does not decipher or cannot be drawn.
  static std::optional<PaymentBarcode> Read(std::string_view sealed);
  // The picture of a plain number in the same form; null, with a log line, for one that cannot be drawn.
  static TexturePtr Draw(const std::string& number);
  // "유효시간 : 02 : 59" for the seconds left.
  static std::string TimeLeftText(double secondsLeft);

  std::string number;
  TexturePtr picture;
};

// The validity of the barcode shown, counted in real time, so that a paused game clock does not stop it.
class BarcodeCountdown {
 public:
  // Runs on from the time left.
  void Resume() { _visibleBarcode = true; }
  // Stops, and sets the full time again.
  void Stop();
  bool IsRunning() const { return _visibleBarcode; }
  double SecondsLeft() const { return _barcodeLimitTime; }
  // Counts one frame down; true when the time has just run out, which stops it and sets the full time again.
  bool Tick(double realDelta);

 private:
  double _barcodeLimitTime = PaymentBarcode::MAX_BARCODE_ACTIVE_TIME;
  bool _visibleBarcode = false;
};

}  // namespace Trovi
