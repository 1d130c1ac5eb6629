/*
 * Finds, reads and decodes sounds, and lets the holders of one path share one clip. Load does all
 * of it before returning, while LoadInBackground looks for a held clip and the file first, reads
 * and decodes on another thread, and stores the result when the pending work finishes. Decode
 * touches no shared state, which is what lets it run there.
 */
#include <algorithm>
#include <map>

#include "engine/base/per_run.h"
#include "engine/scene/audio.h"
#include "engine/scene/background.h"
#include "engine/scene/codecs.h"
#include "engine/scene/resources.h"

namespace engine {
namespace {

struct LoadedClips {
  // Weak, so a clip goes with its last holder; the path's entry stays behind and is filled again
  // at the next load.
  std::map<std::string, std::weak_ptr<const AudioClip>> byPath;
};

uint32_t LittleEndian(ByteView bytes, size_t offset, size_t width) {
  uint32_t value = 0;
  // From the last byte down: the hex bytes 44 AC 00 00 become AC44, a rate of 44100.
  for (size_t i = width; i-- > 0;) value = value << 8 | bytes[offset + i];
  return value;
}

// Empty when there is none. A chunk that claims more than the file holds is cut short.
ByteView WavChunk(ByteView file, std::string_view name) {
  constexpr size_t kFileHeader = 12, kChunkHeader = 8;
  for (size_t at = kFileHeader; at + kChunkHeader <= file.size();) {
    // The loop's condition keeps this subtraction from wrapping below zero.
    const size_t size = std::min<size_t>(LittleEndian(file, at + 4, 4), file.size() - at - kChunkHeader);
    if (ToText(file.subspan(at, 4)) == name) return file.subspan(at + kChunkHeader, size);
    // Chunks are padded to an even size: one of 5 bytes takes 8 + 5 + 1 = 14.
    at += kChunkHeader + size + size % 2;
  }
  return {};
}

// Only 16-bit PCM, which is what the app ships.
std::optional<AudioClip::Samples> ReadWav(ByteView file) {
  constexpr uint32_t kPcm = 1, kHighestRate = 384'000;
  if (file.size() < 12 || ToText(file.first(4)) != "RIFF" || ToText(file.subspan(8, 4)) != "WAVE") return std::nullopt;
  const ByteView format = WavChunk(file, "fmt "), data = WavChunk(file, "data");
  if (format.size() < 16 || LittleEndian(format, 0, 2) != kPcm || LittleEndian(format, 14, 2) != 16)
    return std::nullopt;
  const uint32_t channels = LittleEndian(format, 2, 2), rate = LittleEndian(format, 4, 4);
  if (channels < 1 || channels > 2 || rate < 1 || rate > kHighestRate || data.size() < 2 * channels)
    return std::nullopt;

  // Whole frames only: 10 bytes of stereo give 10 / 4 * 2 = 4 values, and the last 2 bytes are
  // dropped.
  std::vector<int16_t> values(data.size() / (2 * channels) * channels);
  for (size_t i = 0; i < values.size(); ++i) values[i] = static_cast<int16_t>(data[2 * i] | data[2 * i + 1] << 8);
  return AudioClip::Samples{std::move(values), static_cast<int>(channels), static_cast<int>(rate)};
}

// Without a slash, npos + 1 wraps to 0 and the whole path is the name.
std::string ClipName(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

}  // namespace

AudioClipPtr AudioClip::Load(std::string_view path) {
  std::weak_ptr<const AudioClip>& loaded = PerRun<LoadedClips>().byPath[std::string(path)];
  if (AudioClipPtr clip = loaded.lock()) return clip;
  const auto file = Resources::LoadBytes(std::string(path) + ".wav");
  const AudioClipPtr clip = file ? Decode(*file, ClipName(path)) : nullptr;
  // A failure stores an empty pointer, so the next call tries the file again.
  loaded = clip;
  return clip;
}

void AudioClip::LoadInBackground(std::string_view path, Callback<void(AudioClipPtr)> done) {
  const std::string key(path);
  if (AudioClipPtr clip = PerRun<LoadedClips>().byPath[key].lock()) {
    // Even a clip at hand waits for the next frame, so `done` never runs inside this call.
    return CallNextFrame(Action::Unowned([clip, done] { done(clip); }));
  }
  // Found here, as only the main thread may ask the engine where its assets lie.
  const auto file = Resources::Locate(key + ".wav");
  RunInBackground([file, key, done = std::move(done), pending = PendingWork()]() mutable {
    const auto bytes = file ? Resources::ReadFile(*file) : std::nullopt;
    AudioClipPtr clip = bytes ? Decode(*bytes, ClipName(key)) : nullptr;
    pending.Finish([key, clip = std::move(clip), done = std::move(done)] {
      // One loaded meanwhile on the main thread stays the one that its holders share.
      std::weak_ptr<const AudioClip>& loaded = PerRun<LoadedClips>().byPath[key];
      const AudioClipPtr earlier = loaded.lock();
      if (!earlier) loaded = clip;
      done(earlier ? earlier : clip);
    });
  });
}

AudioClipPtr AudioClip::Decode(ByteView file, std::string name) {
  std::optional<Samples> samples = ReadWav(file);
  if (!samples) samples = Codecs::DecodeSound(file);
  return samples ? std::make_shared<AudioClip>(std::move(*samples), std::move(name)) : nullptr;
}

}  // namespace engine
