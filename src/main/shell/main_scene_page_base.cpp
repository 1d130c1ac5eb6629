/*
 * Opens the page, then hands its object's `feature` text to NotBuilt.
 */
#include "main/shell/main_scene_page_base.h"

#include "core/popup/notices.h"

namespace Trovi {

void UnbuiltPage::Enter() {
  MainScenePageBase::Enter();
  NotBuilt(Object()->Get("feature").AsString());
}

}  // namespace Trovi
