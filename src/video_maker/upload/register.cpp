/*
 * Registers the component types behind the maker's post-recording panels in one call, then adds
 * their gallery entries.
 */
#include "video_maker/upload/register.h"

#include "engine/scene/component.h"
#include "video_maker/preview/ui_make_video_view_record_panel.h"
#include "video_maker/sound/sound_list.h"
#include "video_maker/sound/ui_make_video_popup_select_snd.h"
#include "video_maker/sound/ui_make_video_popup_volume_control.h"
#include "video_maker/upload/post_gallery.h"
#include "video_maker/upload/ui_make_video_upload.h"
#include "video_maker/upload/upload_panel_map.h"

namespace Trovi {

void RegisterVideoMakerPost() {
  // UploadPanelMap is listed in its own right: UIMakeVideo_upload never refers to it and reads its
  // place from whichever MapView it finds in the scene.
  RegisterComponents<UIMakeVideo_popupSelectSnd, UIMakeVideo_popupSndViewlist, UIMakeVideo_selectSndListItem,
                     UIMakeVideo_popupVolumeControl, UIMakeVideo_viewRecordPanel, UIMakeVideo_upload, UploadPanelMap>();
  AddVideoMakerPostToGallery();
}

}  // namespace Trovi
