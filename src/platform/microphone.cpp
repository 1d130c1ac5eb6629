/*
 * Provides a microphone that computes a voice-like tune instead of recording one. Nothing is
 * buffered: the clock since Start says how many frames exist, and Read works out each sample from
 * its frame number, so reading the same frames twice gives the same sound.
 */
#include "platform/microphone.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/scene/time.h"

namespace platform {
namespace {

// How long a read can look back.
constexpr double kKeptSeconds = 2;

// A syllable a quarter of a second long, on a pitch that walks a pentatonic tune, with a voice's few harmonics.
float VoiceAt(double seconds) {
  constexpr double kSyllable = 0.25;
  constexpr std::array kSteps = {0, 2, 4, 7, 9, 7, 4, 2};
  const auto syllable = static_cast<int64_t>(seconds / kSyllable);
  const double within = seconds / kSyllable - static_cast<double>(syllable);
  // The steps are semitones above 196 Hz: syllable 3 has step 7, about 294 Hz.
  const double pitch = 196.0 * std::pow(2.0, kSteps[syllable % kSteps.size()] / 12.0);
  // The envelope is zero at both ends of a syllable, which hides the jump in pitch between two.
  // Every fifth syllable is silent, as a pause.
  const double envelope = std::sin(std::numbers::pi * within) * (syllable % 5 == 4 ? 0.0 : 1.0);
  const double phase = 2 * std::numbers::pi * pitch * seconds;
  const double voice = std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.25 * std::sin(3 * phase);
  return static_cast<float>(0.2 * envelope * voice);
}

class SynthesisedMicrophone final : public Microphone {
 public:
  std::vector<std::string> Devices() const override { return {"Desktop voice"}; }
  bool Start(int rate) override {
    _rate = rate;
    _start = engine::Time::UnscaledNow();
    _recording = true;
    return true;
  }
  void End() override { _recording = false; }
  bool IsRecording() const override { return _recording; }

  int Rate() const override { return _rate; }
  int Channels() const override { return 1; }
  int64_t WrittenFrames() const override {
    // Frames count from the latest Start, so a restart begins again at 0.
    return _recording ? static_cast<int64_t>((engine::Time::UnscaledNow() - _start) * _rate) : 0;
  }
  bool Read(int64_t first, std::span<float> out) const override {
    const int64_t written = WrittenFrames();
    // Three seconds in at 44100 there are 132300 frames, and a read may start no earlier than
    // frame 44100 and must end by 132300. A refused read leaves `out` untouched.
    if (first < written - static_cast<int64_t>(kKeptSeconds * _rate) || first + std::ssize(out) > written) return false;
    for (size_t i = 0; i < out.size(); ++i)
      out[i] = VoiceAt(static_cast<double>(first + static_cast<int64_t>(i)) / _rate);
    return true;
  }

 private:
  int _rate = 44100;
  double _start = 0;
  bool _recording = false;
};

}  // namespace

std::shared_ptr<Microphone> MakeSynthesisedMicrophone() { return std::make_shared<SynthesisedMicrophone>(); }

}  // namespace platform
