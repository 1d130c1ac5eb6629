/*
 * Registers the import popup's components and a gallery entry that shows the popup with a
 * downloaded clip. The popup opens at once on its own stage; the clip is written to the cache when
 * the response arrives, and only then handed over.
 */
#include "video_maker/import/register.h"

#include "core/config/global_config.h"
#include "core/popup/popup_list_manager.h"
#include "engine/base/per_run.h"
#include "engine/scene/gallery.h"
#include "engine/ui/canvas.h"
#include "platform/files.h"
#include "platform/http.h"
#include "video_maker/import/ui_divide_rect.h"
#include "video_maker/import/ui_make_video_popup_import_media.h"

namespace Trovi {
namespace {

constexpr char kStage[] = "gallery/videomaker/ImportStage";
// One of the server's clips, kept in a folder whose name holds a blank and an apostrophe, under a Korean name.
constexpr char kGalleryClip[] = "videos/clip08.mp4";

void OpenWithServerClip() {
  const Ref<UIMakeVideo_popupImportMedia> popup = ShowImportStage();
  const std::string folder = Files::Combine(Use<DataFolders>().cache, "Gallery import/it's mine");
  const std::string path = Files::Combine(folder, "한강 산책.mp4");
  Http::Client().Send({.url = GlobalConfig::GetInstance()->ContentsURLPrefix + kGalleryClip},
                      {popup.Get(), [popup, folder, path](const HttpResponse& response) {
                         // A failed download ends here with a warning: no file is written, and the
                         // popup stays open without a clip.
                         if (!response.Ok()) return Log::Warning("The gallery's clip did not come: " + response.error);
                         // The folder comes first, since the file is written inside it.
                         Files::CreateFolder(folder);
                         Files::Write(path, response.body);
                         popup->OnCompleteSelectLocalMedia(path);
                       }});
}

}  // namespace

// The whole stage is instantiated, and its canvas raised, before the popup inside it is returned.
Ref<UIMakeVideo_popupImportMedia> ShowImportStage() {
  const Ref<SceneObject> stage = SceneObject::Instantiate(kStage);
  PopupListManager::GetInstance()->UpdateHighestDepth(stage->GetComponent<Canvas>());
  return stage->Child<UIMakeVideo_popupImportMedia>("popup_importMedia");
}

void RegisterVideoMakerImport() {
  RegisterComponents<UIMakeVideo_popupImportMedia, UIMakeVideo_popupImportMediaListitem, UIDivideRect>();
  // Only the function's address is given here, so nothing is downloaded until the entry is opened.
  AddToGallery({"videomaker/import", &OpenWithServerClip, GalleryEntry::Stage::SignedIn, 60});
}

}  // namespace Trovi
