/*
 * Builds the argument lists for the video maker's FFmpeg jobs: stills, speed changes, joins, music
 * and duet sound, the upload encode and the challenge mark. Nothing is run here; a builder returns
 * a vector with one argument per element, so a path with spaces needs no quoting. File paths pass
 * through PathArgument, except in DirectInput, which takes a typed command as it stands. The order
 * of elements matters, because FFmpeg applies most options to the next input or output named after
 * them. No state is kept between calls.
 */
#include "video_maker/ffmpeg/command_lines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <stdexcept>

#include "core/util/string_util.h"
#include "engine/base/format.h"
#include "engine/media/video_player.h"
#include "platform/files.h"
#include "video_maker/record/record_prop.h"

namespace Trovi::FFmpegCommands {
namespace {

// Absolute, so that a file whose name begins with "-" is never read as an option.
std::string PathArgument(const std::string& path) {
  // Absolute is applied last, so its result is what FFmpeg receives, whatever the two helpers made
  // of the path.
  return platform::Files::Absolute(StringUtil::MakeFilePathWrap(StringUtil::GetValidFilePath(path)));
}

// %g drops trailing zeros and float noise by keeping six significant digits: 0.1F gives "0.1",
// where more digits would show 0.100000001.
std::string Decimal(float value) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%g", value);
  return text.data();
}

}  // namespace

std::string TimeText(float seconds) {
  // A length under a second keeps its fraction: written as 00:00:00, FFmpeg would encode a clip with nothing in it.
  if (seconds > 0 && seconds < 1) {
    // 0.25 seconds becomes 250 milliseconds and so "00:00:00.250".
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "00:00:00.%03d", static_cast<int>(std::lround(seconds * 1000)) % 1000);
    return text.data();
  }
  // Zero and negative lengths also come through here, so a caller that needs a real length has to
  // check for itself, as EncodeForUpload does.
  return StringUtil::ConvertVideoPlayTimeFormat(seconds);
}

std::vector<std::string> Thumbnail(const std::string& source, const std::string& imagePath) {
  return {"-accurate_seek",       SS_INSTRUCTION, "00:00:00", INPUT_INSTRUCTION,
          PathArgument(source),   "-frames:v",    "1",        REWRITE_INSTRUCTION,
          PathArgument(imagePath)};
}

// Writes a numbered series of stills: fps=1/2 takes one picture for every two seconds of video, so
// a 20-second clip gives about ten.
std::vector<std::string> AlbumFrames(const std::string& source, const std::string& folder, int width, int height) {
  return {SS_INSTRUCTION,
          "0",
          REWRITE_INSTRUCTION,
          INPUT_INSTRUCTION,
          PathArgument(source),
          "-vf",
          "fps=1/2",
          "-vsync",
          "vfr",
          "-an",
          "-threads",
          "0",
          "-s",
          std::to_string(width) + "x" + std::to_string(height),
          PathArgument(folder) + "/image" + INDEX_PREFIX_INSTRUCTION + "3" + INDEX_SUFIX_INSTRUCTION + ".jpg"};
}

std::vector<std::string> AlbumFrameAt(const std::string& source, const std::string& folder, int width, int height,
                                      int index) {
  // The index counts tenths of a second: 25 seeks to 2.5 and writes image25.jpg. The seek stands
  // before the input, so FFmpeg jumps there instead of decoding everything up to it.
  return {SS_INSTRUCTION,
          Decimal(static_cast<float>(index) * 0.1F),
          INPUT_INSTRUCTION,
          PathArgument(source),
          REWRITE_INSTRUCTION,
          "-strict",
          "experimental",
          "-vframes",
          "1",
          "-vsync",
          "vfr",
          "-an",
          "-threads",
          "4",
          "-s",
          std::to_string(width) + "x" + std::to_string(height),
          PathArgument(folder) + "/image" + std::to_string(index) + ".jpg"};
}

// One command converts every segment whose speed isn't 1, each into its own outputPath. If all
// play at normal speed the result is empty, and there is nothing to run.
std::vector<std::string> SpeedChange(const std::vector<SpeedSegment>& segments, bool withSound) {
  std::vector<SpeedSegment> changed;
  std::copy_if(segments.begin(), segments.end(), std::back_inserter(changed),
               [](const SpeedSegment& segment) { return segment.speed != 1; });
  std::vector<std::string> arguments;
  for (const SpeedSegment& segment : changed) {
    arguments.insert(arguments.end(), {INPUT_INSTRUCTION, PathArgument(segment.path)});
  }
  // The stream map uses the position in `changed`, not in `segments`, to match the order the
  // inputs were added. With speeds 1, 2 and 0.5, the second segment is input 0 and the third is
  // input 1. Options last only until the next output file, so each output repeats its map, filters
  // and preset.
  for (size_t i = 0; i < changed.size(); ++i) {
    const RecordProp factors{.f_speed = changed[i].speed};
    arguments.insert(
        arguments.end(),
        // Without fps=30 a 2X segment's picture outlasts its sound by two frames, and a join drifts out
        // of step.
        {MAP_INSTRUCTION, std::to_string(i), "-filter:v", "setpts=" + factors.GetPTSInfo() + "*PTS,fps=30"});
    if (withSound) arguments.insert(arguments.end(), {"-filter:a", "atempo=" + factors.GetAtempo()});
    arguments.insert(arguments.end(), {PRESET_INSTRUCTION, ULTRASAFE_INSTRUCTION, REWRITE_INSTRUCTION,
                                       PathArgument(changed[i].outputPath)});
  }
  return arguments;
}

