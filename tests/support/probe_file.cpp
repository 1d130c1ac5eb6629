/*
 * Runs ffprobe and ffmpeg and reads lengths and sound peaks from their printed text, falling back
 * to 0 seconds or -91 dBFS where there is nothing to read.
 */
#include "support/probe_file.h"

#include <regex>
#include <sstream>

#include "platform/process.h"

namespace platform {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

double ToSeconds(const std::string& text) {
  try {
    return std::stod(text);
  } catch (const std::exception&) {
    return 0;  // "N/A"
  }
}

}  // namespace

Probe ProbeFile(const std::string& path) {
  Probe probe;
  const auto streams =
      RunProgram({"ffprobe", "-v", "error", "-show_entries", "stream=codec_type,duration", "-of", "csv=p=0", path});
  if (!streams) return probe;
  for (const std::string& line : Lines(*streams)) {
    // A line such as "video,12.5" gives the kind "video" and 12.5 seconds. Without a comma the
    // whole line is the kind and the length is 0.
    const size_t comma = line.find(',');
    const std::string kind = line.substr(0, comma);
    const double seconds = comma == std::string::npos ? 0 : ToSeconds(line.substr(comma + 1));
    // The kinds keep ffprobe's order. Of two streams of one kind, the later one's length stays.
    probe.streams.push_back(kind);
    (kind == "video" ? probe.videoSeconds : probe.audioSeconds) = seconds;
  }
  const auto length =
      RunProgram({"ffprobe", "-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", path});
  if (length) probe.seconds = ToSeconds(*length);
  return probe;
}

double LoudestSound(const std::string& path) {
  // The running peak over the whole file, printed after each block of sound: the last one is the file's.
  const auto printed = RunProgram(
      {"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-i", path, "-map", "0:a:0", "-af",
       "astats=metadata=1:reset=0,ametadata=print:key=lavfi.astats.Overall.Peak_level:file=-", "-f", "null", "-"});
  if (!printed) return -91;
  static const std::regex kPeak(R"(Peak_level=(-?[0-9.]+|-inf))");
  double loudest = -91;
  for (std::sregex_iterator it(printed->begin(), printed->end(), kPeak), end; it != end; ++it) {
    // Values are held at -91 or above, so "-120.5" gives -91 and "-3.2" stays. Each match
    // overwrites the one before, as a running peak only grows.
    loudest = (*it)[1] == "-inf" ? -91 : std::max(-91.0, std::stod((*it)[1]));
  }
  return loudest;
}

}  // namespace platform
