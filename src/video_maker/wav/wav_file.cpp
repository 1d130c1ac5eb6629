/*
 * Turns float clips into 16-bit PCM WAV bytes and writes them to disk. Save builds the header from
 * the sample count, appends the converted samples and writes the whole file at once. The helpers
 * are stateless, so a caller that gathers samples piece by piece can use Header and AppendSamples
 * on its own.
 */
#include "video_maker/wav/wav_file.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/files.h"

namespace Trovi {
namespace WavFormat {
namespace {

// The array of five holds four letters and the terminating zero, which is left out.
void PutText(Bytes& out, const char (&text)[5]) { out.insert(out.end(), text, text + 4); }

void PutLittle(Bytes& out, uint32_t value, int bytes) {
  // Lowest byte first, as WAV requires: 44100 is 0xAC44 and goes out as 44 AC 00 00.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

bool IsQuiet(const WavClip& clip, size_t frame, float threshold) {
  const auto first = clip.samples.begin() + static_cast<ptrdiff_t>(frame * clip.channels);
  return std::all_of(first, first + clip.channels, [threshold](float v) { return std::abs(v) <= threshold; });
}

}  // namespace

Bytes Header(int channels, int rate, uint32_t dataBytes) {
  Bytes header;
  header.reserve(HEADER_SIZE);
  PutText(header, "RIFF");
  // The RIFF size leaves out its own tag and size field, 8 bytes: 44 + dataBytes - 8.
  PutLittle(header, 36 + dataBytes, 4);
  PutText(header, "WAVE");
  PutText(header, "fmt ");
  PutLittle(header, 16, 4);
  // Format 1 is plain PCM; the 16 before it is the length of this chunk's body.
  PutLittle(header, 1, 2);
  PutLittle(header, static_cast<uint32_t>(channels), 2);
  PutLittle(header, static_cast<uint32_t>(rate), 4);
  // Bytes per second, then bytes per frame: 48,000 Hz stereo gives 192,000 and 4.
  PutLittle(header, static_cast<uint32_t>(rate * channels * 2), 4);
  PutLittle(header, static_cast<uint32_t>(channels * 2), 2);
  PutLittle(header, 16, 2);
  PutText(header, "data");
  PutLittle(header, dataBytes, 4);
  return header;
}

int16_t ToPcm(float value) { return static_cast<int16_t>(std::clamp(value, -1.f, 1.f) * 32767.f); }

void AppendSamples(Bytes& out, std::span<const float> samples) {
  out.reserve(out.size() + samples.size() * 2);
  for (const float v : samples) PutLittle(out, static_cast<uint16_t>(ToPcm(v)), 2);
}

// Whole frames go, not single samples: cutting one sample of an interleaved clip would swap its channels.
WavClip TrimSilence(const WavClip& clip, float threshold) {
  WavClip trimmed{.name = "TempClip", .channels = clip.channels, .rate = clip.rate};
  const size_t frames = clip.FrameCount();
  size_t begin = 0;
  while (begin < frames && IsQuiet(clip, begin, threshold)) ++begin;
  // The end never passes begin, so an all-quiet clip comes out empty. Of the mono frames 0, 0,
  // 0.5, 0 only frame 2 stays.
  size_t end = frames;
  while (end > begin && IsQuiet(clip, end - 1, threshold)) --end;
  const auto at = [&](size_t frame) { return clip.samples.begin() + static_cast<ptrdiff_t>(frame * clip.channels); };
  trimmed.samples.assign(at(begin), at(end));
  return trimmed;
}

}  // namespace WavFormat

void SavWav::Save(const std::string& path, const WavClip& clip) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  // A bare file name has no parent folder, so there is none to make.
  if (!folder.empty()) Files::CreateFolder(folder);
  const auto dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
  Bytes file = WavFormat::Header(clip.channels, clip.rate, dataBytes);
  WavFormat::AppendSamples(file, clip.samples);
  Files::Write(path, file);
}

}  // namespace Trovi