std::vector<std::string> AppendFast(const AppendConfig& config) {
  // The streams are copied without encoding, so the clips must agree in codecs and stream layout;
  // AppendFull encodes again instead. Safe mode is turned off because the concat reader otherwise
  // refuses absolute paths in its list.
  return {FILE_FORMAT_INPUT_INSTRUCTION,
          CONCAT_INSTRUCTION,
          SAFE_INSTRUCTION,
          ZERO_INSTRUCTION,
          INPUT_INSTRUCTION,
          PathArgument(GetInputsFile(config.inputPaths)),
          C_CODEC_INSTRUCTION,
          COPY_INSTRUCTION,
          PRESET_INSTRUCTION,
          ULTRASAFE_INSTRUCTION,
          PathArgument(config.outputPath),
          REWRITE_INSTRUCTION};
}

// The same copying join as AppendFast, for a caller that already has the list file.
std::vector<std::string> JoinListed(const std::string& listFile, const std::string& output) {
  return {
      FILE_FORMAT_INPUT_INSTRUCTION, CONCAT_INSTRUCTION,  SAFE_INSTRUCTION, ZERO_INSTRUCTION,     INPUT_INSTRUCTION,
      PathArgument(listFile),        C_CODEC_INSTRUCTION, COPY_INSTRUCTION, PathArgument(output), REWRITE_INSTRUCTION};
}

std::string ConcatGraph(size_t inputs, bool withSound) {
  std::string graph;
  for (size_t i = 0; i < inputs; ++i) {
    // The concat filter expects its pads segment by segment, picture before sound, so both are
    // added within the same pass.
    graph += Format(VIDEO_FORMAT, i);
    if (withSound) graph += Format(AUDIO_FORMAT, i);
  }
  graph += withSound ? Format(CONCAT_FORMAT, CONCAT_INSTRUCTION, inputs)
                     : Format("{0}=n={1}:v=1", CONCAT_INSTRUCTION, inputs);
  // These closing labels name the filter's outputs. AppendFull maps the same constants, so the two
  // must change together, and withSound must be the same in both.
  graph += SEPARATOR + std::string(VIDEO_INSTRUCTION);
  if (withSound) graph += SEPARATOR + std::string(AUDIO_INSTRUCTION);
  return graph;
}

std::vector<std::string> AppendFull(const AppendConfig& config, bool withSound) {
  std::vector<std::string> arguments;
  for (const std::string& input : config.inputPaths) {
    arguments.insert(arguments.end(), {INPUT_INSTRUCTION, PathArgument(input)});
  }
  arguments.insert(arguments.end(), {FILTER_COMPLEX_INSTRUCTION, ConcatGraph(config.inputPaths.size(), withSound),
                                     MAP_INSTRUCTION, VIDEO_INSTRUCTION});
  if (withSound) arguments.insert(arguments.end(), {MAP_INSTRUCTION, AUDIO_INSTRUCTION});
  arguments.insert(arguments.end(),
                   {PRESET_INSTRUCTION, ULTRASAFE_INSTRUCTION, PathArgument(config.outputPath), REWRITE_INSTRUCTION});
  return arguments;
}

// The music came from the server, and an imported clip from anywhere: each is read as what it should be, from files
// only. The clip may be any container the player plays, since the gallery holds more than MP4.
std::vector<std::string> MergeMusic(const std::string& source, const std::string& music, const std::string& output) {
  // The format and protocol limits are repeated because they cover only the input that follows.
  // Only the music's sound is mapped, so the clip's own sound is dropped while its picture is
  // copied unchanged.
  return {"-protocol_whitelist", "file", "-format_whitelist", engine::kVideoContainers, INPUT_INSTRUCTION,
          PathArgument(source), REWRITE_INSTRUCTION,
          // Looped under the whole picture: with -shortest alone, music shorter than the clip would cut off its end.
          "-stream_loop", "-1", FILE_FORMAT_INPUT_INSTRUCTION, "mp3", "-protocol_whitelist", "file", INPUT_INSTRUCTION,
          PathArgument(music), C_CODEC_INSTRUCTION, COPY_INSTRUCTION, MAP_INSTRUCTION, FIRST_INPUT_VIDEO_CHANNEL,
          MAP_INSTRUCTION, SECOND_INPUT_AUDIO_CHANNEL, SHORTEST_INSTRUCTION, PathArgument(output)};
}

