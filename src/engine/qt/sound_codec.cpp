/*
 * Decodes a sound file held in memory into interleaved 16-bit stereo at 44100 Hz with FFmpeg's
 * libraries. DecodeSound makes one SoundDecoder per file: it opens the container through the Read
 * and Seek callbacks, opens an audio track, and passes that track's packets to Feed, whose frames
 * Append converts and collects. When the packets end, the decoder is drained first and the
 * resampler after it, as each can still hold sound. A file that can't be opened or yields no
 * samples ends as nullopt.
 */
#include <algorithm>
#include <cstring>

#include "engine/base/owned.h"
#include "engine/scene/codecs.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
// A small file can unpack into hours of sound; what comes after this is dropped.
constexpr size_t kMostValues = size_t{15} * 60 * kRate * kChannels;
// No play lists: those would have the library open other files and addresses.
constexpr const char* kFormats = "wav,mp3,aac,mov,ogg,flac,matroska,aiff";

// FFmpeg may have put another buffer in place of the one it was given, so the context's present
// one is freed, and before the context, which does not free it.
void FreeStream(AVIOContext** stream) {
  av_freep(&(*stream)->buffer);
  avio_context_free(stream);
}

// Turns the first sound track of a file in memory into stereo samples.
class SoundDecoder {
 public:
  explicit SoundDecoder(ByteView file) : _file(file) {}

  std::vector<int16_t> Decode() {
    if (!OpenFile() || !OpenTrack()) return {};
    const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
    // The cap is 79,380,000 values, about 159 MB. It is checked between packets, so the result can
    // run a little past it.
    while (_values.size() < kMostValues && av_read_frame(_format.get(), packet.get()) >= 0) {
      if (packet->stream_index == _track) Feed(packet.get());
      av_packet_unref(packet.get());
    }
    Feed(nullptr);
    // The resampler is set up by the first frame converted; without one there is nothing to drain.
    if (swr_is_initialized(_resampler.get())) Append(nullptr);
    return std::move(_values);
  }

 private:
  static int Read(void* opaque, uint8_t* buffer, int size) {
    auto& self = *static_cast<SoundDecoder*>(opaque);
    const size_t count = std::min<size_t>(size, self._file.size() - self._offset);
    // FFmpeg expects the end of the data as this code, not as a count of 0.
    if (count == 0) return AVERROR_EOF;
    std::memcpy(buffer, self._file.data() + self._offset, count);
    self._offset += count;
    return static_cast<int>(count);
  }

  static int64_t Seek(void* opaque, int64_t offset, int whence) {
    auto& self = *static_cast<SoundDecoder*>(opaque);
    // A question for the length, which must not move the position.
    if (whence == AVSEEK_SIZE) return std::ssize(self._file);
    if (whence != SEEK_SET || offset < 0 || offset > std::ssize(self._file)) return -1;
    self._offset = offset;
    return offset;
  }

  bool OpenFile() {
    constexpr int kBuffer = 16384;
    av_log_set_level(AV_LOG_QUIET);
    // The callbacks get `this` back, so the decoder must not move while the stream lives.
    _stream.reset(avio_alloc_context(static_cast<uint8_t*>(av_malloc(kBuffer)), kBuffer, 0, this, Read, nullptr, Seek));
    AVFormatContext* format = avformat_alloc_context();
    format->pb = _stream.get();
    format->format_whitelist = av_strdup(kFormats);
    if (avformat_open_input(&format, nullptr, nullptr, nullptr) < 0) return false;  // which frees it
    _format.reset(format);
    return avformat_find_stream_info(format, nullptr) >= 0;
  }

  bool OpenTrack() {
    const AVCodec* codec = nullptr;
    // FFmpeg picks the track it rates best, which need not be the first in the file.
    _track = av_find_best_stream(_format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (_track < 0) return false;
    _codec.reset(avcodec_alloc_context3(codec));
    return avcodec_parameters_to_context(_codec.get(), _format->streams[_track]->codecpar) >= 0 &&
           avcodec_open2(_codec.get(), codec, nullptr) >= 0;
  }

  // Null drains the decoder. A damaged packet is skipped.
  void Feed(const AVPacket* packet) {
    if (avcodec_send_packet(_codec.get(), packet) < 0) return;
    while (avcodec_receive_frame(_codec.get(), _frame.get()) >= 0) {
      AVChannelLayout& layout = _frame->ch_layout;
      // Some files give only a number of channels; the resampler needs to know which they are, so
      // two become left and right.
      if (layout.order == AV_CHANNEL_ORDER_UNSPEC) av_channel_layout_default(&layout, layout.nb_channels);
      Append(_frame.get());
    }
  }

  // Null drains the resampler.
  void Append(const AVFrame* frame) {
    const Owned<AVFrame, av_frame_free> out(av_frame_alloc());
    out->format = AV_SAMPLE_FMT_S16;
    out->sample_rate = kRate;
    av_channel_layout_default(&out->ch_layout, kChannels);
    // The first call sets the resampler up from the two frames. If the input's format changes
    // midway the call fails; closing the resampler loses this frame but lets the next one set it
    // up anew.
    if (swr_convert_frame(_resampler.get(), out.get(), frame) < 0) return swr_close(_resampler.get());
    const auto* values = reinterpret_cast<const int16_t*>(out->data[0]);
    // The format is packed, so both channels alternate in the first plane: 1024 samples are 2048
    // values.
    _values.insert(_values.end(), values, values + out->nb_samples * kChannels);
  }

  ByteView _file;
  size_t _offset = 0;
  // Members go in reverse order, so the format context is closed while the stream it reads from
  // still exists.
  Owned<AVIOContext, FreeStream> _stream;
  Owned<AVFormatContext, avformat_close_input> _format;
  Owned<AVCodecContext, avcodec_free_context> _codec;
  Owned<AVFrame, av_frame_free> _frame{av_frame_alloc()};
  Owned<SwrContext, swr_free> _resampler{swr_alloc()};
  int _track = -1;
  std::vector<int16_t> _values;
};

}  // namespace

std::optional<AudioClip::Samples> Codecs::DecodeSound(ByteView file) {
  std::vector<int16_t> values = SoundDecoder(file).Decode();
  if (values.empty()) return std::nullopt;
  return AudioClip::Samples{std::move(values), kChannels, kRate};
}

}  // namespace engine
