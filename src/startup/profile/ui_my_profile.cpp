#include "startup/profile/ui_my_profile.h"

#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sprite_loader_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "main/tutorial/play_tutorial_manager.h"
#include "net/images/url_picture.h"
#include "net/tables/data_table_manager.h"
#include "records/tables/grade_tables.h"
#include "social/pages/ui_my_page_popup.h"
#include "wallet/vip/ui_vip_info_popup.h"

namespace Trovi {

// A staking grade that the table does not know gets the plain crown too, and so does a row without an icon, which
// would leave the badge with no crown at all.
std::string UIMyProfile::CrownName() {
  const uint64_t staking = PlayerInfo::GetInstnace()->MyInfo().active_staking_serialno;
  const auto* grade = staking ? Row<StakingDataTable>(staking) : nullptr;
  return grade && !grade->icon.empty() ? grade->icon : DEFALT_CROWN;
}

void UIMyProfile::Awake() {
  _vipRedDot = Child(VIP_RED_DOT);
  _profile = Child<UrlPicture>("Profile_Img");
  _crownImg = Child<Image>("Crown_Img");
  _vipText = Child<Text>("Vip_Text");
  _profileBtn = Child<Button>("Profile_Btn");
  _vipBtn = Child<Button>("Vip_Btn");
}

void UIMyProfile::Start() {
  _profileBtn->OnClick.Add(this, &UIMyProfile::ShowProfilePopUp);
  _vipBtn->OnClick.Add(this, &UIMyProfile::VipClick);
  _events.Add(PlayerInfo::GetInstnace()->ChangeValueCallBack, this, &UIMyProfile::UpdateUserInfoUI);
  UpdateUserInfoUI();
}

void UIMyProfile::UpdateUserInfoUI() {
  const auto player = PlayerInfo::GetInstnace();
  _profile->SetUrl(player->_s_profileImageUrl());
  _vipText->SetPlainText(std::to_string(player->MyInfo().vip_info.vip_serialno));
  _crownImg->SetSprite(
      SpriteLoaderManager::GetSprite(PathManager::UI_ATLAS_PATH + "UIMyProfile/UIMyProfile", ".png", CrownName()));
}

void UIMyProfile::VipClick() { ShowPopup<UIVipInfoPopUp>(); }

void UIMyProfile::ShowProfilePopUp() { OpenMyPage(); }

// A scene without a tutorial manager has no step to place; the missing manager would throw.
void UIMyProfile::SetTutorialUI() {
  if (const auto tutorial = PlayTutorialManager::Instance()) tutorial->SetUIRectPos(_vipBtn->Object(), 2);
}

}  // namespace Trovi
