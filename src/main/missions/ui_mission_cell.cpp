/*
 * Shows one mission as a row and turns its button into a request to join or to collect the reward.
 * SetData stores the mission, derives its type from the server's status, and has ShowProgress set
 * the label, button, count and slider. A click on the action button only sends a request through
 * the popup; the row changes once the reply has updated the popup's list and the list is set
 * again.
 */
#include "main/missions/ui_mission_cell.h"

#include <array>

#include "core/path_manager.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sprite_loader_manager.h"
#include "engine/base/format.h"
#include "engine/base/reflect.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "main/missions/ui_mission_detail_popup.h"

namespace Trovi {
namespace {

// The plain mission icon.
Sprite DefaultIcon() {
  return SpriteLoaderManager::GetSprite(PathManager::UI_ATLAS_NEW_PATH + "UIMissionPopUp/UIMissionPopUp", ".png",
                                        "NONE");
}

}  // namespace

// From 0 to 2 the status is the enumerator's own value. Anything else, such as 3 or -1, counts as
// rewarded, which also keeps the type a valid index into the labels of ShowProgress.
UIMissionCell::MISSION_TYPE UIMissionCell::TypeOf(const MissionData& mission) {
  return mission.status >= 0 && mission.status <= 2 ? MISSION_TYPE{mission.status} : MISSION_TYPE::COMPELETE_TYPE;
}

void UIMissionCell::Awake() {
  Child<Button>("Action_Btn")->OnClick.Add(this, &UIMissionCell::ClickAction);
  Child<Button>("MoreInfo_Btn")->OnClick.Add(this, &UIMissionCell::ClickMoreInfo);
}

void UIMissionCell::SetData(const MissionData& mission, Ref<UIMissionPopUp> popup, const Sprite& icon) {
  // _popup is empty until the first call, so a new cell is filled whatever its mission. After
  // that, a cell given the same data again skips the work, which matters because one changed
  // status sets the whole list anew.
  if (_popup && ToJson(mission) == ToJson(_mission)) return;
  _mission = mission;
  _popup = popup;
  Child<Text>("Title_Text")->SetText(mission.title);
  Child<Text>("SubTitle_Text")->SetText(mission.subtitle);
  Child<Text>("Date_Text")->SetText(mission.period);
  Child<Text>("Reward_Text")->SetText(mission.reward_text);
  Child<Image>("Icon_Img")->SetSprite(icon ? icon : DefaultIcon());
  _missionType = TypeOf(mission);
  ShowProgress();
}

void UIMissionCell::ShowProgress() {
  // In the order of MISSION_TYPE, which is the index. The unary plus turns arrays of different
  // lengths into one pointer type.
  static constexpr std::array kLabels{+PARTICIPATE, +PROCEEDING, +GET_REWARDED, +COMPELETE};
  const MISSION_TYPE type = _missionType;
  const bool rewarded = type == MISSION_TYPE::COMPELETE_TYPE;

  const auto button = Child<Button>("Action_Btn");
  button->SetInteractable(!rewarded && type != MISSION_TYPE::PROCEEDING_TYPE);
  button->Object()->Set("text", kLabels[static_cast<size_t>(type)]);
  Object()->Set("rewardWaiting", type == MISSION_TYPE::GET_REWARDED_TYPE);
  Child("Complete")->SetActive(rewarded);

  // A rewarded mission reads as full whatever count came with it: 3 of 5 is written as 5 / 5.
  const int shownCount = rewarded ? _mission.dest_count : _mission.curr_count;
  Child<Text>("Progress_Text")->SetText(Format("{0} / {1}", shownCount, _mission.dest_count));
  const auto slider = Child<Slider>("Progress_Slider");
  slider->SetRange(0, static_cast<float>(_mission.dest_count));
  slider->SetValue(static_cast<float>(_mission.curr_count));
}

void UIMissionCell::ClickAction() {
  if (_missionType == MISSION_TYPE::NONE_PARTICIPATE_TYPE) _popup->StartMission(_mission.id);
  if (_missionType == MISSION_TYPE::GET_REWARDED_TYPE) _popup->CompleteMission(_mission.id);
}

void UIMissionCell::ClickMoreInfo() {
  auto& param = UIMissionDetailPopUp::Param();
  param.IconSprite = Child<Image>("Icon_Img")->GetSprite();
  param.Data = _mission;
  ShowPopup<UIMissionDetailPopUp>(param);
}

}  // namespace Trovi
