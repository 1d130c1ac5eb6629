#include "video_maker/ffmpeg/command_lines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <stdexcept>

#include "core/util/string_util.h"
#include "engine/media/video_player.h"
#include "platform/files.h"

namespace Trovi::FFmpegCommands {
namespace {

// Absolute, so that a file whose name begins with "-" is never read as an option.
std::string PathArgument(const std::string& path) {
  return platform::Files::Absolute(StringUtil::GetValidFilePath(path));
}

std::string OneDecimal(float value) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.1f", value);
  return text.data();
}

std::string Decimal(float value) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%g", value);
  return text.data();
}

}  // namespace

std::string TimeText(float seconds) {
  // A length under a second keeps its fraction: written as 00:00:00, FFmpeg would encode a clip with nothing in it.
  if (seconds > 0 && seconds < 1) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "00:00:00.%03d", static_cast<int>(std::lround(seconds * 1000)) % 1000);
    return text.data();
  }
  return StringUtil::ConvertVideoPlayTimeFormat(seconds);
}

std::vector<std::string> Thumbnail(const std::string& source, const std::string& imagePath) {
  return {"-accurate_seek",       "-ss", "00:00:00", "-i", PathArgument(source), "-frames:v", "1", "-y",
          PathArgument(imagePath)};
}

std::vector<std::string> AlbumFrames(const std::string& source, const std::string& folder, int width, int height) {
  return {"-ss",
          "0",
          "-y",
          "-i",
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
          PathArgument(folder) + "/image%3d.jpg"};
}

