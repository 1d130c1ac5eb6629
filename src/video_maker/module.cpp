/*
 * Registers the FFmpeg job queue itself and leaves the rest to three narrower functions.
 */
#include "video_maker/module.h"

#include "engine/scene/component.h"
#include "video_maker/camera/register.h"
#include "video_maker/ffmpeg/ffmpeg_command_wrapper.h"
#include "video_maker/shell/register.h"
#include "video_maker/upload/register.h"

namespace Trovi {

void RegisterVideoMakerModule() {
  // Without an instance in the scene, the import popup reports frame extraction as failed.
  RegisterComponents<FFmpegCommandWrapper>();
  RegisterVideoMakerShell();
  RegisterVideoMakerCamera();
  RegisterVideoMakerPost();
}

}  // namespace Trovi
