#pragma once

#include <string>
#include <vector>

namespace Trovi::FFmpegCommands {

// The video maker's FFmpeg commands as argument arrays. Every path stands as one absolute argument, so that no
// blank, quote or leading dash in it can change what FFmpeg does. They build and do not run: whoever runs one hears
// its reports itself, since a runner told one shared receiver would hand a command's end to whoever claimed it last.
// The runner is the platform's own and always there on this desktop, so no scene object is looked up for it.

inline constexpr char SEPARATOR = ' ';
inline constexpr const char* REWRITE_INSTRUCTION = "-y";
inline constexpr const char* INPUT_INSTRUCTION = "-i";
inline constexpr const char* INDEX_PREFIX_INSTRUCTION = "%";
inline constexpr const char* INDEX_SUFIX_INSTRUCTION = "d";
inline constexpr const char* RESIZE_INSTRUCTION = "-r";
inline constexpr const char* SS_INSTRUCTION = "-ss";
inline constexpr const char* C_CODEC_INSTRUCTION = "-c";
inline constexpr const char* COPY_INSTRUCTION = "copy";
inline constexpr const char* TIME_INSTRUCTION = "-t";
inline constexpr const char* CODEC_VIDEO_INSTRUCTION = "-c:v";
inline constexpr const char* CODEC_AUDIO_INSTRUCTION = "-c:a";
inline constexpr const char* LIB_X264_INSTRUCTION = "libx264";
inline constexpr const char* CONSTANT_RATE_FACTOR_INSTRUCTION = "-crf";
inline constexpr const char* FILE_FORMAT_INPUT_INSTRUCTION = "-f";
inline constexpr const char* CONCAT_INSTRUCTION = "concat";
inline constexpr const char* SAFE_INSTRUCTION = "-safe";
inline constexpr const char* ZERO_INSTRUCTION = "0";
inline constexpr const char* FILTER_COMPLEX_INSTRUCTION = "-filter_complex";
inline constexpr const char* MAP_INSTRUCTION = "-map";
inline constexpr const char* PRESET_INSTRUCTION = "-preset";
inline constexpr const char* VIDEO_INSTRUCTION = "[v]";
inline constexpr const char* AUDIO_INSTRUCTION = "[a]";
inline constexpr const char* ULTRASAFE_INSTRUCTION = "ultrafast";
inline constexpr const char* VIDEO_FORMAT = "[{0}:v:0] ";
inline constexpr const char* AUDIO_FORMAT = "[{0}:a:0] ";
inline constexpr const char* CONCAT_FORMAT = "{0}=n={1}:v=1:a=1";
inline constexpr const char* FIRST_INPUT_VIDEO_CHANNEL = "0:v";
inline constexpr const char* SECOND_INPUT_AUDIO_CHANNEL = "1:a";
inline constexpr const char* SHORTEST_INSTRUCTION = "-shortest";
inline constexpr const char* PIXEL_FORMAT = "-pix_fmt";
inline constexpr const char* YUV_420P = "yuv420p";

// What the joins take: the videos in order, and the joined file.
struct AppendConfig {
  std::vector<std::string> inputPaths;
  std::string outputPath;
};

struct SpeedSegment {
  std::string path;
  float speed = 1;
  std::string outputPath;
};

// A length for "-t": "00:00:02" for 2.7 s, whole seconds, as the clip lengths are counted; below one second the
// fraction stays, since "-t 00:00:00" would give a clip with nothing in it. A seek drops its fraction at any value.
std::string TimeText(float seconds);

std::vector<std::string> Thumbnail(const std::string& source, const std::string& imagePath);
// One small frame every two seconds, numbered from image001.jpg in the folder.
std::vector<std::string> AlbumFrames(const std::string& source, const std::string& folder, int width, int height);
// The one frame at index × 0.1 s, as "image<index>.jpg".
std::vector<std::string> AlbumFrameAt(const std::string& source, const std::string& folder, int width, int height,
                                      int index);
// One command for all the segments whose speed is not 1; the others are left out.
std::vector<std::string> SpeedChange(const std::vector<SpeedSegment>& segments, bool withSound);
// Writes the concat list of the inputs first, so it throws as GetInputsFile does.
std::vector<std::string> AppendFast(const AppendConfig& config);
// The queue's join of a written list: AppendFast's streams copied, with no preset, since nothing is encoded.
std::vector<std::string> JoinListed(const std::string& listFile, const std::string& output);
std::vector<std::string> AppendFull(const AppendConfig& config, bool withSound);
// The filter graph of AppendFull.
std::string ConcatGraph(size_t inputs, bool withSound);
// The clip's picture with the looped music as its only sound, as long as the picture: cut to the shorter of the two, a
// song shorter than the clip would cut off the end of what the player recorded.
std::vector<std::string> MergeMusic(const std::string& source, const std::string& music, const std::string& output);
// Throws std::invalid_argument for a window of no length.
std::vector<std::string> EncodeForUpload(const std::string& source, float trimStart, float trimEnd, int width,
                                         int height, const std::string& output);
// The own picture with the partner's looped sound, as long as the own picture: cut to the shorter of the two, a
// partner's clip shorter than the recording would cut off the end of what the player recorded.
std::vector<std::string> DuetAudio(const std::string& own, const std::string& partner, const std::string& output);
std::vector<std::string> ChallengeOverlay(const std::string& mark, const std::string& video, float scale, float xRatio,
                                          const std::string& output);
// A typed command line: blanks part arguments, double quotes keep them together. A run of blanks parts one argument
// rather than leaving empty ones, which FFmpeg would take for files named by nothing, and a quoted path with a blank
// stays whole rather than naming two other files.
std::vector<std::string> DirectInput(const std::string& commandText);
// Writes the concat list of the inputs beside the first one and gives its path, as StringUtil::GetInputsFile.
std::string GetInputsFile(const std::vector<std::string>& inputPaths);
// The arguments joined by single spaces, for logs.
std::string Joined(const std::vector<std::string>& arguments);

}  // namespace Trovi::FFmpegCommands
