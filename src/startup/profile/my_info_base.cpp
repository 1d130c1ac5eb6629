#include "startup/profile/my_info_base.h"

#include <charconv>

#include "core/player/player_info.h"
#include "engine/base/format.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "main/battery/battery_manager.h"
#include "net/images/url_picture.h"

namespace Trovi {
namespace {

// The picture waits greyed, and stays so when it cannot come.
constexpr Color kWaitingTint{0.5f, 0.5f, 0.5f, 1};

// The first of the member's tokens, as a whole number with separators; 0 when the member has none.
std::string FirstTokenText() {
  const auto& symbols = PlayerInfo::GetInstnace()->PlayerData.myPage.symbol_list;
  double count = 0;
  if (!symbols.empty()) {
    const std::string& text = symbols.front().remainder_cnt;
    std::from_chars(text.data(), text.data() + text.size(), count);
  }
  return Format("{0:#,0}", count);
}

}  // namespace

std::string PointsText(uint64_t points) { return ToString(points, "#,###") + " LP"; }

MyInfoBase::MyInfoBase(Ref<SceneObject> strip)
    : _batteryCount(strip->Child<Text>("Battery_Text")),
      _LpPoint(strip->Child<Text>("LP_Text")),
      _nickName(strip->Child<Text>("NickName_Text")),
      _profileIcon(strip->Child<UrlPicture>("Profile_Img")) {
  _qrbText = strip->Find<Text>("QRB_Text");
  _profileIcon->OnLoaded.Add(this, &MyInfoBase::SnapDownLoaded);
}

void MyInfoBase::InitMyInfo() {
  UpdateMyInfo();
  UpdateBattery();
}

void MyInfoBase::UpdateMyInfo() {
  const auto player = PlayerInfo::GetInstnace();
  _nickName->SetPlainText(player->_s_userName());
  ShowPicture(player->_s_profileImageUrl());
  _LpPoint->SetPlainText(PointsText(player->_i_haveLeafletPoint()));
  if (_qrbText) _qrbText->SetPlainText(FirstTokenText());
}

void MyInfoBase::ShowPicture(const std::string& url) {
  _profileIcon->SetUrl(url);
  if (!_profileIcon->GetTexture()) _profileIcon->Object()->Require<RawImage>()->SetColor(kWaitingTint);
}

void MyInfoBase::SnapDownLoaded(TexturePtr texture) {
  if (texture) _profileIcon->Object()->Require<RawImage>()->SetColor(Color::White());
}

void MyInfoBase::UpdateBattery() { _batteryCount->SetPlainText(BatteryManager::Instance()->ToString()); }

void MyInfoBase::DeinitMyInfo() { _profileIcon->Clear(); }

}  // namespace Trovi
