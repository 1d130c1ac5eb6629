/*
 * Decodes a video's pictures through FFmpeg, one for each call of Next. The constructor hands over
 * the stop token, opens the container and then its picture track, and throws if either step fails.
 * Next takes frames from the decoder and feeds it packets whenever it asks for more; each frame is
 * scaled to fit, copied into a texture and given its time. All state lives in the Decoder, which
 * the container points back into for its stop check.
 */
#include "platform/desktop/video_file.h"

#include <algorithm>
#include <cmath>

#include "engine/base/owned.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace platform {
namespace {

// Containers of moving pictures. Play lists and concatenations are left out, as they would open other files.
// A stream of JPEG pictures is probed as a pipe of pictures, which reads only the one file.
constexpr const char* kFormats = "mov,matroska,avi,mpeg,mpegts,mjpeg,jpeg_pipe,flv,ogg,asf,m4v,h264,hevc,ivf";
constexpr double kFallbackFrameRate = 25;

using engine::Owned;

// sws_freeContext takes the pointer itself, where the other freeing calls used here take its
// address.
struct ScalerFreeing {
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

std::string Describe(int error) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(error, text, sizeof text);
  return text;
}

// FFmpeg asks this during blocking reads; 1 makes the read give up with an error.
int Interrupted(void* opaque) { return static_cast<const std::stop_token*>(opaque)->stop_requested() ? 1 : 0; }

// The size that fits within kLongestSide, keeping the shape.
std::pair<int, int> FittedSize(int width, int height) {
  // The 1.0 keeps small pictures from being enlarged. 1920x1080 becomes 1280x720, and 4000x1
  // becomes 1280x1, as a side that rounds to 0 is raised to 1.
  const double scale = std::min(1.0, static_cast<double>(VideoFile::kLongestSide) / std::max(width, height));
  return {std::max(1, static_cast<int>(std::lround(width * scale))),
          std::max(1, static_cast<int>(std::lround(height * scale)))};
}

}  // namespace

// Members are destroyed from the last to the first, so the codec goes before the container, and
// the container before the stop token that its interrupt callback reads.
struct VideoFile::Decoder {
  std::stop_token stop;
  Owned<AVFormatContext, avformat_close_input> format;
  Owned<AVCodecContext, avcodec_free_context> codec;
  Owned<AVPacket, av_packet_free> packet{av_packet_alloc()};
  Owned<AVFrame, av_frame_free> frame{av_frame_alloc()};
  Owned<AVFrame, av_frame_free> rgba{av_frame_alloc()};
  std::unique_ptr<SwsContext, ScalerFreeing> scaler;
  // Belongs to the container in `format` and lives as long as it does.
  const AVStream* track = nullptr;
  // Set once the decoder has been told that no more packets come; from then on its wish for more
  // input means the end.
  bool drained = false;
  // Time of the last picture handed out; negative until there is one.
  double lastSeconds = -1;

  void Open(const std::string& path) {
    av_log_set_level(AV_LOG_QUIET);
    AVFormatContext* opened = avformat_alloc_context();
    // Keeps the address of `stop`, so the Decoder must stay where it is in memory while the
    // container is open.
    opened->interrupt_callback = {&Interrupted, &stop};
    opened->format_whitelist = av_strdup(kFormats);
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    // Spelt as a file, so that a name with a colon is not taken for an address.
    const int error = avformat_open_input(&opened, ("file:" + path).c_str(), nullptr, &options);
    // Opening takes out the options it knows and leaves the rest in the dictionary, which is freed
    // on success and failure alike.
    av_dict_free(&options);
    if (error < 0) throw VideoFileError("it is not a video that can be read (" + Describe(error) + ")");
    // Owned only from here, since a failed avformat_open_input has already freed the context.
    format.reset(opened);
    if (avformat_find_stream_info(opened, nullptr) < 0) throw VideoFileError("its tracks cannot be read");
  }

  void OpenTrack() {
    const int found = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (found < 0) throw VideoFileError("it has no pictures");
    track = format->streams[found];
    // A song's cover is a picture track of one picture.
    if (track->disposition & AV_DISPOSITION_ATTACHED_PIC) throw VideoFileError("it has no moving pictures");
    if (track->codecpar->codec_id == AV_CODEC_ID_NONE) throw VideoFileError("it is damaged or cut short");
    const AVCodec* decoder = avcodec_find_decoder(track->codecpar->codec_id);
    if (!decoder) throw VideoFileError("its pictures are in a format this app cannot read");
    codec.reset(avcodec_alloc_context3(decoder));
    if (avcodec_parameters_to_context(codec.get(), track->codecpar) < 0 ||
        avcodec_open2(codec.get(), decoder, nullptr) < 0) {
      throw VideoFileError("its pictures cannot be decoded");
    }
  }

