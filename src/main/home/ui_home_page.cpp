/*
 * Start looks up the page's parts by child name, builds the tabs and header, then subscribes to
 * player changes, each of which redraws the header. Tabs are driven by their toggles: a change of
 * value reaches ChangeSubState, which exits the current tab and enters the new one, with
 * _curSubState and _curStateType kept in step. The lookups must come before everything else in
 * Start, as the later steps dereference what they find.
 */
#include "main/home/ui_home_page.h"

#include <utility>

#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sprite_loader_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "main/home/balance_digits.h"
#include "main/home/reward/ui_reward_sub_state.h"
#include "main/home/videos/ui_video_sub_state.h"
#include "main/home/wallet/ui_electronic_wallet_sub_state.h"
#include "main/shell/ui_main_page_manager.h"
#include "main/shell/ui_toggle_text_color_change.h"
#include "main/tutorial/play_tutorial_manager.h"
#include "map/popup/ui_map_popup.h"
#include "net/images/url_picture.h"
#include "net/tables/data_table_manager.h"
#include "platform/analytics.h"
#include "records/tables/grade_tables.h"
#include "shop/boxes/ui_lp_usage_history_popup.h"
#include "social/profile/ui_profile_popup.h"
#include "wallet/pay/qrb_pay_banner.h"
#include "wallet/staking/ui_staking_main_popup.h"
#include "wallet/vip/ui_vip_info_popup.h"