std::vector<std::string> EncodeForUpload(const std::string& source, float trimStart, float trimEnd, int width,
                                         int height, const std::string& output) {
  const std::string length = TimeText(trimEnd - trimStart);
  // Throws before any command is built, so callers must expect std::invalid_argument when the trim
  // end is not after its start.
  if (trimEnd - trimStart <= 0 || length == "00:00:00") throw std::invalid_argument("The trimmed clip has no length");
  // Start and length stand before the input, so they limit what is read: a trim from 3 to 8 reads
  // five seconds starting at 3. Width and height must be even, as libx264 refuses odd sizes with
  // 4:2:0 colour, and the baseline profile needs that pixel format.
  return {SS_INSTRUCTION,
          StringUtil::ConvertVideoPlayTimeFormat(trimStart),
          TIME_INSTRUCTION,
          length,
          INPUT_INSTRUCTION,
          PathArgument(source),
          PRESET_INSTRUCTION,
          "superfast",
          CONSTANT_RATE_FACTOR_INSTRUCTION,
          "28",
          "-vcodec",
          LIB_X264_INSTRUCTION,
          "-vf",
          "scale=" + std::to_string(width) + ":" + std::to_string(height),
          RESIZE_INSTRUCTION,
          "30",
          "-vsync",
          "2",
          "-async",
          "2",
          PIXEL_FORMAT,
          YUV_420P,
          "-acodec",
          "aac",
          "-b:a",
          "64k",
          "-ac",
          "2",
          "-ar",
          "22050",
          "-strict",
          "experimental",
          "-profile:v",
          "baseline",
          "-level",
          "3.0",
          REWRITE_INSTRUCTION,
          PathArgument(output)};
}

// Takes the picture from `own` and the sound from `partner`; the sound recorded in `own` is left
// out. The partner must have an audio stream, or the map 1:a:0 fails.
std::vector<std::string> DuetAudio(const std::string& own, const std::string& partner, const std::string& output) {
  // The partner's sound loops under the whole picture, which -shortest would otherwise cut to the partner's length.
  return {INPUT_INSTRUCTION, PathArgument(own), "-stream_loop", "-1",
          // The partner's video came from the network: read as the MP4 it was checked to be, reaching no other file.
          FILE_FORMAT_INPUT_INSTRUCTION, "mp4", "-protocol_whitelist", "file", INPUT_INSTRUCTION, PathArgument(partner),
          CODEC_VIDEO_INSTRUCTION, COPY_INSTRUCTION, CODEC_AUDIO_INSTRUCTION, "aac", "-strict", "experimental",
          MAP_INSTRUCTION, "0:v:0", MAP_INSTRUCTION, "1:a:0", SHORTEST_INSTRUCTION, PathArgument(output),
          REWRITE_INSTRUCTION};
}

std::vector<std::string> ChallengeOverlay(const std::string& mark, const std::string& video, float scale, float xRatio,
                                          const std::string& output) {
  // The graph relies on the mark being input 0 and the video input 1. An xRatio of 0 puts the mark
  // at the left edge, 1 at the right: on a 720-wide video, a 120-wide mark at 0.5 starts at x =
  // 300. Its lower edge stays 5% of the video's height above the bottom.
  const std::string graph = "[0:v]scale=iw*" + Decimal(scale) + ":ih*" + Decimal(scale) +
                            " [ovrl], [1:v][ovrl]overlay=x=(main_w-overlay_w)*" + Decimal(xRatio) +
                            ":y=(main_h-overlay_h-main_h*0.05)";
  return {REWRITE_INSTRUCTION,
          INPUT_INSTRUCTION,
          PathArgument(mark),
          INPUT_INSTRUCTION,
          PathArgument(video),
          FILTER_COMPLEX_INSTRUCTION,
          graph,
          PRESET_INSTRUCTION,
          "superfast",
          PathArgument(output)};
}

// Splits the typed text and adds nothing: paths aren't made absolute, and an overwrite option must
// be typed if wanted.
std::vector<std::string> DirectInput(const std::string& commandText) {
  return StringUtil::SplitCommandLine(commandText);
}

std::string GetInputsFile(const std::vector<std::string>& inputPaths) { return StringUtil::GetInputsFile(inputPaths); }

// Adds no quotes, so a path containing the separator looks like two arguments in this text; the
// vector remains the exact form.
std::string Joined(const std::vector<std::string>& arguments) {
  std::string text;
  for (const std::string& argument : arguments) {
    if (!text.empty()) text += SEPARATOR;
    text += argument;
  }
  return text;
}

}  // namespace Trovi::FFmpegCommands
