/*
 * Shows one store event's period, texts and picture, beside the pin picture that fits its type.
 * Init binds the widgets and pins once, Show refills them for each event, and HIde gives the
 * pictures up. The event and map state kept by Show are what the map button later uses to narrow
 * the map.
 */
#include "map/events/ui_map_event_detail_popup.h"

#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "map/popup/normal_state.h"
#include "map/popup/pin_filter.h"
#include "net/images/url_picture.h"

namespace Trovi {

using Events = API::GetAllStoreEventDatasResponse;

UIMapEventDetailPopUp::PinData::PinData(Ref<SceneObject> pinObject)
    : _pinObject(pinObject), _logo(pinObject->Find<UrlPicture>(LOGO_IMG)) {}

void UIMapEventDetailPopUp::PinData::InitLogo(const std::string& url) {
  if (_logo) _logo->SetUrl(url);
}

void UIMapEventDetailPopUp::PinData::ReleaseLogo() {
  if (_logo) _logo->Clear();
}

// Defined here because the header only forward-declares UrlPicture, which is a complete type in
// this place.
UIMapEventDetailPopUp::UIMapEventDetailPopUp() = default;
UIMapEventDetailPopUp::~UIMapEventDetailPopUp() = default;

void UIMapEventDetailPopUp::Init() {
  _eventTitle = Child<Text>("EventTitle_Text");
  _eventDayDesc = Child<Text>("EventDay_Text");
  _eventParticipateDesc = Child<Text>("EventParticipate_Text");
  _eventThumb = Child<UrlPicture>("EventThumb_Img");
  Child<Button>("Map_Btn")->OnClick.Add(this, &UIMapEventDetailPopUp::URLClick);
  Child<Button>("Back_Btn")->OnClick.Add(this, &UIMapEventDetailPopUp::BackClick);
  const auto group = Child("EventPin_Group");
  // The index doubles as a PIN_TYPE value, so the names must stay in the enum's order: BOSS_TYPE
  // is 3 and finds BossPin_Img.
  for (size_t i = 0; i < _pinDatas.size(); ++i) {
    _pinDatas[i] = PinData(group->Child(PIN_NAME_ARRAY[i]));
    _pinDatas[i].DeActive();
  }
}

void UIMapEventDetailPopUp::Show(const UIMapEventDetailPopUpParam& parameter) {
  UIPopupBase::Show();
  _listData = parameter.ListData;
  _normalState = parameter.NormalState;
  _eventDayDesc->SetPlainText(Format(DAY_FORMAT, _listData->event_start_date, _listData->event_end_date));
  _eventParticipateDesc->SetPlainText(_listData->event_contents);
  _eventTitle->SetPlainText(_listData->event_title);
  _eventThumb->SetUrl(_listData->event_image);
  // The manager shows an open popup again rather than a second one: the last event's pin must not stay beside this.
  for (PinData& pin : _pinDatas) pin.DeActive();
  // An event of an unknown type is shown with no pin at all.
  if (PinData* pin = PinOf(_listData->event_type)) {
    pin->Active();
    // A boss's pin has no frame for a logo.
    if (_listData->event_type != Events::BOSS_MONSTER) pin->InitLogo(_listData->st_origin_logo);
  }
}

UIMapEventDetailPopUp::PinData* UIMapEventDetailPopUp::PinOf(std::string_view eventType) {
  // MAX_TYPE means that nothing matched. It must be caught before the lookup, since its value 4
  // lies past the last index, 3, and at() would throw.
  PIN_TYPE kind = PIN_TYPE::MAX_TYPE;
  if (eventType == Events::OBJECT_TOKEN) kind = PIN_TYPE::RECOGNITON_TYPE;
  if (eventType == Events::AR_TOKEN) kind = PIN_TYPE::TOKEN_TYPE;
  if (eventType == Events::MONSTER) kind = PIN_TYPE::MONSTER_TYPE;
  if (eventType == Events::BOSS_MONSTER) kind = PIN_TYPE::BOSS_TYPE;
  return kind == PIN_TYPE::MAX_TYPE ? nullptr : &_pinDatas.at(static_cast<size_t>(kind));
}

void UIMapEventDetailPopUp::HIde(bool fromEscapeKey) {
  UIPopupBase::HIde(fromEscapeKey);
  _eventThumb->Clear();
  // Every pin is released, not just the visible one: showing another event deactivates the earlier
  // pin without clearing its logo.
  for (PinData& pin : _pinDatas) pin.ReleaseLogo();
}

void UIMapEventDetailPopUp::URLClick() {
  // Empty until the first Show, so there is no event to point the map at.
  if (!_listData) return;
  // Opened with no map behind it (the gallery opens one so), the button only closes it.
  if (_normalState) _normalState->VisibleEventPin(_listData->evt_idx, PinTypeOfEvent(_listData->event_type));
  UIPopupManager::Instance()->Hide(this);
}

void UIMapEventDetailPopUp::BackClick() { HidePopup<UIMapEventDetailPopUp>(); }

}  // namespace Trovi
