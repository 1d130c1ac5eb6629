#include "ar_hunt/boss_event/ui_boss_event_info_popup.h"

#include "ar_hunt/boss_event/ui_boss_event_list_popup.h"
#include "core/path_manager.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "map/popup/ui_map_popup.h"
#include "net/images/url_picture.h"

namespace Trovi {

// The cell.

void UIBossEventInfoCell::Awake() {
  _placeText = Child<Text>("Place_Text");
  _addressText = Child<Text>("Address_Text");
  _placeBtn = Child<Button>("Place_Btn");
  _comingSoonText = Child<Text>("ComingSoon_Text");
  _placeBtn->OnClick.Add(this, &UIBossEventInfoCell::PlaceClick);
}

void UIBossEventInfoCell::SetData(const BossSpot& bossData, const std::string& status) {
  _bossData = bossData;
  _eventStatus = status;
  _placeText->SetPlainText(bossData.boss_store_name);
  _addressText->SetPlainText(bossData.boss_store_address);
  SetPlaceButton();
}

void UIBossEventInfoCell::SetPlaceButton() {
  const bool running = _eventStatus == "ING";
  _placeBtn->Object()->SetActive(running);
  _comingSoonText->Object()->SetActive(!running);
}

void UIBossEventInfoCell::PlaceClick() {
  const auto lng = ParseDouble(_bossData.boss_monster_lng);
  const auto lat = ParseDouble(_bossData.boss_monster_lat);
  // A place that is not a number would move the map to nowhere: it is logged, and nothing moves or closes.
  if (!lng || !lat) {
    return Log::Warning("A boss spot without a place: " + _bossData.boss_monster_lat + ", " +
                        _bossData.boss_monster_lng);
  }
  // An open map only looks there, whatever the place: the opener's (-1, -1) means no place and would leave it where
  // it was for a spot west and south of both. Otherwise the map opens on the spot.
  if (const auto map = FindOpenPopup<UIMapPopUp>()) {
    map->SetMapPosition(*lng, *lat);
  } else {
    UIMapPopUp::Open(GeoPoint(*lng, *lat));
  }
  HidePopup<UIBossEventListPopUp>();
  HidePopup<UIBossEventInfoPopUp>();
}

// The popup.

std::string UIBossEventInfoPopUp::DateText(const BossEvent& eventData) {
  if (UIBossEventListCell::IsRunning(eventData)) {
    return Format(RUNNING_DATE_TEXT, eventData.boss_event_start_date, eventData.boss_event_end_date);
  }
  return Format(COMING_DATE_TEXT, eventData.boss_event_start_date);
}

void UIBossEventInfoPopUp::Init() {
  // A spot shows the way to it only while its event runs.
  _spots.Attach(Child<RecyclingList>("Spot_List"), PathManager::UI_POPUP_PATH + CELL_PATH,
                {this, [this](UIBossEventInfoCell& cell, const UIBossEventInfoCell::BossSpot& spot, int) {
                   cell.SetData(spot, _eventData.status);
                 }});
  _eventText = Child<Text>("Event_Text");
  _dateText = Child<Text>("Date_Text");
  _rewardText = Child<Text>("Reward_Text");
  _participateText = Child<Text>("Participate_Text");
  Child<Button>("Close_Btn")->OnClick.Add(this, &UIBossEventInfoPopUp::CloseClick);
}

void UIBossEventInfoPopUp::Show(const UIBossEventInfoPopUpParam& parameter) {
  UIPopupBase::Show();
  _eventData = parameter.EventData;
  _eventText->SetPlainText(_eventData.boss_event_name);
  // The picture holds its reference in the cache, and gives it back when it goes.
  Child<UrlPicture>("Banner_Img")->SetUrl(_eventData.store_logo_big);
  SetDateText();
  _participateText->SetPlainText(_eventData.boss_event_present);
  _rewardText->SetPlainText(_eventData.store_event_reward_text);
  _spots.SetRows(_eventData.boss_data);
}

void UIBossEventInfoPopUp::SetDateText() { _dateText->SetText(DateText(_eventData)); }

void UIBossEventInfoPopUp::CloseClick() { Close(); }

}  // namespace Trovi
