#include "main/bar_scene/top_bars.h"

#include <charconv>
#include <exception>

#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "feed/spread/ui_spread_page.h"
#include "main/badges/home_buttons.h"
#include "main/battery/battery_manager.h"
#include "main/older/points/ui_histroy_leaflet_point_popup.h"
#include "main/tutorial/play_tutorial_manager.h"
#include "map/collect/collect_normal_state.h"
#include "shop/boxes/ui_lp_usage_history_popup.h"
#include "social/hashtag/older/ui_hashtag_page.h"
#include "social/pages/ui_my_page_popup.h"
#include "startup/profile/my_info_base.h"

namespace Trovi {
namespace {

// After a player change the points read "0LP" where the first fill gave " LP".
std::string GroupedPoints() { return ToString(PlayerInfo::GetInstnace()->_i_haveLeafletPoint(), "#,0") + "LP"; }

double Number(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// `where` names the caller in the log line; null writes none. The line names the cause where a stack trace would
// stand: the missing token is no exception here.
void SetQrbText(const Ref<Text>& label, const char* where) {
  std::string count;
  if (!label) return;
  if (FirstTokenCount(count)) return label->SetPlainText(count);
  if (where) Log::Error(std::string("::Exception ") + where + " stackTrace: the member has no token");
}

}  // namespace

bool FirstTokenCount(std::string& text) {
  const auto& symbols = PlayerInfo::GetInstnace()->PlayerData.myPage.symbol_list;
  if (symbols.empty()) return false;
  text = symbols.front().remainder_cnt;
  return true;
}

// ---- WhiteTopBar

void WhiteTopBar::Awake() {
  _batteryCount = Object()->Child<Text>("Battery_Text");
  _LpPoint = Object()->Child<Text>("LP_Text");
  _nickName = Object()->Child<Text>("NickName_Text");
  _tokenCountText = Object()->Child<Text>("TokenRemainder_Text");
  _tokenDipositSlider = Object()->Child<Slider>("TokenRemainder_Slider");
  _mainRedDotObjs = Object()->Child("Main_RedDot");
  _redDotObjs = {Object()->Child("Mission_RedDot"), Object()->Child("RandomBox_RedDot")};
  Object()->Child<Button>("LPHistory_Btn")->OnClick.Add(this, &WhiteTopBar::ShowLPHistoryPopUp);
  Object()->Child<Button>("BatteryPlus_Btn")->OnClick.Add(this, &WhiteTopBar::BatteryPlusClick);
  Object()->Child<Button>(QRB_PLUS_BUTTON)->OnClick.Add(this, &WhiteTopBar::ClickQRBPlusButton);
  Object()->Child<Button>(LP_PLUS_BUTTON)->OnClick.Add(this, &WhiteTopBar::ClickLPPlusButton);
  Object()->Child<Button>("NickName_Btn")->OnClick.Add(this, &WhiteTopBar::ShowProfilePopUp);
  _qrbText = Object()->Child<Text>(QRB_TEXT);
  _mainRedDotObjs->SetActive(false);
  for (const auto& badge : _redDotObjs) badge->SetActive(false);
  SetQrbCount();
  _lpImgRect = _LpPoint->Object()->Parent();
}

void WhiteTopBar::Start() {
  _events.Add(PlayerInfo::GetInstnace()->ChangeValueCallBack, this, &WhiteTopBar::UpdateUserInfoUI);
  _events.Add(NormalState::SetTokenRemainder(), this, &WhiteTopBar::UpdateTokenRemainder);
}

void WhiteTopBar::OnEnable() {
  const auto player = PlayerInfo::GetInstnace();
  _nickName->SetPlainText(player->_s_userName());
  _batteryCount->SetPlainText(BatteryManager::Instance()->ToString());
  _LpPoint->SetPlainText(PointsText(player->_i_haveLeafletPoint()));
  // The figures may have come before this bar first showed, when it was not yet listening: left out, its reserve
  // would read 0 % until the next figures.
  if (!GlobalConfig::GetInstance()->TotalTokenCount.empty()) UpdateTokenRemainder();
}

void WhiteTopBar::Update() { _batteryCount->SetPlainText(BatteryManager::Instance()->ToString()); }

void WhiteTopBar::UpdateUserInfoUI() {
  _nickName->SetPlainText(PlayerInfo::GetInstnace()->_s_userName());
  _LpPoint->SetPlainText(GroupedPoints());
  SetQrbCount();
}

void WhiteTopBar::SetQrbCount() { SetQrbText(_qrbText, "WhiteTopBar>SEtQrbCount"); }

void WhiteTopBar::UpdateRedDot(RED_DOT_TYPE type, bool enable) {
  const auto index = static_cast<size_t>(type);
  if (index >= _redDotObjs.size()) return;  // MAX_TYPE names no badge: indexing it would read past the array
  _redDotObjs[index]->SetActive(enable);
  _mainRedDotObjs->SetActive(_redDotObjs[0]->ActiveSelf() || _redDotObjs[1]->ActiveSelf());
}

void WhiteTopBar::UpdateTokenRemainder() {
  const auto& game = *GlobalConfig::GetInstance();
  const double total = Number(game.TotalTokenCount);
  // A total that is missing, not a number or written otherwise than "0" ("0.0") is read as nothing left, as "0" is:
  // dividing by it would show the reserve as an infinite or undefined percentage.
  if (game.TotalTokenCount == "0" || total <= 0) {
    _tokenCountText->SetPlainText(" 토큰 매장량 : 0%");
    _tokenDipositSlider->SetValue(0);
    return;
  }
  const double left = 1 - Number(game.TotalIssueTokenCount) / total;
  _tokenCountText->SetPlainText(Format(TOKEN_REMAINDER_TEXT, left * 100));
  _tokenDipositSlider->SetValue(static_cast<float>(left));
}

void WhiteTopBar::ShowLPHistoryPopUp() { ShowPopup<UIHistroyLeafletPointPopUp>(); }

// The wallet is reached from the bottom bar's own entry; the token count's button leads nowhere.
void WhiteTopBar::ClickQRBPlusButton() {}

void WhiteTopBar::ClickLPPlusButton() { ShowPopup<UILPUsageHistoryPopUp>(); }

void WhiteTopBar::BatteryPlusClick() { BatteryManager::Instance()->BuyBattery(); }

// The map goes while the page covers it, and comes back when the page closes: left hidden, the collect page would
// come back with no map.
void WhiteTopBar::ShowProfilePopUp() {
  UISpreadPage::SetVisibleMap(false);
  if (const auto page = OpenMyPage()) page->OnHidePopup.Add(this, [] { UISpreadPage::SetVisibleMap(true); });
}

void WhiteTopBar::RequestBasketballRankingData() { ShowBasketballRanking(); }

void WhiteTopBar::InitTutorial() {
  if (const auto tutorials = PlayTutorialManager::Instance()) tutorials->SetUIRectPos(_lpImgRect, 4);
}

// ---- BlackTopBar

void BlackTopBar::Awake() {
  c_activeToggleColor = Color::FromArgb(Object()->Get("activeToggleColor").AsString(), Color{1, 1, 1, 1});
  c_deactiveToggleColor = Color::FromArgb(Object()->Get("deactiveToggleColor").AsString(), Color{1, 1, 1, 0.5f});
  label_recomment = Object()->Child<Text>("label_recomment");
  label_follow = Object()->Child<Text>("label_follow");
  btn_findHashtag = Object()->Child<Button>("btn_findHashtag");
  btn_following = Object()->Child<Button>("btn_following");
  btn_recommend = Object()->Child<Button>("btn_recommend");
  AddEvent();
  Object()->Child<Button>("btn_profile")->OnClick.Add(this, &BlackTopBar::ClickProfile);
}

void BlackTopBar::AddEvent() {
  btn_findHashtag->OnClick.Add(this, &BlackTopBar::HashTagClick);
  btn_following->OnClick.Add(this, [this] { Press(btn_following, Toggle_Type::Following_Type); });
  btn_recommend->OnClick.Add(this, [this] { Press(btn_recommend, Toggle_Type::Recommend_Type); });
}

void BlackTopBar::Press(Ref<Button> button, Toggle_Type type) {
  ActiveToggle(type);
  ToggleBtnMsg(button, type);
}

void BlackTopBar::ActiveToggle(Toggle_Type type) {
  if (type == Toggle_Type::Max_Type) return;
  const bool following = type == Toggle_Type::Following_Type;
  label_follow->SetColor(following ? c_activeToggleColor : c_deactiveToggleColor);
  label_recomment->SetColor(following ? c_deactiveToggleColor : c_activeToggleColor);
}

void BlackTopBar::HashTagClick() {
  const auto page = UIHashtagPage::GetInstance();
  if (!page) return;
  page->LaunchPanel(true);
  Announce(page->OnHidePopup);
}

void BlackTopBar::ClickProfile() {
  if (const auto page = OpenMyPage()) Announce(page->OnHidePopup);
}

// A page has opened over the videos; its close is told once.
void BlackTopBar::Announce(Event<void()>& pageHidden) {
  TopBarPopUpOpenMsg();
  pageHidden.Add(this, [this] { TopBarPopUpCloseMsg(); });
}

// ---- UIDefaultMyInfoTopBar

void UIDefaultMyInfoTopBar::Start() {
  _batteryCnt = Object()->Child<Text>("Battery_Text");
  _lpCnt = Object()->Child<Text>("LP_Text");
  _qrbCnt = Object()->Child<Text>("QRB_Text");
  PlayerInfo::GetInstnace()->ChangeValueCallBack.Add(this, &UIDefaultMyInfoTopBar::UpdateUserInfoUI);
  UpdateUserInfoUI();
  Object()->Child<Button>("BatteryPlus_Btn")->OnClick.Add([] { BatteryManager::Instance()->BuyBattery(); });
  Object()->Child<Button>("LPPlus_Btn")->OnClick.Add([] { ShowPopup<UILPUsageHistoryPopUp>(); });
}

void UIDefaultMyInfoTopBar::Update() {
  if (_batteryCnt) _batteryCnt->SetPlainText(BatteryManager::Instance()->ToString());
}

void UIDefaultMyInfoTopBar::UpdateUserInfoUI() {
  _lpCnt->SetPlainText(GroupedPoints());
  SetQrbText(_qrbCnt, nullptr);
}

void UIDefaultMyInfoTopBar::OnDestroy() {
  PlayerInfo::GetInstnace()->ChangeValueCallBack.Remove(this, &UIDefaultMyInfoTopBar::UpdateUserInfoUI);
}

}  // namespace Trovi