  // One packet into the decoder, which a damaged one does not stop; at the end of the file, the call to drain it.
  void Feed() {
    // Any read error counts as the end of the file, one caused by a stop request too. The null
    // packet then makes the decoder give out the frames it still holds.
    if (av_read_frame(format.get(), packet.get()) < 0) {
      drained = true;
      avcodec_send_packet(codec.get(), nullptr);
      return;
    }
    // Packets of sound and other tracks are dropped.
    if (packet->stream_index == track->index) avcodec_send_packet(codec.get(), packet.get());
    av_packet_unref(packet.get());
  }

  double SecondsOf(const AVFrame& decoded) {
    if (decoded.best_effort_timestamp != AV_NOPTS_VALUE)
      return static_cast<double>(decoded.best_effort_timestamp) * av_q2d(track->time_base);
    // Without a timestamp the picture follows the last one by one frame: at the fallback rate of
    // 25, a picture after 2.00 gets 2.04. The first gets 0.
    const double rate = track->avg_frame_rate.num > 0 ? av_q2d(track->avg_frame_rate) : kFallbackFrameRate;
    return lastSeconds < 0 ? 0 : lastSeconds + 1 / rate;
  }

  engine::TexturePtr Convert(const AVFrame& decoded) {
    if (decoded.width < 1 || decoded.height < 1 || decoded.format < 0) return nullptr;
    const auto [width, height] = FittedSize(decoded.width, decoded.height);
    // The call reuses the old scaler if sizes and format are unchanged, else frees it and makes
    // another. Hence release(), as reset() alone would free it a second time.
    scaler.reset(sws_getCachedContext(scaler.release(), decoded.width, decoded.height,
                                      static_cast<AVPixelFormat>(decoded.format), width, height, AV_PIX_FMT_RGBA,
                                      SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler || !Rgba(width, height)) return nullptr;
    if (sws_scale(scaler.get(), decoded.data, decoded.linesize, 0, decoded.height, rgba->data, rgba->linesize) !=
        height)
      return nullptr;
    engine::TexturePtr texture = engine::Texture::Create(width, height);
    const size_t row = size_t{4} * width;
    for (int y = 0; y < height; ++y) {
      // Copied row by row, because linesize may exceed the 4 * width bytes of the texture's rows.
      std::copy_n(rgba->data[0] + static_cast<ptrdiff_t>(y) * rgba->linesize[0], row,
                  texture->Pixels().data() + y * row);
    }
    return texture;
  }

  // The scaler writes whole blocks of pixels, so it is given rows padded as the library likes them, not the texture's.
  bool Rgba(int width, int height) {
    // The buffer is kept from picture to picture until the fitted size changes.
    if (rgba->width == width && rgba->height == height) return true;
    av_frame_unref(rgba.get());
    rgba->format = AV_PIX_FMT_RGBA;
    rgba->width = width;
    rgba->height = height;
    if (av_frame_get_buffer(rgba.get(), 0) >= 0) return true;
    // Clears the size as well, so the next call does not take the frame for one with a buffer.
    av_frame_unref(rgba.get());
    return false;
  }

  std::optional<Picture> Next() {
    while (!stop.stop_requested()) {
      const int received = avcodec_receive_frame(codec.get(), frame.get());
      if (received == AVERROR(EAGAIN)) {
        if (drained) return std::nullopt;
        // Reached only after the decoder has asked for input, so it has room for the packet.
        Feed();
        continue;
      }
      if (received < 0) return std::nullopt;
      engine::TexturePtr texture = Convert(*frame);
      const double seconds = SecondsOf(*frame);
      av_frame_unref(frame.get());
      // A picture that cannot be converted is passed over, and lastSeconds stays at the last one
      // handed out.
      if (!texture) continue;
      lastSeconds = seconds;
      return Picture{std::move(texture), seconds};
    }
    return std::nullopt;
  }
};

VideoFile::VideoFile(const std::string& path, std::stop_token stop) : _decoder(std::make_unique<Decoder>()) {
  // Must come before Open, whose reads already consult the token.
  _decoder->stop = std::move(stop);
  _decoder->Open(path);
  _decoder->OpenTrack();
}

VideoFile::~VideoFile() = default;

std::optional<VideoFile::Picture> VideoFile::Next() { return _decoder->Next(); }

}  // namespace platform
