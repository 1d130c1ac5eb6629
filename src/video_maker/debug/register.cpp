/*
 * Registers the developer panel's component and a gallery entry that opens the panel on a stage
 * with its content already showing.
 */
#include "video_maker/debug/register.h"

#include "engine/base/per_run.h"
#include "engine/scene/gallery.h"
#include "platform/settings.h"
#include "video_maker/debug/ui_make_video_debug_panel.h"

namespace Trovi {
namespace {

void OpenDebugPanel() {
  // Set before the panel is made, because its Start destroys the panel unless this setting is 1.
  Use<Settings>().SetInt(UIMakeVideo_debugPanel::kDeveloperSetting, 1);
  const Ref<SceneObject> stage = SceneObject::Instantiate("gallery/videomaker/DebugStage");
  SceneObject::Instantiate(UIMakeVideo_debugPanel::kTemplate, stage)->Child("obj_content")->SetActive(true);
}

}  // namespace

void RegisterVideoMakerDebug() {
  RegisterComponents<UIMakeVideo_debugPanel>();
  AddToGallery({"videomaker/debug_panel", &OpenDebugPanel});
}

}  // namespace Trovi
