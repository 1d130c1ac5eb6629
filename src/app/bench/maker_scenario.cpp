#include <algorithm>
#include <optional>

#include "app/bench/bench_scenario.h"
#include "app/marks.h"
#include "engine/base/format.h"
#include "engine/base/per_run.h"
#include "engine/scene/time.h"
#include "platform/files.h"
#include "platform/permissions.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "video_maker/ffmpeg/command_lines.h"
#include "video_maker/record/record_controls.h"
#include "video_maker/record/ui_make_video_record_video.h"
#include "video_maker/shell/ui_make_video.h"

namespace Trovi {
namespace {

namespace Lines = FFmpegCommands;

// 20 s at 1X and 20 s at 2X fill the clip's 30 s; the full bar ends the recording, and the second segment's speed
// change and the join run before the preview.
constexpr double kFirstSegment = 20;
constexpr int kNormalSpeed = 2;
constexpr int kDoubleSpeed = 3;
constexpr double kOpenTimeOut = 10;
constexpr double kRecordTimeOut = 60;
constexpr double kCombineTimeOut = 120;

bool MakerIn(UIMakeVideo::SCENE_STATE state) {
  const auto maker = UIMakeVideo::Existing();
  return maker && maker->currentState() == state;
}

constexpr std::string_view kConvertedSuffix = "_resize";

// As the maker's runner starts it, less the progress output: with its standard input closed, FFmpeg must be told not
// to read it, or it fails.
std::vector<std::string> FFmpeg(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), {"ffmpeg", "-nostdin", "-hide_banner"});
  return arguments;
}

// The same two commands as the maker's, run one after the other with nothing around them; the wall time they take,
// or nothing when either failed.
std::optional<double> DirectCommands(const std::string& normal, const std::string& fast, const std::string& folder) {
  const double start = WallSeconds();
  const std::string converted = Files::Combine(folder, "fast_resize.mp4");
  if (!RunProgram(FFmpeg(Lines::SpeedChange({{fast, 2, converted}}, true)))) return std::nullopt;
  if (!RunProgram(FFmpeg(Lines::AppendFull({{normal, converted}, Files::Combine(folder, "joined.mp4")}, true))))
    return std::nullopt;
  return WallSeconds() - start;
}

// The recorded file beside its converted copy "<name>_resize.mp4".
std::string RecordedOf(const std::string& converted) {
  std::string stem = Files::StemOf(converted);
  if (stem.ends_with(kConvertedSuffix)) stem.resize(stem.size() - kConvertedSuffix.size());
  return Files::Combine(Files::FolderOf(converted), stem + Files::ExtensionOf(converted));
}

}  // namespace

Routine BenchScenario::MakeVideo() {
  // The desktop phone keeps the player's answers in its settings: this player allowed both before.
  for (std::string_view permission : {platform::Permissions::kCamera, platform::Permissions::kMicrophone}) {
    Use<Settings>().SetString("desktop.permission." + std::string(permission), "granted");
  }
  const auto maker = UIMakeVideo::GetInstance();
  maker->LaunchPanel(true, false);
  const double opened = Time::UnscaledNow();
  co_await Until(
      [&] { return MakerIn(UIMakeVideo::SCENE_STATE::RECORD_VIDEO) || Time::UnscaledNow() > opened + kOpenTimeOut; });
  co_await RealSeconds(kBenchSettleSeconds);
  const auto panel = UIMakeVideo_recordVideo::instance();
  if (!panel || !MakerIn(UIMakeVideo::SCENE_STATE::RECORD_VIDEO)) {
    PrintMark("bench-error the maker did not reach its record panel");
    co_return;
  }
  const auto capture = panel->Object()->Child<UIMakeVideo_recoredControlUI>("recoredControlUI");
  const auto speeds = panel->Object()->Child<UIMakeVideo_recordSpeedUI>("recordSpeedUI");
  const auto timeBar = UIMakeVideo_recordTimeControl::instance();

  speeds->SelectSpeed(kNormalSpeed);
  capture->StartRecord();
  co_await RealSeconds(kFirstSegment);
  capture->PauseRecord();
  co_await Until([&] { return panel->PendingFiles() == 0; });
  speeds->SelectSpeed(kDoubleSpeed);
  co_await NextFrame();
  capture->StartRecord();
  const double recording = Time::UnscaledNow();
  co_await Until([&] { return timeBar->b_timeoutFlag || Time::UnscaledNow() > recording + kRecordTimeOut; });
  const double stopped = WallSeconds();
  co_await Until([&] {
    return MakerIn(UIMakeVideo::SCENE_STATE::VIEW_RECORD_VIDEO) || WallSeconds() > stopped + kCombineTimeOut;
  });
  const double makerSeconds = WallSeconds() - stopped;

  int dropped = 0;
  double drift = 0;
  for (const auto& figures : panel->SegmentFigures()) {
    dropped += figures.framesDropped;
    drift = std::max(drift, figures.largestDriftMs);
  }
  PrintMark(
      Format("maker-record dropped={0} drift_ms={1:0.0} segments={2}", dropped, drift, panel->SegmentFigures().size()));
  const auto& segments = panel->GetRecordSegmentFileInfo();
  if (segments.size() != 2 || !MakerIn(UIMakeVideo::SCENE_STATE::VIEW_RECORD_VIDEO)) {
    PrintMark("bench-error the maker made no clip of its two segments");
    co_return;
  }
  // The combine replaced the 2X segment's path by its converted copy, which stands beside the recorded file.
  const std::string folder = Files::Combine(UIMakeVideo_recordVideo::GetRecordVideoFileDirectoryPath(), "bench");
  Files::CreateFolder(folder);
  const std::optional<double> measured =
      DirectCommands(segments[0].s_filePath, RecordedOf(segments[1].s_filePath), folder);
  Files::Remove(folder);
  if (!measured) {
    PrintMark("bench-error the maker's FFmpeg commands failed when run directly");
    co_return;
  }
  const double direct = *measured;
  PrintMark(Format("maker-combine maker_s={0:0.000} ffmpeg_s={1:0.000} ratio={2:0.000}", makerSeconds, direct,
                   makerSeconds / direct));
}

}  // namespace Trovi
