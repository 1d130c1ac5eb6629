/*
 * Fills the three blocks of my page: the profile, the middle menu and the balances. The profile
 * block asks for the member's profile, shows it and then hands the whole reply on through
 * onLoadUserProfileInfo; the middle menu listens there, so one request serves both blocks. The
 * menu can subscribe only if the page and its profile block exist when it starts. The balances
 * take no part in that: they are redrawn when PlayerInfo or BatteryManager raises its event, or
 * when the block is enabled.
 */
#include "social/pages/my_page_blocks.h"

#include "core/overlay/message_box.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "feed/spread/spread_video_record.h"
#include "main/badges/home_buttons.h"
#include "main/battery/battery_manager.h"
#include "main/shell/ui_main_page_manager.h"
#include "net/data_module/data_module.h"
#include "shop/boxes/ui_lp_usage_history_popup.h"
#include "shop/coupons/ui_coupon_page.h"
#include "social/pages/ui_my_page_popup.h"

namespace Quarno {
namespace {

constexpr char kNoIntroduction[] = "아직 자기 소개 없음";
constexpr char kUnreadableProfile[] = "유저 정보 로딩 중 오류가 발생했습니다!";

// What members wrote shows as it stands, markup and all.
void SetLabel(const Ref<Text>& label, std::string_view text) {
  if (label) label->SetPlainText(text);
}

std::string Grouped(const Json& value) { return Format("{0:#,0}", Trovi::IntegerOf(value)); }

// Every field of the profile reply that the block reads; a missing one makes the reply unreadable.
const Json& Field(const Json& reply, std::string_view key) {
  // Caught in OnLoadUserProfile, which turns it into the message box; the key in the text goes to
  // the log.
  if (!reply.Has(key)) throw std::runtime_error(Format("the profile has no {0}", key));
  return reply[key];
}

}  // namespace

void UIMyProfile::Awake() {
  label_nick = Object()->Find<Text>("label_nick");
  label_id = Object()->Find<Text>("label_id");
  label_followerCnt = Object()->Find<Text>("label_followerCnt");
  label_followingCnt = Object()->Find<Text>("label_followingCnt");
  label_favoriteCnt = Object()->Find<Text>("label_favoriteCnt");
  label_profileDescription = Object()->Find<Text>("label_profileDescription");
}

// The labels are emptied before the request goes out, so the old values do not stand while it
// runs. If it fails they stay empty, as OnLoadUserProfile then writes nothing.
void UIMyProfile::SetStage() {
  for (const auto& label :
       {label_nick, label_id, label_followerCnt, label_followingCnt, label_favoriteCnt, label_profileDescription}) {
    SetLabel(label, "");
  }
  LoadUserProfile();
}

void UIMyProfile::LoadUserProfile() {
  Trovi::DataModule::GetInstance()->LoadData_new(Trovi::LOAD_DATA_API::USER_PROFILE,
                                                 {{"mb_no", Trovi::PlayerInfo::GetInstnace()->_s_no()}},
                                                 {this, &UIMyProfile::OnLoadUserProfile}, {.showLabel = true});
}

void UIMyProfile::OnLoadUserProfile(bool success, const Json& reply, const std::string& text) {
  if (!success) {
    Log::Info("::Exception UIMyInfoPopup>LoadUserProfile " + text);
    return;
  }
  try {
    // ShowProfile writes label by label, so a reply without mb_like_cnt has already filled the
    // nickname, the id and two counts when it throws.
    ShowProfile(reply);
  } catch (const std::exception& error) {
    Log::Info(std::string("::Exception UIMyProfile>LoadUserProfile :") + error.what());
    Trovi::ShowMessageBox(kUnreadableProfile);
    return;
  }
  // Reached only when the profile fields could all be read. It stands after the try block, so an
  // exception from a listener is not reported as an unreadable profile.
  onLoadUserProfileInfo(reply);
}

void UIMyProfile::ShowProfile(const Json& reply) {
  SetLabel(label_nick, Field(reply, "mb_nick").AsString());
  SetLabel(label_id, Field(reply, "mb_id").AsString());
  SetLabel(label_followerCnt, Grouped(Field(reply, "mb_follower_cnt")));
  SetLabel(label_followingCnt, Grouped(Field(reply, "mb_following_cnt")));
  SetLabel(label_favoriteCnt, Grouped(Field(reply, "mb_like_cnt")));
  const std::string introduction = Field(reply, "mb_profile").AsString();
  // The conditional yields a temporary std::string that lives until the call ends; a string_view
  // kept beyond this line would dangle.
  SetLabel(label_profileDescription, introduction.empty() ? kNoIntroduction : introduction);
}

}  // namespace Quarno

