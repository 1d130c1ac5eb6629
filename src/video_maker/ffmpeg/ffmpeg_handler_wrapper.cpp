/*
 * Runs an FFmpeg command through FFmpegRunner and turns the runner's reports into a loading bar,
 * stored state and the owner's callbacks. OnFailure and OnSuccess only record the outcome and put
 * the bar away; OnFinish passes that outcome on through cb_complete, so it has to come after them.
 */
#include "video_maker/ffmpeg/ffmpeg_handler_wrapper.h"

#include <thread>

#include "core/overlay/progress_loading.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "video_maker/ffmpeg/command_lines.h"

namespace Trovi {
namespace {

constexpr size_t kKeptResult = 2000;
constexpr size_t kLoggedMessage = 500;

// Keeps the end of a long text and drops its beginning: with a count of 500, a text of 1200 loses
// its first 700. A text no longer than the count comes back whole.
std::string LastPart(const std::string& text, size_t count) {
  return text.size() > count ? text.substr(text.size() - count) : text;
}

}  // namespace

void FFmpegHandlerWrapper::Run(std::vector<std::string> arguments) {
  // Joined before the move below, which gives the arguments away; every log entry repeats this
  // text.
  s_command = FFmpegCommands::Joined(arguments);
  _job = FFmpegRunner::Run(std::move(arguments), {.start = {this, &FFmpegHandlerWrapper::OnStart},
                                                  .progress = {this, &FFmpegHandlerWrapper::OnProgress},
                                                  .failure = {this, &FFmpegHandlerWrapper::OnFailure},
                                                  .success = {this, &FFmpegHandlerWrapper::OnSuccess},
                                                  .finish = {this, &FFmpegHandlerWrapper::OnFinish}});
}

void FFmpegHandlerWrapper::Cancel() {
  // Before the first Run there is no job, and the call does nothing.
  if (_job) _job->Cancel();
}

void FFmpegHandlerWrapper::OnStart() {
  b_success = false;
  // Measured against this command's own input: the last command's length would give its progress a wrong ratio.
  f_durationBuffer = 0;
  f_progress = 0;
  f_startTime = Time::Now();
  LogReport("[FFMPEG] OnStart __________", Format("[{0}]", s_handlerTitle));
  if (b_visibleProgressLoadingBar) {
    progressLoadingBar = ProgressLoading::GetOtherInstance()->ShowProgress(s_handlerTitle, true, true);
  }
  if (cb_start) cb_start();
}

void FFmpegHandlerWrapper::OnProgress(std::string s_msg) {
  FFmpegRunner::ParseProgress(s_msg, f_durationBuffer, f_progress);
  if (progressLoadingBar) progressLoadingBar->SetProgressRatio(f_progress);
  if (cb_progress) cb_progress(f_progress);
}

void FFmpegHandlerWrapper::OnFailure(std::string s_msg) {
  LogReport("[FFMPEG] OnFailure -", Format("{0} cmd:{1} msg:{2}", s_handlerTitle, s_command, s_msg));
  HideIndicator();
  b_success = false;
  s_resultMsg = std::move(s_msg);
}

void FFmpegHandlerWrapper::OnSuccess(std::string s_msg) {
  s_msg = LastPart(s_msg, kKeptResult);
  LogReport("[FFMPEG] OnSuccess :", Format("{0} msg:{1} ", s_handlerTitle, s_msg));
  HideIndicator();
  b_success = true;
  // Clears what an earlier failure may have left, so that cb_complete gets an empty message with a
  // success.
  s_resultMsg.clear();
}

void FFmpegHandlerWrapper::OnFinish() {
  s_resultMsg = LastPart(s_resultMsg, kKeptResult);
  LogReport("[FFMPEG] OnFinish !:",
            Format("{0} title:{1} workTime:{2} threadID:{3}", b_success, s_handlerTitle, Time::Now() - f_startTime,
                   std::hash<std::thread::id>{}(std::this_thread::get_id())));
  if (cb_complete) cb_complete(b_success, s_resultMsg);
}

void FFmpegHandlerWrapper::HideIndicator() {
  if (progressLoadingBar && b_visibleProgressLoadingBar) progressLoadingBar->HideProgress(false);
  // The bar is let go along with hiding it, so a late progress report finds null and leaves the
  // pooled indicator alone.
  progressLoadingBar = nullptr;
}

void FFmpegHandlerWrapper::LogReport(std::string_view heading, const std::string& message) const {
  // Only the message is cut. A long failure text can push the title and command out of its last
  // 500 characters, but the command still follows in full.
  Log::Debug(std::string(heading) + "\n" + LastPart(message, kLoggedMessage) + "\ncmd:" + s_command);
}

}  // namespace Trovi
