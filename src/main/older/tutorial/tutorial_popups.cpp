/*
 * Runs a menu of web guides, two kinds of picture sequence that advance on a press, and an overlay
 * whose pictures are dismissed one by one. A sequence holds no count of its pictures: it asks for
 * the next number until nothing is found, then stores 1 in the settings and closes. A gap in the
 * numbering therefore ends it early.
 */
#include "main/older/tutorial/tutorial_popups.h"

#include "core/path_manager.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sound/sound_center.h"
#include "core/sprite_loader_manager.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "net/tables/lookups.h"
#include "platform/addresses.h"
#include "platform/settings.h"
#include "records/tables/tutorial_tables.h"

namespace Trovi {

// The enum's number is the key into the link table, so renumbering TUTORIAL_SCENE would point the
// buttons at other rows.
std::string UITutorialMenuPopUp::GetUrl(TUTORIAL_SCENE scene) { return TutorialLinkOf(static_cast<uint64_t>(scene)); }

// A guide whose row is missing opens nothing.
void UITutorialMenuPopUp::Init() {
  const std::vector<std::pair<const char*, TUTORIAL_SCENE>> guides = {
      {"BottomMainMenu_Btn", TUTORIAL_SCENE::MainScene},
      {"MonsterHunting_Btn", TUTORIAL_SCENE::MonsterHunting},
      {"Basketball_Btn", TUTORIAL_SCENE::Baksetball},
      {"FindingToken_Btn", TUTORIAL_SCENE::FindingToken},
      {"BossHunting_Btn", TUTORIAL_SCENE::BossHunting}};
  for (const auto& [button, scene] : guides) {
    // The address is looked up at each press, not here.
    Child<Button>(button)->OnClick.Add(this, [scene] {
      if (const std::string url = GetUrl(scene); !url.empty()) OpenWebPage(url);
    });
  }
  Child<Button>("Exit_Btn")->OnClick.Add(this, [] { HidePopup<UITutorialMenuPopUp>(); });
}

void UITutorialPopUp::Init() {
  _picture = Object()->GetComponentInChildren<RawImage>();
  _picture->GetComponent<Button>()->OnClick.Add(this, &UITutorialPopUp::Click);
}

void UITutorialPopUp::Click() {
  // The first press has 0 here and loads ep2. If ep4 is the last picture, the fourth press looks
  // for ep5, finds none and ends the popup.
  const int32_t shown = _clicks++;
  const auto texture =
      Resources::LoadTexture(PathManager::UI_ATLAS_PATH + "UITutorialPopUp/ep" + std::to_string(shown + 2));
  if (texture) return _picture->SetTexture(texture);
  Use<Settings>().SetInt(TUTORIAL_CLEAR_PREFIX, 1);
  HidePopup<UITutorialPopUp>();
}

void NumberedPicturesPopUp::Init() {
  const auto button = Object()->GetComponentInChildren<Button>();
  _img = button->Object()->GetComponentInChildren<Image>();
  button->OnClick.Add(this, &NumberedPicturesPopUp::ClickBtn);
}

void NumberedPicturesPopUp::Show() {
  UIPopupBase::Show();
  NextImage();
}

bool NumberedPicturesPopUp::NextImage() {
  // Counts before it loads, so the first call shows picture 1. A failed try counts too: with three
  // pictures, the closing press leaves the count at 4.
  const std::string number = std::to_string(++_imageCnt);
  const Sprite sprite =
      SpriteLoaderManager::GetSprite(PathManager::UI_ATLAS_PATH + _imagePath + number, ".png", number);
  if (sprite.Name().empty()) return false;
  _img->SetSprite(sprite);
  return true;
}

void NumberedPicturesPopUp::ClickBtn() {
  if (NextImage()) return;
  Use<Settings>().SetInt(_key, 1);
  Finish();
}

void UISprinkledPageTutorialPopUp::Finish() {
  HidePopup<UISprinkledPageTutorialPopUp>();
  SoundCenter::GetInstance()->BGStopSound();
}

void UIMainTutorial::Awake() {
  // Pairs go by position, the first image with the first button, so the template's order of both
  // matters.
  const auto images = Object()->GetComponentsInChildren<Image>();
  const auto buttons = Object()->GetComponentsInChildren<Button>();
  // A template with fewer buttons than images leaves the rest unpaired: reading a button that is not there would throw.
  for (size_t i = 0; i < images.size() && i < buttons.size(); ++i) _images.push_back({images[i], buttons[i]});
}

void UIMainTutorial::Start() {
  for (const auto& [image, button] : _images) {
    button->OnClick.Add(this, [object = image->Object()] { object->SetActive(false); });
  }
}

}  // namespace Trovi
