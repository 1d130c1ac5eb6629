#include "main/missions/ui_mission_detail_popup.h"

#include "core/popup/ui_popup_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "main/badges/home_buttons.h"
#include "main/home/ui_home_page.h"
#include "main/shell/ui_main_page_manager.h"
#include "map/popup/ui_map_popup.h"
#include "startup/profile/ui_my_info_popup.h"

namespace Trovi {
namespace {

// As the bottom bar does it: a page whose toggle is off is entered by turning the toggle on. A bare ChangePage would
// stop at the toggle that is off and leave the button doing nothing.
void EnterMainPage(UIMainPageManager& pages, PAGE_TYPE page) {
  if (pages.CurPageType == page) return pages.ChangePage(page);
  pages.ChangeToggle(page);
}

}  // namespace

void UIMissionDetailPopUp::Init() {
  Child<Button>("Close_Btn")->OnClick.Add(this, &UIMissionDetailPopUp::Close);
  Child<Button>("Participate_Btn")->OnClick.Add(this, &UIMissionDetailPopUp::Participate);
}

void UIMissionDetailPopUp::Show(const UIMissionDetailPopUpParam& parameter) {
  UIPopupBase::Show();
  const MissionData& mission = parameter.Data;
  _sceneType = mission.scene_type;
  Child<Image>("Icon_Img")->SetSprite(parameter.IconSprite);
  Child<Text>("MissionTitle")->SetText(mission.title);
  Child<Text>("MissionSubTitle")->SetText(mission.subtitle);
  Child<Text>("Reward_Text")->SetText(mission.reward_text);
  Child<Text>("Date")->SetText(mission.period);
  Child<Text>("RewardSubText")->SetText(mission.reward_contents);
  Child<Text>("DescSubText")->SetText(mission.method_contents);
  Child("Participate_Btn")->SetActive(_sceneType != SCENE_TYPE::NONE);
}

void UIMissionDetailPopUp::Participate() {
  const auto pages = UIMainPageManager::Instance();
  const bool pageless = _sceneType == SCENE_TYPE::WALLET || _sceneType == SCENE_TYPE::SHOPPING;
  // Opened outside the main scene there is no page manager, and these two would use a null one.
  if (pageless && !pages) return;
  switch (_sceneType) {
    case SCENE_TYPE::BASKETBALL:
      LeaveMissions();
      return ShowBasketballRanking();
    case SCENE_TYPE::FINDING_TOKEN:
    case SCENE_TYPE::ARVIEW:
      LeaveMissions();
      return UIMapPopUp::Open();
    case SCENE_TYPE::WALLET:
      LeaveMissions();
      // It turns the home toggle on and enters the page itself, as EnterMainPage would, before the tab.
      return pages->ChangeHomeSubState(static_cast<int>(UIHomePage::SUB_TYPE::ELECTRONIC_WALLET_TYPE));
    case SCENE_TYPE::SHOPPING:
      LeaveMissions();
      return EnterMainPage(*pages, PAGE_TYPE::SHOP_TYPE);
    case SCENE_TYPE::FOLLOWING_FOLLOWER:
      ShowPopup<UIMyInfoPopUp>();
      return;
    default:
      return;
  }
}

void UIMissionDetailPopUp::LeaveMissions() {
  Close();
  HidePopup<UIMissionPopUp>();
}

}  // namespace Trovi
