#include "feed/spread/ui_spread_page_topmenu.h"

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "social/hashtag/older/ui_hashtag_page.h"
#include "social/pages/ui_my_page_popup.h"

namespace Trovi {

void UISpreadTabRepress::OnPointerDown(const PointerEvent&) { b_wasOn = GetComponent<Toggle>()->IsOn(); }

void UISpreadTabRepress::OnPointerClick(const PointerEvent&) {
  if (b_wasOn) OnRepressed();
}

void UISpreadPageTopmenu::Awake() {
  btn_findHashtag = Child<Button>("btn_hashtag");
  btn_profile = Child<Button>("btn_profile");
  btn_following = Child<Toggle>("Following_Tab");
  btn_recommend = Child<Toggle>("Recommend_Tab");
}

void UISpreadPageTopmenu::Start() {
  btn_findHashtag->OnClick.Add(this, &UISpreadPageTopmenu::ClickHashtag);
  btn_profile->OnClick.Add(this, &UISpreadPageTopmenu::ClickProfile);
  for (const ToggleType type : {ToggleType::Following_Type, ToggleType::Recommend_Type}) {
    const auto tab = TabOf(type);
    tab->OnValueChanged.Add(this, [this, type](bool on) {
      if (on) ChooseMenu(type);
    });
    if (const auto repress = tab->GetComponent<UISpreadTabRepress>()) {
      repress->OnRepressed.Add(this, [this, type] { ChooseMenu(type); });
    }
  }
}

Ref<Toggle> UISpreadPageTopmenu::TabOf(ToggleType toggleType) const {
  if (toggleType == ToggleType::Following_Type) return btn_following;
  if (toggleType == ToggleType::Recommend_Type) return btn_recommend;
  return nullptr;
}

void UISpreadPageTopmenu::ChooseMenu(ToggleType toggleType) {
  ChangeMenuType(toggleType);
  onChangeMenuType(TabOf(toggleType), toggleType);
}

// The chosen tab takes the active look of its label, the other the inactive one: the kit's tabs give their labels
// that look by which one is on, so turning the right one on colours both labels.
void UISpreadPageTopmenu::ChangeMenuType(ToggleType toggleType) {
  if (!TabOf(toggleType)) return;
  btn_following->SetIsOnWithoutNotify(toggleType == ToggleType::Following_Type);
  btn_recommend->SetIsOnWithoutNotify(toggleType == ToggleType::Recommend_Type);
}

// Both pages forget their hide listeners at each hiding, so every opening subscribes again and each closing is heard
// once. A page whose template is missing has been logged as such, and leaves the feed playing rather than paused
// under nothing.
void UISpreadPageTopmenu::ClickHashtag() {
  const auto hashtags = UIHashtagPage::GetInstance();
  if (!hashtags) return;
  hashtags->LaunchPanel(true);
  hashtags->OnHidePopup.Add(this, &UISpreadPageTopmenu::OnHidePopup);
  onOpenPopup(OPEN_POPUP_TYPE::HASHTAG);
}

void UISpreadPageTopmenu::ClickProfile() {
  const auto page = OpenMyPage();
  if (!page) return;
  page->OnHidePopup.Add(this, &UISpreadPageTopmenu::OnHidePopup);
  onOpenPopup(OPEN_POPUP_TYPE::PROFILE);
}

void UISpreadPageTopmenu::OnHidePopup() { onClosePopup(); }

}  // namespace Trovi
