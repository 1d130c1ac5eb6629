#include "video_maker/camera/register.h"

#include "engine/scene/component.h"
#include "feed/spread/registration.h"
#include "video_maker/camera/camera_as_background_expand.h"
#include "video_maker/camera/camera_post_process.h"
#include "video_maker/camera/challenge_effect.h"
#include "video_maker/camera/gallery.h"
#include "video_maker/camera/ui_make_video_device_camera.h"
#include "video_maker/duet/ui_make_video_duet.h"
#include "video_maker/tutorial/ui_make_video_tutorial.h"
#include "video_maker/wav/audio_capture.h"
#include "video_maker/wav/save_load_wav.h"

namespace Trovi {

void RegisterVideoMakerCamera() {
  // The duet plays its partner on the feed's video widget. Registering the feed's components again changes nothing;
  // its gallery entries are the feed's own.
  RegisterSpreadComponents();
  RegisterComponents<CameraAsBackgroundExpand, UIMakeVideo_deviceCamera, UIMakeVideo_cameraPostProcess,
                     UIMakeVideo_challengeEffect, UIMakeVideo_duet, UIMakeVideo_tutorial, MakeVideo_tutorialListItem,
                     SaveLoadWav, RecMicAudio, RecSystemAudio, QuarnoAudioRenderer>();
  AddCameraGallery();
}

}  // namespace Trovi