std::vector<std::string> AlbumFrameAt(const std::string& source, const std::string& folder, int width, int height,
                                      int index) {
  return {"-ss",
          Decimal(static_cast<float>(index) * 0.1F),
          "-i",
          PathArgument(source),
          "-y",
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

std::vector<std::string> SpeedChange(const std::vector<SpeedSegment>& segments, bool withSound) {
  std::vector<SpeedSegment> changed;
  std::copy_if(segments.begin(), segments.end(), std::back_inserter(changed),
               [](const SpeedSegment& segment) { return segment.speed != 1; });
  std::vector<std::string> arguments;
  for (const SpeedSegment& segment : changed) {
    arguments.insert(arguments.end(), {"-i", PathArgument(segment.path)});
  }
  for (size_t i = 0; i < changed.size(); ++i) {
    arguments.insert(
        arguments.end(),
        // Without fps=30 a 2X segment's picture outlasts its sound by two frames, and a join drifts out of step.
        {"-map", std::to_string(i), "-filter:v", "setpts=" + OneDecimal(1 / changed[i].speed) + "*PTS,fps=30"});
    if (withSound) {
      arguments.insert(arguments.end(),
                       {"-filter:a", "atempo=" + OneDecimal(std::clamp(changed[i].speed, 0.5F, 2.0F))});
    }
    arguments.insert(arguments.end(), {"-preset", "ultrafast", "-y", PathArgument(changed[i].outputPath)});
  }
  return arguments;
}

std::vector<std::string> AppendFast(const std::string& listFile, const std::string& output) {
  return {"-f",
          "concat",
          "-safe",
          "0",
          "-i",
          PathArgument(listFile),
          "-c",
          "copy",
          "-preset",
          "ultrafast",
          PathArgument(output),
          "-y"};
}

std::vector<std::string> JoinListed(const std::string& listFile, const std::string& output) {
  return {"-f", "concat", "-safe", "0", "-i", PathArgument(listFile), "-c", "copy", PathArgument(output), "-y"};
}

std::string ConcatGraph(size_t inputs, bool withSound) {
  std::string graph;
  for (size_t i = 0; i < inputs; ++i) {
    graph += "[" + std::to_string(i) + ":v:0] ";
    if (withSound) graph += "[" + std::to_string(i) + ":a:0] ";
  }
  graph += "concat=n=" + std::to_string(inputs) + (withSound ? ":v=1:a=1" : ":v=1");
  graph += withSound ? " [v] [a]" : " [v]";
  return graph;
}

std::vector<std::string> AppendFull(const std::vector<std::string>& inputs, const std::string& output, bool withSound) {
  std::vector<std::string> arguments;
  for (const std::string& input : inputs) arguments.insert(arguments.end(), {"-i", PathArgument(input)});
  arguments.insert(arguments.end(), {"-filter_complex", ConcatGraph(inputs.size(), withSound), "-map", "[v]"});
  if (withSound) arguments.insert(arguments.end(), {"-map", "[a]"});
  arguments.insert(arguments.end(), {"-preset", "ultrafast", PathArgument(output), "-y"});
  return arguments;
}

// The music came from the server, and an imported clip from anywhere: each is read as what it should be, from files
// only. The clip may be any container the player plays, since the gallery holds more than MP4.
std::vector<std::string> MergeMusic(const std::string& source, const std::string& music, const std::string& output) {
  return {"-protocol_whitelist", "file", "-format_whitelist", engine::kVideoContainers, "-i", PathArgument(source),
          "-y",
          // Looped under the whole picture: with -shortest alone, music shorter than the clip would cut off its end.
          "-stream_loop", "-1", "-f", "mp3", "-protocol_whitelist", "file", "-i", PathArgument(music), "-c", "copy",
          "-map", "0:v", "-map", "1:a", "-shortest", PathArgument(output)};
}

std::vector<std::string> EncodeForUpload(const std::string& source, float trimStart, float trimEnd, int width,
                                         int height, const std::string& output) {
  const std::string length = TimeText(trimEnd - trimStart);
  if (trimEnd - trimStart <= 0 || length == "00:00:00") throw std::invalid_argument("The trimmed clip has no length");
  return {"-ss",        TimeText(trimStart),
          "-t",         length,
          "-i",         PathArgument(source),
          "-preset",    "superfast",
          "-crf",       "28",
          "-vcodec",    "libx264",
          "-vf",        "scale=" + std::to_string(width) + ":" + std::to_string(height),
          "-r",         "30",
          "-vsync",     "2",
          "-async",     "2",
          "-pix_fmt",   "yuv420p",
          "-acodec",    "aac",
          "-b:a",       "64k",
          "-ac",        "2",
          "-ar",        "22050",
          "-strict",    "experimental",
          "-profile:v", "baseline",
          "-level",     "3.0",
          "-y",         PathArgument(output)};
}

std::vector<std::string> DuetAudio(const std::string& own, const std::string& partner, const std::string& output) {
  // The partner's sound loops under the whole picture, which -shortest would otherwise cut to the partner's length.
  return {"-i", PathArgument(own), "-stream_loop", "-1",
          // The partner's video came from the network: read as the MP4 it was checked to be, reaching no other file.
          "-f", "mp4", "-protocol_whitelist", "file", "-i", PathArgument(partner), "-c:v", "copy", "-c:a", "aac",
          "-strict", "experimental", "-map", "0:v:0", "-map", "1:a:0", "-shortest", PathArgument(output), "-y"};
}

std::vector<std::string> ChallengeOverlay(const std::string& mark, const std::string& video, float scale, float xRatio,
                                          const std::string& output) {
  const std::string graph = "[0:v]scale=iw*" + Decimal(scale) + ":ih*" + Decimal(scale) +
                            " [ovrl], [1:v][ovrl]overlay=x=(main_w-overlay_w)*" + Decimal(xRatio) +
                            ":y=(main_h-overlay_h-main_h*0.05)";
  return {"-y",      "-i",        PathArgument(mark),  "-i", PathArgument(video), "-filter_complex", graph,
          "-preset", "superfast", PathArgument(output)};
}

std::vector<std::string> DirectInput(const std::string& commandText) {
  return StringUtil::SplitCommandLine(commandText);
}

std::string Joined(const std::vector<std::string>& arguments) {
  std::string text;
  for (const std::string& argument : arguments) text += (text.empty() ? "" : " ") + argument;
  return text;
}

}  // namespace Trovi::FFmpegCommands
