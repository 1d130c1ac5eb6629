#include "video_maker/module.h"

#include "engine/scene/component.h"
#include "video_maker/camera/register.h"
#include "video_maker/ffmpeg/ffmpeg_command_wrapper.h"

namespace Trovi {

void RegisterVideoMakerModule() {
  RegisterComponents<FFmpegCommandWrapper>();
  RegisterVideoMakerCamera();
}

}  // namespace Trovi
