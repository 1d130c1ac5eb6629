#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/base/bytes.h"
#include "platform/prelude.h"

namespace Trovi {

// A sound held as the capture gives it: interleaved floats, -1 to 1, at its own rate.
struct WavClip {
  std::string name;
  std::vector<float> samples;
  int channels = 1;
  int rate = 44100;

  size_t FrameCount() const { return channels > 0 ? samples.size() / channels : 0; }
};

// The 16-bit PCM WAV file that every capture of the maker writes: a 44-byte header, then the samples.
namespace WavFormat {

inline constexpr int HEADER_SIZE = 44;

// The header for that many bytes of samples.
engine::Bytes Header(int channels, int rate, uint32_t dataBytes);
// Each sample times 32767, truncated toward zero; samples beyond -1 and 1 are clamped.
void AppendSamples(engine::Bytes& out, std::span<const float> samples);
int16_t ToPcm(float value);
// Leading and trailing sample frames whose every channel is within the threshold are cut; a frame is never split, so
// the channels keep their places.
WavClip TrimSilence(const WavClip& clip, float threshold);

}  // namespace WavFormat

// Writes a clip as a WAV file.
class SavWav {
 public:
  // Makes the path's folder when missing. A failure to write throws, naming the path.
  static void Save(const std::string& path, const WavClip& clip);
};

}  // namespace Trovi
