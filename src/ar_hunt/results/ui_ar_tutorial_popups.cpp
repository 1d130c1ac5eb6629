/*
 * Steps through pictures named by number until one cannot be loaded, then stores the popup's
 * settings key and hides. No page count is kept, so the pictures must be numbered from 1 without
 * gaps.
 */
#include "ar_hunt/results/ui_ar_tutorial_popups.h"

#include "core/path_manager.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sprite_loader_manager.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "platform/settings.h"

namespace Trovi {

void UIARTutorialPopUpBase::Init() {
  const Ref<Button> button = Object()->GetComponentInChildren<Button>();
  img = button->GetComponent<Image>();
  // The kit's tap area holds its picture as a child rather than on itself.
  if (!img) img = button->Object()->GetComponentInChildren<Image>();
  button->OnClick.Add(this, &UIARTutorialPopUpBase::ClickBtn);
}

void UIARTutorialPopUpBase::Show() {
  UIPopupBase::Show();
  NextImage();
}

// The count rises even when no picture is found. With three pages, Show loads 1, two presses load
// 2 and 3, and the third press fails on 4 and ends the tutorial.
bool UIARTutorialPopUpBase::NextImage() {
  ++imageCnt;
  const std::string page = std::to_string(imageCnt);
  const Sprite sprite = SpriteLoaderManager::GetSprite(PathManager::UI_ATLAS_PATH + _folder + page, ".png", page);
  if (!sprite) return false;
  img->SetSprite(sprite);
  return true;
}

void UIARTutorialPopUpBase::ClickBtn() {
  if (NextImage()) return;
  Use<platform::Settings>().SetInt(_key, 1);
  Hide();
}

bool UIARTutorialPopUpBase::EscapeClose() {
  Log::Info("Escape Test name = " + Object()->Name());
  return false;
}

// HidePopup needs the concrete popup type, which the base class does not know.
void UIARViewTutorialPopUp::Hide() { HidePopup<UIARViewTutorialPopUp>(); }

void UIARBossTutorialPopUp::Hide() { HidePopup<UIARBossTutorialPopUp>(); }

}  // namespace Trovi
