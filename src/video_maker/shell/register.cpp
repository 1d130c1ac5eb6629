#include "video_maker/shell/register.h"

#include "engine/scene/component.h"
#include "video_maker/combine/record_combine.h"
#include "video_maker/permission/ui_make_video_permission_panel.h"
#include "video_maker/record/record_controls.h"
#include "video_maker/record/ui_make_video_record_video.h"
#include "video_maker/shell/maker_camera_picture.h"
#include "video_maker/shell/panel_base.h"
#include "video_maker/shell/popup_base.h"
#include "video_maker/shell/ui_make_video.h"

namespace Trovi {

void RegisterVideoMakerShell() {
  RegisterComponents<UIMakeVideo, UIMakeVideo_PanelBase, UIMakeVideo_popupBase, MakerCameraPicture,
                     UIMakeVideo_permissionPanel, UIMakeVideo_recordVideo, UIMakeVideo_recoredControlUI,
                     UIMakeVideo_recordTimeControl, UIMakeVideo_recordSpeedUI, UIMakeVideo_recordCombineRecordFile>();
}

}  // namespace Trovi
