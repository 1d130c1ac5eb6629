#include "feed/spread/ui_spread_page_topmenu.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "social/hashtag/older/ui_hashtag_page.h"
#include "social/pages/ui_my_page_popup.h"

namespace Trovi {

void UISpreadTabRepress::OnPointerDown(const PointerEvent&) { b_wasOn = GetComponent<Toggle>()->IsOn(); }

void UISpreadTabRepress::OnPointerClick(const PointerEvent&) {
  if (b_wasOn) OnRepressed();
}

void UISpreadPageTopmenu::Awake() {
  c_activeToggleColor = Color::FromArgb(Object()->Get("c_activeToggleColor").AsString(), c_activeToggleColor);
  c_deactiveToggleColor = Color::FromArgb(Object()->Get("c_deactiveToggleColor").AsString(), c_deactiveToggleColor);
  label_recomment = Child<Text>("label_recomment");
  label_follow = Child<Text>("label_follow");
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

// The tab toggles are set too, silently, so that the kit's mark under the chosen tab agrees with its label.
void UISpreadPageTopmenu::ChangeMenuType(ToggleType toggleType) {
  if (!TabOf(toggleType)) return;
  const bool following = toggleType == ToggleType::Following_Type;
  label_follow->SetColor(following ? c_activeToggleColor : c_deactiveToggleColor);
  label_recomment->SetColor(following ? c_deactiveToggleColor : c_activeToggleColor);
  btn_following->SetIsOnWithoutNotify(following);
  btn_recommend->SetIsOnWithoutNotify(!following);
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
