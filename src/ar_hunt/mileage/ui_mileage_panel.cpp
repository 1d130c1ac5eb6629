/*
 * Shows the player's mileage against the thresholds of the daily monsters and starts a hunt from a
 * level that was reached and not yet fought. The shared player record is the one source: its
 * change callback makes the panel and the separate gauge read mileage and day flags again. A press
 * on a level leads to the charging popup, a notice, or an offer whose callback sends the start
 * request. The ghosts' flight runs as routines that wait for the collect page's normal state and
 * is asked for through a flag kept outside the panel.
 */
#include "ar_hunt/mileage/ui_mileage_panel.h"

#include <algorithm>

#include "ar_hunt/daily/ui_mileage_popup.h"
#include "ar_hunt/game/hand_off.h"
#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sprite_loader_manager.h"
#include "engine/base/format.h"
#include "engine/base/per_run.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "main/battery/ui_battery_using_notice_popup.h"
#include "main/tutorial/play_tutorial_manager.h"
#include "map/collect/collect_page.h"
#include "net/command/web_net.h"
#include "net/tables/data_table_manager.h"
#include "shop/mall/ui_leaflet_mall_coupon_list_popup.h"

namespace Trovi {
namespace {

constexpr char kIconSheet[] = "ui/atlas/UIMonsterIcon/UIMonsterIcon";
constexpr char kRenewalSheet[] = "ui/atlas/UIMainScene/Renewal/UIMainSceneRenewal";

PlayerInfo& Player() { return *PlayerInfo::GetInstnace(); }

struct MileageEffectFlag {
  bool enabled = false;
};

bool MainTutorialDone() { return Player().PlayerData.myPage.tutorial_status.main != 0; }

// The day flag of that daily monster: 1 once fought today; nothing before the first load-data reply.
std::optional<uint8_t> DayFlag(uint64_t serial) {
  const auto& flags = Player().DailyMonsterActiveArray();
  if (flags.empty()) return std::nullopt;
  // Serials count from 1 and slots from 0, so serial 4 reads flags[3]. A serial outside the list
  // reads as not fought, which differs from the empty result given while there are no flags at
  // all.
  if (serial == 0 || serial > flags.size()) return uint8_t{0};
  return flags[serial - 1];
}

bool OnTheMap(const Ref<CollectPage>& page) {
  // A missing page counts as not on the map, so the routines that poll this keep waiting and never
  // touch the page.
  return page && page->CurSubStateType() == CollectPage::COLLECT_SUB_STATE::NORMAL_STATE;
}

Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a * (1 - t) + b * t; }

// A cubic Bézier point as three rounds of linear steps between neighbours.
Vector2 Bezier(const std::array<Vector2, UIMileagePanel::MAX_PATH_POINT>& p, float t) {
  // The curve starts at p[0] and ends at p[3], while the two middle points only pull it. With x
  // values 0, 0, 8, 8 and t = 0.5 the first round gives 0, 4, 8, the second 2 and 6, and the last
  // 4.
  const Vector2 a = Lerp(p[0], p[1], t), b = Lerp(p[1], p[2], t), c = Lerp(p[2], p[3], t);
  return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

Vector2 LocalXY(const Ref<SceneObject>& object) {
  const Vector3 local = object->LocalPosition();
  return {local.x, local.y};
}

}  // namespace

// The panel.

void UIMileagePanel::Awake() {
  _events.Add(Player().ChangeValueCallBack, this, &UIMileagePanel::SetMileageUI);
  _events.Add(UIMileagePopUp::ClickExitButtonCallback(), this, &UIMileagePanel::SetTutorialStep20);
  _events.Add(UILeafletMallCouponListPopUp::ClickBackButtonCallback(), this, &UIMileagePanel::SetTutorialUI);
  _collectPage = Object()->GetComponentInParent<CollectPage>();
  _chargeMileageBtn = Child<Button>(CHARGE_MILEAGE_BUTTON);
  _chargeMileageBtn->OnClick.Add(this, &UIMileagePanel::ClickChargingButton);
  _curMilageText = _chargeMileageBtn->Object()->GetComponentInChildren<Text>();
  _curMilageText->SetText(std::to_string(Player().CurMileage()));
  for (int k = 0; k < 4; ++k) {
    const auto button = Child<Button>(Format(MILEAGE_LV_BUTTON, k + 1));
    _buttonTransArray[static_cast<size_t>(k)] = button->Object();
    _dataArray[static_cast<size_t>(k)] = std::make_unique<MileageBtnData>(button);
    // The loop index, the level and the serial are tied together: k = 0 is the button
    // "MileageLv1_Btn", MileageLevel::LV1 and table serial 1. Changing one numbering means
    // changing all three.
    _dataArray[static_cast<size_t>(k)]->Init(static_cast<uint64_t>(k + 1), Player().CurMileage(),
                                             _monsterNameDic.at(static_cast<MileageLevel>(k)));
  }
  // Has to follow the loop, because it reaches for the fourth button's glow through
  // _buttonTransArray.
  CheckMaxMileage();
  for (size_t k = 0; k < MAX_EFFECT; ++k) {
    // One ghost and one spark per path are made once and reused by later flights, so they start
    // hidden.
    _ghostEffectArray[k] = SceneObject::Instantiate(PathManager::EFFECT_PATH + "Lobby_Ghost01", Object());
    _sparkEffectArray[k] = SceneObject::Instantiate(PathManager::EFFECT_PATH + "Lobby_Spark01", Object());
    _ghostEffectArray[k]->SetActive(false);
    _sparkEffectArray[k]->SetActive(false);
  }
  if (const auto test = Object()->Find("TestButton")) {
    test->Require<Button>()->OnClick.Add(this, [this] { StartRoutine(MileageEffect()); });
  }
}

// The flag does not belong to a panel instance, so a hunt can set it while no panel exists.
bool& UIMileagePanel::EnableMileageEffect() { return PerRun<MileageEffectFlag>().enabled; }

void UIMileagePanel::OnEnable() {
  // Both routines may run at once and both build the paths; whichever comes second finds them
  // already built.
  StartRoutine(WaitForTheMap());
  if (EnableMileageEffect()) StartRoutine(MileageEffect());
}

void UIMileagePanel::OnDisable() {
  // Nothing else hides a spark after its flight, and a flight that is cut short leaves its ghost
  // showing. Without this, either could be seen when the panel is shown again.
  for (const auto& effect : _ghostEffectArray) effect->SetActive(false);
  for (const auto& effect : _sparkEffectArray) effect->SetActive(false);
}

void UIMileagePanel::SetMileageUI() {
  const int mileage = Player().CurMileage();
  _curMilageText->SetText(std::to_string(mileage));
  CheckMaxMileage();
  for (const auto& level : _dataArray) level->UpdateMileage(mileage);
}

// The gold Pibbo calls at full mileage until it was fought today. The call is its glow, which beats while shown: an
// animator stopped mid-beat would hold the glow lit on a button that no longer calls, so the glow is shown or hidden.
void UIMileagePanel::CheckMaxMileage() {
  const auto flag = DayFlag(4);
  // A flag that has not arrived counts as not fought, so at a mileage of 300 the glow shows even
  // before the day's data is there.
  _lv4Animating = Player().CurMileage() == MAX_MILEAGE && (!flag || *flag != 1);
  _buttonTransArray[3]->Child("Glow_Img")->SetActive(_lv4Animating);
}

bool UIMileagePanel::GoldPibboAnimates() const { return _lv4Animating; }

void UIMileagePanel::ClickChargingButton() {
  if (!MainTutorialDone()) {
    if (const auto tutorial = PlayTutorialManager::Instance()) tutorial->ChangeTutorialStepUI(17);
  }
  auto& param = UIMileagePopUp::Param();
  // Charging needs both room below the maximum and a charge left; if either is missing, the popup
  // opens as a warning. The type is written into the popup's shared record before it is shown.
  const bool charging = Player().CurMileage() != MAX_MILEAGE && Player().RemainingNumberOfCharges() > 0;
  param.ButtonType = charging ? ButtonType::Charging : ButtonType::Warning;
  ShowPopup<UIMileagePopUp>(param);
}

void UIMileagePanel::SetTutorialUI() {
  if (MainTutorialDone()) return;
  if (const auto tutorial = PlayTutorialManager::Instance()) tutorial->SetUIRectPos(_chargeMileageBtn->Object(), 17);
}

void UIMileagePanel::SetTutorialStep20() {
  if (const auto tutorial = PlayTutorialManager::Instance()) tutorial->SetUIRectPos(_buttonTransArray[0], 20);
}

Routine UIMileagePanel::WaitForTheMap() {
  while (!OnTheMap(_collectPage)) co_await NextFrame();
  BuildGhostPaths();
}

// Each path starts and bends at the template's marks and ends a little under the charge button.
void UIMileagePanel::BuildGhostPaths() {
  // The paths are read from the template once and then kept, so moving the marks or the charge
  // button afterwards does not change them.
  if (!_ghostEffectPathDic.empty()) return;
  const Vector2 start = LocalXY(Child(std::string(GHOST_EFFECT_PATH) + "1"));
  const Vector2 bend = LocalXY(Child(std::string(GHOST_EFFECT_PATH) + "3"));
  const Vector2 end = LocalXY(_chargeMileageBtn->Object()) - Vector2{0, 40};
  for (int k = 0; k < MAX_EFFECT; ++k) {
    const Vector2 via = LocalXY(Child(Format("{0}2_{1}", GHOST_EFFECT_PATH, k + 1)));
    _ghostEffectPathDic[k] = {start, via, bend, end};
  }
}

Routine UIMileagePanel::MileageEffect() {
  while (!OnTheMap(_collectPage)) co_await NextFrame();
  BuildGhostPaths();
  for (int k = 0; k < MAX_EFFECT; ++k) {
    // The flights overlap: they start 0.2 seconds apart, while one lasts about 1 / 1.2 = 0.83
    // seconds, so the third ghost sets off with the first still in the air.
    StartRoutine(GhostFlight(k, _ghostEffectArray[static_cast<size_t>(k)], _sparkEffectArray[static_cast<size_t>(k)]));
    co_await Seconds(0.2);
  }
  // Cleared only after the last ghost has started. If the routine is stopped earlier, the flag
  // stays set and the next OnEnable plays the flight again.
  EnableMileageEffect() = false;
}

Routine UIMileagePanel::GhostFlight(int path, Ref<SceneObject> ghost, Ref<SceneObject> spark) {
  const auto points = _ghostEffectPathDic.at(path);
  ghost->SetLocalPosition({points[0].x, points[0].y, 0});
  ghost->SetActive(true);
  co_await EndOfFrame();
  for (double t = 0; t < 1;) {
    // Progress follows elapsed time, not frames, so the flight lasts about as long at any frame
    // rate.
    t += Time::Delta() * EFFECT_SPEED;
    const Vector2 at = Bezier(points, static_cast<float>(t));
    ghost->SetLocalPosition({at.x, at.y, 0});
    co_await NextFrame();
  }
  // The spark takes the path's own end point and not the ghost's position, since the last step can
  // carry t a little past 1.
  spark->SetLocalPosition({points[3].x, points[3].y, 0});
  spark->SetActive(true);
  ghost->SetActive(false);
}

// One level's button.

UIMileagePanel::MileageBtnData::MileageBtnData(Ref<Button> button) {
  button->OnClick.Add(this, &MileageBtnData::Click);
  const auto object = button->Object();
  // The kit's tap area draws nothing itself: the button's image is its picture "Back_Img".
  _btnBackImg = object->Child<Image>("Back_Img");
  _monsterImg = object->Child<Image>(MONSTER_IMG);
  const auto lpBack = object->Child(LP_BG_IMG);
  _lpBackImg = lpBack->GetComponent<Image>();
  _lpText = lpBack->GetComponentInChildren<Text>();
  _checkBoxImg = object->Child(CHECK_BOX_IMG);
  _mileageSlider = object->Child<Slider>(MILEAGE_SLIDER);
  _mileageText = _mileageSlider->Object()->GetComponentInChildren<Text>();
  _ringEffect = object->Child(RING_EFFECT);
  // Stays hidden until CheckRewardActive knows the day flag of a reached level.
  _ringEffect->SetActive(false);
}

void UIMileagePanel::MileageBtnData::Init(uint64_t serial, int mileage, std::string name) {
  _serial = serial;
  _dailyMonsterDataTable = Row<DailyMonsterDataTable>(serial);
  _checkBoxImg->SetActive(false);
  _lpText->SetText(_dailyMonsterDataTable ? _dailyMonsterDataTable->lp_description : "");
  _monsterName = std::move(name);
  if (_dailyMonsterDataTable)
    _monsterImg->SetSprite(SpriteLoaderManager::GetSprite(kIconSheet, ".png", _dailyMonsterDataTable->icon));
  // Comes last, because the threshold it compares with is taken from the row looked up above.
  UpdateMileage(mileage);
}

void UIMileagePanel::MileageBtnData::UpdateMileage(int mileage) {
  // Held at the ends of 16 bits rather than wrapped: a wrapped negative mileage would read as every level reached.
  _curMileage = static_cast<uint16_t>(std::clamp(mileage, 0, 65535));
  const uint32_t threshold = Threshold();
  const bool reached = _curMileage >= threshold;
  if (!reached) {
    _mileageSlider->Object()->SetActive(true);
    _mileageSlider->SetRange(0, 1);
    // The slider shows what is still missing, not what was gained: with a threshold of 100 and a
    // mileage of 30 it stands at 0.7 and the text reads 70. The division cannot meet a zero, as an
    // unreached threshold is greater than the mileage.
    _mileageSlider->SetValueWithoutNotify(static_cast<float>(threshold - _curMileage) / static_cast<float>(threshold));
    _mileageText->SetText(std::to_string(threshold - _curMileage));
  } else {
    CheckRewardActive();
    _mileageSlider->Object()->SetActive(false);
  }
  _monsterImg->SetGrey(!reached);
  _btnBackImg->SetSprite(
      SpriteLoaderManager::GetSprite(kRenewalSheet, ".png", reached ? BTN_MONSTER_CREARED : BTN_MONSTER));
  // The fourth level keeps the LP plate of its template in both states.
  if (_serial <= 3) {
    _lpBackImg->SetSprite(
        SpriteLoaderManager::GetSprite(kRenewalSheet, ".png", reached ? BAR_SCORE_CREARED : BAR_SCORE));
  }
}

bool UIMileagePanel::MileageBtnData::ChallengedToday() const {
  const auto flag = DayFlag(_serial);
  return flag && *flag == 1;
}

void UIMileagePanel::MileageBtnData::CheckRewardActive() {
  // While the day flags are unknown, ring and check mark stay as they are. Once known, exactly one
  // of them shows: the ring for a monster still to be fought, the check mark for one already
  // fought.
  if (!DayFlag(_serial)) return;
  const bool fought = ChallengedToday();
  _ringEffect->SetActive(!fought);
  _checkBoxImg->SetActive(fought);
}

void UIMileagePanel::MileageBtnData::Click() {
  // The order of the checks decides the answer: too few points offers charging, a busy connection
  // swallows the press, a monster fought today gives a notice, and only then does the offer open.
  if (_curMileage < Threshold()) {
    return AskYesNo(GOLD_PIBBO_WARNING_MESSAGE, {this, [] {
                                                   auto& param = UIMileagePopUp::Param();
                                                   param.ButtonType = ButtonType::Charging;
                                                   ShowPopup<UIMileagePopUp>(param);
                                                 }});
  }
  // A press while a request is out or waiting would start a second hunt.
  if (TroviWebNet::Instance()->Send()) return;
  if (ChallengedToday()) return ShowNotice(DAILY_WARNING_MESSAGE);
  auto& offer = UIBatteryUsingNoticePopUp::Param();
  // The record is shared between uses of the popup, so it is reset first; otherwise fields not set
  // below would keep values from an earlier offer.
  offer = {};
  offer.GameType = BatteryManager::USING_BATTERY_TYPE::None;
  offer.FixMonsterLP = _dailyMonsterDataTable ? _dailyMonsterDataTable->lp_description : "";
  offer.FixMonsterName = _monsterName;
  offer.BetteryCnt = -1;
  offer.LP = -1;
  offer.CallBack = {this, &MileageBtnData::RequsetStartDailyMonster};
  ShowPopup<UIBatteryUsingNoticePopUp>(offer);
}

void UIMileagePanel::MileageBtnData::RequsetStartDailyMonster() {
  // Runs from the offer's callback, not from the press itself. It passes on the level's threshold
  // rather than the player's current mileage.
  RequestStartDailyMonster(this, _serial, Threshold());
}

// The gauge.

void UIMileageMonsterComponent::Awake() {
  _monsterIcon = Child<Image>("MonsterIcon_Img");
  _redDotObject = Child("RedDot_Img");
  _gaugeText = Child<Text>("Gauge_Text");
  _events.Add(Player().ChangeValueCallBack, this, &UIMileageMonsterComponent::UpdateGauge);
  // Fills the gauge at once, as the callback only reports later changes.
  UpdateGauge();
}

void UIMileageMonsterComponent::UpdateGauge() {
  const auto& rows = Rows<DailyMonsterDataTable>();
  // A table that failed to load has no last row to fall back on: reading it would run off the empty list.
  if (rows.empty()) return;
  // A negative mileage counts as none: cast as it stands, it would pass every threshold and light the badge.
  const auto mileage = static_cast<uint32_t>(std::max(Player().CurMileage(), 0));
  // Stays the target when every threshold is passed, so the gauge then shows the last monster.
  const DailyMonsterDataTable* target = &rows.back();
  bool waiting = false;
  for (const auto& row : rows) {
    // Stopping at the first higher threshold relies on rows sorted by rising mileage_point. With
    // thresholds 100 and 200 and a mileage of 120, the first row is passed and may light the
    // badge, the second becomes the target, and the text reads 120/200.
    if (row.mileage_point > mileage) {
      target = &row;
      break;
    }
    const auto flag = DayFlag(row.serialno);
    // An unknown flag counts as waiting, so the badge can light before the day's data has arrived.
    if (!flag || *flag != 1) waiting = true;
  }
  _redDotObject->SetActive(waiting);
  _gaugeText->SetText(Format("{0}/{1}", mileage, target->mileage_point));
  _monsterIcon->SetSprite(
      SpriteLoaderManager::GetSprite("ui/atlas_new/UIMonsterIcon/UIMonsterIcon", ".png", target->icon));
}

}  // namespace Trovi
