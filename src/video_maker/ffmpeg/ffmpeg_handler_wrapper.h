#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "platform/ffmpeg_runner.h"
#include "platform/prelude.h"

namespace Trovi {

class ProgressLoading;

// Hears one FFmpeg command at a time: shows its progress in a pooled loading indicator and reports its end.
class FFmpegHandlerWrapper : public Component {
 public:
  Action cb_start;
  Callback<void(bool, std::string)> cb_complete;
  Callback<void(float)> cb_progress;
  bool b_visibleProgressLoadingBar = true;
  std::string s_handlerTitle;

  // Hands the arguments to the runner, with this component hearing the reports.
  void Run(std::vector<std::string> arguments);
  // Kills the running command, which then ends as a failure.
  void Cancel();
  bool IsRunning() const { return _job && _job->IsRunning(); }

  const std::string& _s_command() const { return s_command; }
  void _s_command(std::string command) { s_command = std::move(command); }
  const std::string& _s_resultMsg() const { return s_resultMsg; }
  Ref<ProgressLoading> progressLoading() const { return progressLoadingBar; }

 protected:
  virtual void OnStart();
  virtual void OnProgress(std::string s_msg);
  virtual void OnFailure(std::string s_msg);
  virtual void OnSuccess(std::string s_msg);
  virtual void OnFinish();

  bool b_success = false;
  float f_durationBuffer = 0;
  float f_progress = 0;
  std::string s_command;
  std::string s_resultMsg;
  double f_startTime = 0;
  Ref<ProgressLoading> progressLoadingBar;

 private:
  void HideIndicator();
  void LogReport(std::string_view heading, const std::string& message) const;

  std::optional<FFmpegJob> _job;
};

}  // namespace Trovi