namespace Trovi {
namespace {

constexpr char kPartlyUnreadable[] = "프로필 일부 정보 로딩에 오류가 있습니다! 다시 시도해 주세요";

std::string Ranking(const Json& value) {
  const int rank = IntegerOf(value);
  return rank == 0 ? "참여이력 없음" : Format("{0:#,0}", rank);
}

// Unlike SetLabel this goes through SetText, so pass it only text built here from fixed words and
// numbers, not what a member wrote.
void SetIfShown(const Ref<Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void UIMyPageMiddleMenu::Start() {
  label_basketHistoryInfo = Object()->Find<Text>("label_basketHistoryInfo");
  label_bossHistoryInfo = Object()->Find<Text>("label_bossHistoryInfo");
  label_couponPieceCnt = Object()->Find<Text>("label_couponPieceCnt");
  label_couponCnt = Object()->Find<Text>("label_couponCnt");
  const auto bind = [this](std::string_view name, auto handler) {
    if (const auto button = Object()->Find<Button>(name)) button->OnClick.Add(this, handler);
  };
  bind("btn_viewRank", [this] { LaunchViewBasketRank(); });
  bind("btn_couponPiece", [this] { OpenCoupons(false); });
  bind("btn_coupon", [this] { OpenCoupons(true); });
  bind("btn_useLPHistory", [] { ShowPopup<UILPUsageHistoryPopUp>(); });
  bind("btn_barCode", [this] { OpenPay(); });
  if (const auto page = UIMyPagePopup::Existing(); page && page->uiMyProfile) {
    page->uiMyProfile->onLoadUserProfileInfo.Add(this, &UIMyPageMiddleMenu::OnLoadUserProfileInfo);
  }
}

void UIMyPageMiddleMenu::LaunchViewBasketRank() { OpenBasketball(); }

void UIMyPageMiddleMenu::OpenCoupons(bool inventory) {
  // My page is closed before the coupon page opens; btn_coupon passes true for the inventory,
  // btn_couponPiece false.
  if (const auto page = UIMyPagePopup::Existing()) page->LaunchPanel(false);
  UICouponPage::ChooseCouponTab(inventory);
}

void UIMyPageMiddleMenu::OpenPay() {
  if (const auto page = UIMyPagePopup::Existing()) page->LaunchPanel(false);
  if (const auto shell = UIMainPageManager::Instance()) {
    shell->ChangeToggle(PAGE_TYPE::QRB_PAY_TYPE);
    shell->ChangePage(PAGE_TYPE::QRB_PAY_TYPE);
  }
}

// Each ranking is read before its label is checked, so a missing value throws even where the label
// is absent. A ranking of 12 reads "보스전 랭킹-12".
void ShowRankings(const Json& reply, const Ref<Text>& basketball, const Ref<Text>& boss) {
  SetIfShown(basketball, Format("AR농구게임 랭킹-{0}", Ranking(reply["mb_basketball_ranking"])));
  SetIfShown(boss, Format("보스전 랭킹-{0}", Ranking(reply["mb_boss_ranking"])));
}

// The values are read in order and the first bad one ends the run: with mb_ib_count unreadable,
// both rankings are new while the piece and coupon counts keep their former text. The notice
// therefore speaks of a part only.
void UIMyPageMiddleMenu::OnLoadUserProfileInfo(const Json& reply) {
  try {
    ShowRankings(reply, label_basketHistoryInfo, label_bossHistoryInfo);
    SetIfShown(label_couponPieceCnt, Format("{0:#,0}", IntegerOf(reply["mb_ib_count"])));
    SetIfShown(label_couponCnt, Format("{0:#,0}", IntegerOf(reply["mb_coupon_count"])));
  } catch (const std::exception&) {
    ShowNotice(kPartlyUnreadable);
  }
}

void UIMyPagePopupTopIndicate::Awake() {
  label_qrbCoinValue = Object()->Find<Text>("label_qrbCoinValue");
  label_lpValue = Object()->Find<Text>("label_lpValue");
  label_batteryValue = Object()->Find<Text>("label_batteryValue");
  PlayerInfo::GetInstnace()->ChangeValueCallBack.Add(this, &UIMyPagePopupTopIndicate::UpdatePlayerInfo);
  if (const auto batteries = BatteryManager::Instance()) {
    batteries->UpdateBatteryCountMsg.Add(this, &UIMyPagePopupTopIndicate::UpdateBattery);
  }
}

// The events tell only of later changes, so the current values are drawn here.
void UIMyPagePopupTopIndicate::OnEnable() {
  UpdatePlayerInfo();
  UpdateBattery();
}

void UIMyPagePopupTopIndicate::UpdatePlayerInfo() {
  try {
    const auto player = PlayerInfo::GetInstnace();
    const auto& tokens = player->PlayerData.myPage.symbol_list;
    // A player with no token has no first entry: that is logged below, and both labels keep what they show.
    const double balance = std::stod(tokens.at(0).remainder_cnt);
    // Both labels wait for the balance to be parsed: std::stod throws on text that does not start
    // with a number, and then the LP label keeps its old text as well.
    if (label_qrbCoinValue) label_qrbCoinValue->SetText(Format("{0:N2}", balance));
    if (label_lpValue) label_lpValue->SetText(Format("{0:#,###}", player->_i_haveLeafletPoint()) + " LP");
  } catch (const std::exception& error) {
    Log::Info(std::string("::Exception UIMyPagePopupTopIndicate :") + error.what());
  }
}

void UIMyPagePopupTopIndicate::UpdateBattery() {
  if (const auto batteries = BatteryManager::Instance(); batteries && label_batteryValue) {
    label_batteryValue->SetText(batteries->ToString());
  }
}

}  // namespace Trovi
