/*
 * Shows the daily monsters' mileage ladder and lets the player charge mileage or start a fight.
 * Init reads the thresholds, which the level choice, the texts and the four panels all measure
 * against. Changes in the player's values come back through a subscription that redraws the
 * figures and then the panels. Update moves the current level's bar while _changedSlider is set
 * and keeps the reset clock running. A fight passes from a panel's checks to the free functions at
 * the end, which send the request, mark the day's flag and enter the hunt.
 */
#include "ar_hunt/daily/ui_mileage_popup.h"

#include <algorithm>
#include <cmath>

#include "api/hunt.h"
#include "api/reward.h"
#include "ar_hunt/game/hand_off.h"
#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sprite_loader_manager.h"
#include "core/util/util.h"
#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "main/badges/red_dot_manager.h"
#include "main/battery/ui_battery_using_notice_popup.h"
#include "main/tutorial/play_tutorial_manager.h"
#include "net/command/web_net.h"
#include "net/command/web_net_manager.h"
#include "net/tables/data_table_manager.h"
#include "net/tables/lookups.h"
#include "records/tables/daily_tables.h"
#include "shop/boxes/ui_lp_usage_history_popup.h"

namespace Trovi {
namespace {

constexpr const char* kIconSheet = "UIMonsterIcon/UIMonsterIcon";
// The order is that of the levels: entry k goes to the panel of level k + 1, together with entry k
// of the monster names.
constexpr std::array<const char*, 4> kPinSprites = {"cream", "pinky", "pibbo", "gold_pibbo"};
constexpr const char* NUMBER_OF_CHARGES = "({0}/{1})";
constexpr const char* REMAINING_MILEAGE_POINT = "달성까지 남은 점수\n\t\t\t\t<color=#4088ee>({0}/{1})</color>";
constexpr const char* MILEAGE_WARNING_MESSAGE =
    "포인트가 부족합니다, 오른쪽 위 충전버튼으로 충전하시거나, 몬스터 헌팅으로 포인트를 모을 수 있습니다.";
constexpr const char* DAILY_WARNING_MESSAGE =
    "오늘은 도전을 한 상태이기 때문에\n더 이상 도전할 수 없습니다.\n[하루에 1번 도전할 수 있으며,\n매일 AM 4:00에 "
    "초기화 "
    "됩니다.]";
constexpr const char* kNoChargeLeft = "충전 횟수를 모두 소모하였습니다.";

PlayerInfo& Player() { return *PlayerInfo::GetInstnace(); }

// 1234567 becomes "1,234,567"; zero gives no digits at all.
std::string Grouped(uint64_t value) { return Format("{0:#,###}", value); }

}  // namespace

Event<UIMileagePopUp::ClickExitButton>& UIMileagePopUp::ClickExitButtonCallback() {
  // The local type gives this event a per-run slot of its own, apart from any other event with the
  // same signature.
  struct Slot {
    Event<ClickExitButton> event;
  };
  return PerRun<Slot>().event;
}

// Whole hours: a reset more than a day away would otherwise read as the hours past its day.
std::string UIMileagePopUp::TimerText(TimeSpan left) {
  const int64_t seconds = std::max<int64_t>(0, static_cast<int64_t>(std::floor(left.TotalSeconds())));
  // Only minutes and seconds are reduced by 60: 93784 seconds read "26:3:4".
  return Format("{0}:{1}:{2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

DateTime UIMileagePopUp::NextReset(DateTime reset, DateTime now) {
  if (reset > now) return reset;
  const double behind = (now - reset).TotalDays();
  // The floor plus one makes the result lie strictly after now: 2.25 days behind adds 3 days, and
  // a reset exactly at now adds 1.
  return reset.AddDays(std::floor(behind) + 1);
}

// Set-up.

void UIMileagePopUp::Init() {
  // From here on a change can arrive before the first Show has built the panels, which is why
  // UpdateBottomInfo skips empty ones.
  _events.Add(Player().ChangeValueCallBack, this, &UIMileagePopUp::SetMileageUI);
  _events.Add(Player().ChangeValueCallBack, this, &UIMileagePopUp::UpdateBottomInfo);
  _bottomPurchaseMileageBtn = Child<Button>("Charge_Btn");
  _remainingMileagePointText = Child<Text>("RemainingMileagePoint_Text");
  _requiredFPPointText = Child<Text>("RequiredFPPoint_Text");
  _numberOfChargesText = Child<Text>("NumberOfCharges_Text");
  _curMileageText = Child<Text>("CurMileage_Text");
  _fpPointText = Child<Text>("FPPoint_Text");
  _initializationTimerText = Child<Text>("InitializationTimer_Text");
  _bottomPurchaseMileageBtn->OnClick.Add(this, &UIMileagePopUp::RequestChargingMileage);
  Child<Button>("TPPlus_Btn")->OnClick.Add([] { ShowPopup<UILPUsageHistoryPopUp>(); });
  Child<Button>("Back_Btn")->OnClick.Add(this, &UIMileagePopUp::Close);
  // Serials 1 to 4 become the zero-based levels LV1 to LV4; other rows are ignored. A missing
  // serial leaves no entry, and ThresholdOf then answers 0.
  for (const DailyMonsterDataTable& row : Rows<DailyMonsterDataTable>()) {
    if (row.serialno >= 1 && row.serialno <= 4) {
      _mileageLvPointDic[static_cast<MileageLevel>(row.serialno - 1)] = row.mileage_point;
    }
  }
  for (size_t k = 0; k < _pinSpriteArray.size(); ++k) {
    _pinSpriteArray[k] =
        SpriteLoaderManager::GetSprite(PathManager::UI_ATLAS_NEW_PATH + kIconSheet, ".png", kPinSprites[k]);
  }
  _mileageMonsterNameArray = {CREAMY, PINKY, PIBBO, GOLD_PIBBO};
  const int32_t resetIn = Player().MyInfo().remaining_reset_time;
  // The remaining seconds are treated as counted from the zero of the engine's clock, so the time
  // already run is taken off: 3600 remaining with 600 on the clock puts the reset 3000 seconds
  // ahead. A negative result is a moment in the past, which NextReset moves on.
  _initializationTime = DateTime::Now().AddSeconds(resetIn - Time::UnscaledNow());
}

void UIMileagePopUp::Show(const UIMileagePopUpParam& /*parameter*/) { Show(); }

// The order matters at the end: UpdateBottomInfo walks the panels, so InitMonsterInfoPanel has to
// build them first. They are built anew at each opening.
void UIMileagePopUp::Show() {
  UIPopupBase::Show();
  SetPriceRow();
  SetMileageUI();
  SetPurchaseButton();
  InitMonsterInfoPanel();
  UpdateBottomInfo();
}

void UIMileagePopUp::HIde(bool fromEscapeKey) {
  UIPopupBase::HIde(fromEscapeKey);
  // The popup is closed by now in either case; what follows belongs to a main tutorial whose
  // status is still zero. The tutorial's step changes before the listeners of the exit event run.
  if (Player().PlayerData.myPage.tutorial_status.main != 0) return;
  if (const auto tutorials = PlayTutorialManager::Instance()) tutorials->ChangeTutorialStepUI(19);
  ClickExitButtonCallback()();
}

// Takes the zero-based level, while a panel's _lv counts from 1. A level without a row gives 0,
// which any mileage reaches.
uint32_t UIMileagePopUp::ThresholdOf(int level) const {
  const auto found = _mileageLvPointDic.find(static_cast<MileageLevel>(level));
  return found == _mileageLvPointDic.end() ? 0 : found->second;
}

void UIMileagePopUp::SetPriceRow() {
  // The row is kept as well as shown: CompleteMileageByCharge later takes its price off the
  // balance. No row means a price of 0.
  _dailyMonsterLPDataTable = NextDailyCharge(Player().RemainingNumberOfCharges());
  const uint32_t price = _dailyMonsterLPDataTable ? _dailyMonsterLPDataTable->need_lp : 0;
  _requiredFPPointText->SetPlainText(Grouped(price) + " TP");
}

// The figures.

// Past the last threshold the ladder is climbed, as at the most mileage there can be: a fresh popup would otherwise
// still measure the mileage against the first level.
void UIMileagePopUp::SetCurrentMileageLV() {
  // Finds the first level whose threshold is still above the mileage; one that is equal counts as
  // reached. If the thresholds were 50, 100, 200 and 300, a mileage of 120 would give LV3 with LV2
  // before it. The comparison is made in 64 bits with sign, since the threshold is unsigned and
  // the mileage is not.
  const int mileage = Player().CurMileage();
  for (int level = 0; level < 4 && mileage != MAX_MILEAGE; ++level) {
    if (_mileageLvPointDic.contains(static_cast<MileageLevel>(level)) &&
        static_cast<int64_t>(ThresholdOf(level)) > mileage) {
      _currentMileageLv = static_cast<MileageLevel>(level);
      // LV1 has no level before it, so the old value stays; SetMileageUI does not read it while
      // the current level is 0.
      if (level > 0) _prevMileageLv = static_cast<MileageLevel>(level - 1);
      return;
    }
  }
  _currentMileageLv = MileageLevel::LV4;
  _prevMileageLv = MileageLevel::LV3;
}

void UIMileagePopUp::SetMileageUI() {
  // Wakes the bar's movement in Update, which runs until UpdateSlider finds the target reached.
  _changedSlider = true;
  PlayerInfo& player = Player();
  _fpPointText->SetPlainText(Grouped(player._i_haveLeafletPoint()));
  _curMileageText->SetPlainText(std::to_string(player.CurMileage()) + " 점");
  // The player's record counts the charges left, the text those used: 97 left reads (3/100).
  _numberOfChargesText->SetPlainText(
      Format(NUMBER_OF_CHARGES, MAX_NUMBER_OF_CHARGES - player.RemainingNumberOfCharges(), MAX_NUMBER_OF_CHARGES));
  SetPriceRow();
  SetCurrentMileageLV();
  const int current = CurrentLevel();
  const int64_t target = ThresholdOf(current);
  // Progress is measured inside the current level's band, so SetCurrentMileageLV must have run.
  // With a previous threshold of 100, a target of 200 and a mileage of 120 the text shows 20/100.
  const int64_t previous = current == 0 ? 0 : ThresholdOf(PreviousLevel());
  const int64_t mileage = player.CurMileage();
  _remainingMileagePointText->SetText(Format(REMAINING_MILEAGE_POINT, mileage - previous, target - previous));
}

// The kit's button has no colour transition of its own: its pressed and disabled looks follow interactable.
void UIMileagePopUp::SetPurchaseButton() {
  const PlayerInfo& player = Player();
  _bottomPurchaseMileageBtn->SetInteractable(player.CurMileage() != MAX_MILEAGE &&
                                             player.RemainingNumberOfCharges() > 0);
}

void UIMileagePopUp::InitMonsterInfoPanel() {
  for (int k = 0; k < 4; ++k) {
    _monsterInfoPanelArray[static_cast<size_t>(k)] = std::make_unique<MonsterData>(
        *this, k + 1, _pinSpriteArray[static_cast<size_t>(k)], _mileageMonsterNameArray[static_cast<size_t>(k)],
        std::to_string(ThresholdOf(k)) + " 점");
  }
}

void UIMileagePopUp::UpdateBottomInfo() {
  bool any = false;
  for (const auto& panel : _monsterInfoPanelArray) {
    if (!panel) continue;
    // Startable reads the button that UpdateMileage has just set, so the badge is decided after
    // each panel's update. One startable panel is enough to light it.
    panel->UpdateMileage(Player().CurMileage());
    any = any || panel->Startable();
  }
  if (const auto dots = RedDotManager::Instance()) {
    dots->UpdateReddotState(RedDotManager::ReddotType::Mileage,
                            any ? RedDotManager::ReddotState::Active : RedDotManager::ReddotState::Inactive);
  }
}

void UIMileagePopUp::Update() {
  // The index stays within the four panels because SetCurrentMileageLV sets nothing beyond LV4.
  // The panel is still empty if no Show has run.
  if (const auto& panel = _monsterInfoPanelArray[static_cast<size_t>(CurrentLevel())]; panel && _changedSlider) {
    panel->UpdateSlider();
  }
  UpdateTimer();
}

// The day moves on: a reset that has passed is tomorrow's, so the clock never runs below zero.
void UIMileagePopUp::UpdateTimer() {
  // One reading of the clock serves both steps: NextReset returns a moment after this now, so the
  // difference below is positive.
  const DateTime now = DateTime::Now();
  _initializationTime = NextReset(_initializationTime, now);
  _initializationTimerText->SetText("초기화까지 남은시간\n<color=#ff6200>" + TimerText(_initializationTime - now) +
                                    "</color>");
}

// Charging.

void UIMileagePopUp::RequestChargingMileage() {
  if (Player().RemainingNumberOfCharges() <= 0) return ShowNotice(kNoChargeLeft);
  auto& api = GetApi<API::MileageByCharge>();
  api.CompleteMsg = {this, &UIMileagePopUp::CompleteMileageByCharge};
  api.Request();
}

void UIMileagePopUp::CompleteMileageByCharge(const API::MileageByChargeResponse& reply) {
  PlayerInfo& player = Player();
  // Taken before SetPriceRow runs again, as that moves the kept row on to the next charge and its
  // price.
  const uint64_t price = _dailyMonsterLPDataTable ? _dailyMonsterLPDataTable->need_lp : 0;
  player.SetCurMileage(reply.mb_mileage);
  player.SetRemainingNumberOfCharges(reply.mb_mileage_charge_count);
  // The local balance never wraps below zero; the server's own is the truth.
  const uint64_t balance = player._i_haveLeafletPoint();
  player.SetHaveLeafletPoint(balance > price ? balance - price : 0);
  SetPriceRow();
  SetPurchaseButton();
  SetMileageUI();
}

void UIMileagePopUp::ClickBattleStartButton() {
  const int current = CurrentLevel();
  // The current level is the one being filled, so the click goes to the panel below it: LV3, index
  // 2, opens index 1. At LV1 the index stays 0 and does not become -1.
  const int level = current > 0 ? current - 1 : 0;
  if (const auto& panel = _monsterInfoPanelArray[static_cast<size_t>(level)]) panel->ClickBattleButton();
}

// A level's panel.

UIMileagePopUp::MonsterData::MonsterData(UIMileagePopUp& parent, int lv, Sprite sprite, std::string name,
                                         std::string score)
    : _parent(parent), _lv(lv), _name(std::move(name)) {
  // The level number, from 1, is the table's serial and also part of the scene names: level 2 uses
  // "LV_2" and "LV_2Slider". The row may be null, and the reward text is then empty.
  _dailyMonsterDataTable = Row<DailyMonsterDataTable>(static_cast<uint64_t>(lv));
  const Ref<SceneObject> group = parent.Child(PREFIX_LV + std::to_string(lv));
  _completeObj = group->Child(COMPLETE_IMAGE);
  _startBtn = group->GetComponentInChildren<Button>();
  _monsterImg = group->Child<Image>(MONSTER_IMAGE);
  _mySlider = parent.Child<Slider>(Format(SLIDER_PREFIX, lv));
  group->Child<Text>(REWARD_TEXT)->SetPlainText(_dailyMonsterDataTable ? _dailyMonsterDataTable->lp_description : "");
  _startBtn->OnClick.Add(this, &MonsterData::ClickBattleButton);
  _monsterImg->SetSprite(sprite);
  group->Child<Text>(REQUIRED_SCORE_TEXT)->SetPlainText(score);
  _mySlider->Object()->GetComponentInChildren<Text>()->SetPlainText(score);
  group->Child<Text>(MONSTER_NAME_TEXT)->SetPlainText(_name);
  // Comes last, as it needs the slider found above. _curMileage is still 0 here; UpdateBottomInfo
  // brings the real figure after the panels are built.
  SetSliderMinMax();
}

uint32_t UIMileagePopUp::MonsterData::Threshold() const { return _parent.ThresholdOf(_lv - 1); }

void UIMileagePopUp::MonsterData::SetSliderMinMax() {
  // The bar covers only the stretch since the level before: for level 3 that is ThresholdOf(1),
  // the threshold of LV2. With 100 and 200 as neighbours the bar runs from 0 to 100, a mileage of
  // 150 stands at 50, and 80 is held at 0.
  const int64_t previous = _lv > 1 ? _parent.ThresholdOf(_lv - 2) : 0;
  const float maximum = static_cast<float>(static_cast<int64_t>(Threshold()) - previous);
  // A range of at least 1: one of none, for a threshold no higher than the one before, would leave a reached bar empty.
  _mySlider->SetRange(0, std::max(maximum, 1.f));
  const float value = static_cast<float>(Player().CurMileage() - previous);
  // The upper bound is kept at 0 or more because std::clamp is undefined when it lies below the
  // lower one.
  _mySlider->SetValueWithoutNotify(std::clamp(value, 0.f, std::max(maximum, 0.f)));
}

bool UIMileagePopUp::MonsterData::ChallengedToday() const {
  const std::vector<uint8_t>& flags = Player().DailyMonsterActiveArray();
  const size_t index = static_cast<size_t>(_lv - 1);
  // A flag array too short for this level, or empty, counts as not fought.
  return index < flags.size() && flags[index] == 1;
}

// Only a shown button counts: a level fought today hides its button, which keeps its template's interactable state and
// would keep the badge lit after the day's challenges.
bool UIMileagePopUp::MonsterData::Startable() const {
  return _startBtn->Interactable() && _startBtn->Object()->ActiveSelf();
}

// The engine's image draws itself grey, so no grey material is loaded for it.
void UIMileagePopUp::MonsterData::UpdateMileage(int mileage) {
  // Held to the 16-bit range before the narrowing: 70000 would otherwise wrap to 4464 and could
  // fall below a threshold.
  _curMileage = static_cast<uint16_t>(std::clamp(mileage, 0, 65535));
  if (_curMileage < Threshold()) {
    _startBtn->SetInteractable(false);
    _monsterImg->SetGrey(true);
    return;
  }
  // A reached level shows a full bar at once; only the current level's bar is moved step by step.
  _mySlider->SetValueWithoutNotify(_mySlider->MaxValue());
  CheckRewardActive();
  _monsterImg->SetGrey(false);
}

void UIMileagePopUp::MonsterData::CheckRewardActive() {
  // With no flags there is nothing to tell whether the level was fought, so the button and the
  // complete mark stay as they are.
  if (Player().DailyMonsterActiveArray().empty()) return;
  SetActiveMonster(!ChallengedToday());
}

void UIMileagePopUp::MonsterData::SetActiveMonster(bool active) {
  _completeObj->SetActive(!active);
  _startBtn->Object()->SetActive(active);
  // Hiding the button leaves its interactable state alone, so that state by itself does not say
  // whether a fight can start.
  if (active) _startBtn->SetInteractable(true);
  _monsterImg->SetGrey(!active);
}

void UIMileagePopUp::MonsterData::UpdateSlider() {
  const int mileage = Player().CurMileage();
  const int64_t previous = _lv > 1 ? _parent.ThresholdOf(_lv - 2) : 0;
  // The same band as in SetSliderMinMax, so value and target share one scale. The bar only climbs:
  // a value already at or past the target ends the movement.
  const float target = static_cast<float>(mileage - previous);
  if (_mySlider->Value() >= target) {
    if (_lv == 1 && static_cast<uint32_t>(mileage) >= Threshold())
      _mySlider->SetValueWithoutNotify(_mySlider->MaxValue());
    _parent._changedSlider = false;
    return;
  }
  // The step follows the frame time: at 2.5 per second a frame of 0.02 seconds adds 0.05. It may
  // pass the target slightly, and the next call then stops.
  _mySlider->SetValueWithoutNotify(_mySlider->Value() + static_cast<float>(Time::Delta()) * _parent._fillSpeed);
}

void UIMileagePopUp::MonsterData::ClickBattleButton() {
  // The checks run from the mileage to the day's flag, and the question comes only after all have
  // passed. _curMileage is the figure of the last UpdateMileage.
  if (_curMileage < Threshold()) return ShowNotice(MILEAGE_WARNING_MESSAGE);
  if (TroviWebNet::Instance()->Send()) return;
  if (ChallengedToday()) return ShowNotice(DAILY_WARNING_MESSAGE);
  const std::string reward = _dailyMonsterDataTable ? _dailyMonsterDataTable->lp_description : "";
  AskYesNo(_name + "[<color=#e20000>" + reward + "</color>]와 전투가 가능합니다.\n\n전투를 진행하시겠습니까?",
           {this, &MonsterData::RequsetStartDailyMonster});
}

void UIMileagePopUp::MonsterData::RequsetStartDailyMonster() {
  RequestStartDailyMonster(this, static_cast<uint64_t>(_lv), Threshold());
}

void RequestStartDailyMonster(Tracked* owner, uint64_t serial, uint32_t threshold) {
  auto& api = GetApi<API::StartDailyMonster>();
  // The level's threshold is sent, as text, and not the player's current mileage.
  api.RequestData().mileage_point = std::to_string(threshold);
  api.RequestData().flag = 1;
  api.CompleteMsg = {
      owner, [serial](const API::StartDailyMonsterResponse& reply) { CompleteStartDailyMonster(serial, reply); }};
  api.ErrorCallBackMsg = {owner, [] { ErrorStartDailyMonster(); }};
  api.Request();
}

void CompleteStartDailyMonster(uint64_t serial, const API::StartDailyMonsterResponse& reply) {
  // A reference, so the mark lands in the player's own array, which ChallengedToday reads. Serials
  // count from 1; the check keeps 0 from wrapping when 1 is taken off, and a serial past the end
  // marks nothing, though the hunt is still entered.
  std::vector<uint8_t>& flags = Player().DailyMonsterActiveArray();
  if (serial >= 1 && serial <= flags.size()) flags[serial - 1] = 1;
  EnterDailyHunt(reply);
}

void ErrorStartDailyMonster() { HidePopup<UIBatteryUsingNoticePopUp>(); }

}  // namespace Trovi