namespace Trovi {
namespace {

// The order must follow SUB_TYPE, since SetUpTabs uses one index for tab, toggle and enum value.
// Index 2 gives "Video_Toggle", whose listener asks for VIDEO_TYPE.
constexpr const char* _subPageNameArray[] = {"Reward", "ElectronicWallet", "Video"};
const std::string kGradeSheet = PathManager::UI_ATLAS_NEW_PATH + "UILevelNStakingIcon/UILevelNStakingIcon";

constexpr size_t IndexOf(SUB_TYPE type) { return static_cast<size_t>(type); }

// A grade without a row in its table, or whose row names no icon, still shows the lowest grade's icon, rather than an
// empty box.
template <class Table>
std::string GradeIcon(uint64_t serialno, std::string_view fallback) {
  const Table* row = Row<Table>(serialno);
  return row && !row->icon.empty() ? row->icon : std::string(fallback);
}

}  // namespace

// The result is a reference, so one call serves both to set the flag and, in Start, to read and
// clear it.
bool& UIHomePage::OpenMapPopUp() {
  struct Flag {
    bool open = false;
  };
  return PerRun<Flag>().open;
}

Ref<UIHomePage> UIHomePage::Current() {
  const auto pages = UIMainPageManager::Instance();
  if (!pages || !pages->PageArray()[0]) return nullptr;
  return pages->PageArray()[0]->GetComponent<UIHomePage>();
}

// Defined here rather than in the header because the unique_ptr members need the full QRBPayBanner
// type to destroy it, and the header only declares that class.
UIHomePage::UIHomePage() = default;
UIHomePage::~UIHomePage() = default;

UIHomePage::UIElectronicWalletSubState* UIHomePage::WalletTab() const {
  // The cast is unchecked: it relies on SetUpTabs putting a UIElectronicWalletSubState in slot 1.
  // Before that the slot is empty and the result is null.
  return static_cast<UIElectronicWalletSubState*>(_subStateArray[IndexOf(SUB_TYPE::ELECTRONIC_WALLET_TYPE)].get());
}

// The page keeps no map camera or ground: the map's world is made when the map first opens, not with every main scene,
// whose pages would otherwise pay for a 3D world at each draw; the map popup finds both as it opens.
void UIHomePage::Start() {
  FindTemplateParts();
  _enableTPColor = Color::FromArgb(Object()->Get("enableTPColor").AsString(), Color::Black());
  _disableTPColor = Color::FromArgb(Object()->Get("disableTPColor").AsString(), Color{0.5f, 0.5f, 0.5f, 1});
  _bannerPanel = std::make_unique<QRBPayBanner>(this);
  // The page's own OnEnable passes the banner over while it is null, so a banner made here has to
  // be enabled by hand.
  _bannerPanel->OnEnable();
  _bannerPanel->Start();
  SetUpTabs();
  WireHeader();
  FindDigits();
  PlayerInfo::GetInstnace()->ChangeValueCallBack.Add(this, &UIHomePage::ChangeUserData);
  // The subscription reports later changes, so the first fill is made directly. It needs the
  // colours and digit texts found above.
  ChangeUserData();
  // The exchange clears the flag as it reads it, so a later Start does not open the map again. The
  // early return skips the build ahead, as the map is being opened anyway.
  if (std::exchange(OpenMapPopUp(), false)) return OpenMapAfterArScene();
  // The map is the slowest popup to build: the page builds it in its first frames, so that its door only shows it.
  if (const auto popups = UIPopupManager::Instance()) popups->BuildAhead<UIMapPopUp>();
}

void UIHomePage::FindTemplateParts() {
  _profileBtn = Child<Button>("Profile_Btn");
  _profileImg = Child<UrlPicture>("Profile_Img");
  _idText = Child<Text>("Id_Text");
  _nickNameText = Child<Text>("NickName_Text");
  _tpCountGroup = Child("TpCount_Group");
  _tpHistoryBtn = Child<Button>("TpHistory_Btn");
  _levelBtn = Child<Button>("Level_Btn");
  _levelImg = Child<Image>("Level_Img");
  _stakingBtn = Child<Button>("Staking_Btn");
  _stakingImg = Child<Image>("Staking_Img");
  _subToggleGroup = Child("SubToggleGroup");
}

void UIHomePage::SetUpTabs() {
  _subStateArray[0] = std::make_unique<UIRewardSubState>(Child("Reward"));
  _subStateArray[1] = std::make_unique<UIElectronicWalletSubState>(Child("ElectronicWallet"));
  _subStateArray[2] = std::make_unique<UIVideoSubState>(Child("Video"));
  for (size_t i = 0; i < _subStateArray.size(); ++i) {
    _subStateArray[i]->Init(*this);
    _subStateArray[i]->SubPage()->SetActive(false);
    _toggleArray[i] = _subToggleGroup->Child<Toggle>(std::string(_subPageNameArray[i]) + TOGGLE_PREFIX);
    // Turned off silently and before the listener is added, so that turning the first toggle on
    // below is a real change that enters its tab.
    _toggleArray[i]->SetIsOnWithoutNotify(false);
    // The new value is ignored because ChangeSubState reads the toggle itself, and returns at once
    // for one that was turned off.
    _toggleArray[i]->OnValueChanged.Add(this, [this, i](bool) { ChangeSubState(static_cast<SUB_TYPE>(i)); });
  }
  _toggleArray[0]->SetIsOn(true);
  _toggleArray[0]->GetComponent<UIToggleTextColorChange>()->OnValueChagned(true);
}

void UIHomePage::WireHeader() {
  _profileBtn->OnClick.Add(this, &UIHomePage::ClickProfileButton);
  _levelBtn->OnClick.Add([] { ShowPopup<UIVipInfoPopUp>(); });
  _stakingBtn->OnClick.Add([] { ShowPopup<UIStakingMainPopUp>(); });
  _tpHistoryBtn->OnClick.Add([] { ShowPopup<UILPUsageHistoryPopUp>(); });
}

void UIHomePage::FindDigits() {
  for (int i = 0; i < TP_TEXT_MAX_COUNT; ++i) {
    // Child names count from 1: index 0 finds "Point_1_Back" and index 6 finds "Point_7_Back".
    _tpCountTextArray[i] = _tpCountGroup->Child(Format(POINT_BACK, i + 1))->GetComponentInChildren<Text>();
  }
}

void UIHomePage::OnEnable() {
  if (_bannerPanel) _bannerPanel->OnEnable();
}

void UIHomePage::OnDisable() {
  if (_bannerPanel) _bannerPanel->OnDisable();
}

void UIHomePage::OnDestroy() {
  if (const auto player = PlayerInfo::GetInstnace()) {
    // This must name the same object and method that Start added, or the player's callback list
    // would keep an entry for a destroyed page.
    player->ChangeValueCallBack.Remove({this, &UIHomePage::ChangeUserData});
  }
}

void UIHomePage::OpenMapAfterArScene() {
  ShowFirstVisitTutorial(MAIN_TUTORIAL_TYPE::AroundEvent);
  UIMapPopUp::Open();
}

void UIHomePage::ChangeUserData() {
  const auto player = PlayerInfo::GetInstnace();
  _profileImg->SetUrlKeepingShown(player->_s_profileImageUrl());
  _nickNameText->SetPlainText(player->_s_userName());
  _idText->SetPlainText(player->MyInfo().id);
  ShowGrades();
  ShowBalance();
}

void UIHomePage::ShowGrades() {
  const auto& info = PlayerInfo::GetInstnace()->MyInfo();
  const std::string vip = GradeIcon<VipDataTable>(info.vip_info.vip_serialno, "level_1");
  _levelImg->SetSprite(SpriteLoaderManager::GetSprite(kGradeSheet, ".png", vip));
  // Serial 0 means no active staking and skips the table. A serial other than 0 whose row is
  // missing ends at the same "staking_0" icon, through the fallback.
  const std::string staking = info.active_staking_serialno == 0
                                  ? "staking_0"
                                  : GradeIcon<StakingDataTable>(info.active_staking_serialno, "staking_0");
  _stakingImg->SetSprite(SpriteLoaderManager::GetSprite(kGradeSheet, ".png", staking));
}

void UIHomePage::ShowBalance() {
  const auto digits = BalanceDigits(PlayerInfo::GetInstnace()->_i_haveLeafletPoint());
  // The loop runs over the digits, not the texts, so BalanceDigits must return no more than
  // TP_TEXT_MAX_COUNT entries. Fewer would leave the remaining texts as they were.
  for (size_t i = 0; i < digits.size(); ++i) {
    _tpCountTextArray[i]->SetPlainText(std::string(1, digits[i].digit));
    _tpCountTextArray[i]->SetColor(digits[i].enabled ? _enableTPColor : _disableTPColor);
  }
}

void UIHomePage::ChangeSubToggle(SUB_TYPE subState, bool value) {
  // at() throws for MAX_TYPE, which is one past the last toggle. A toggle not yet found is null
  // and is passed over below.
  const Ref<Toggle>& toggle = _toggleArray.at(IndexOf(subState));
  if (toggle && toggle->IsOn() != value) toggle->SetIsOn(value);
}

void UIHomePage::ChangeSubState(SUB_TYPE subState) {
  const size_t index = IndexOf(subState);
  if (index >= _toggleArray.size() || !_toggleArray[index] || !_toggleArray[index]->IsOn()) return;
  // Entering the current tab again would repeat its work; for the video tab that means a fresh
  // request for the first page.
  if (subState == _curStateType) return;
  if (_curSubState) _curSubState->Exit();
  _curSubState = _subStateArray[index].get();
  // Set before Enter, so that code run by the new tab already reads it as the current one.
  _curStateType = subState;
  _curSubState->Enter();
  LogContentSelection("Sub Menu Change = " + std::string(EnumName(subState)));
}

void UIHomePage::Enter() {
  MainScenePageBase::Enter();
  // Before Start there are no toggles yet, and Start enters the first tab itself.
  if (!_toggleArray[0]) return;
  // Coming back while another tab is current, the toggle's listener does the switch. Returning
  // here keeps the first tab from being entered twice.
  if (!_toggleArray[0]->IsOn()) return _toggleArray[0]->SetIsOn(true);
  // A first tab that was on before its listener came has no state yet, and entering none would crash: it gets one as
  // if tapped.
  if (!_curSubState) return ChangeSubState(static_cast<SUB_TYPE>(0));
  // Called directly, since ChangeSubState would return early for a tab that is already current.
  _curSubState->Enter();
}

void UIHomePage::ClickProfileButton() {
  UIProfilePopUp::Open(UIProfilePopUp::PlayerNumber(), UIProfilePopUp::UserType::MySelf, true);
}

}  // namespace Trovi
