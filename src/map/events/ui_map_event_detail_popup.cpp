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

UIMapEventDetailPopUp::UIMapEventDetailPopUp() = default;
UIMapEventDetailPopUp::~UIMapEventDetailPopUp() = default;

void UIMapEventDetailPopUp::Init() {
  Child<Button>("Map_Btn")->OnClick.Add(this, &UIMapEventDetailPopUp::URLClick);
  Child<Button>("Back_Btn")->OnClick.Add(this, &UIMapEventDetailPopUp::BackClick);
  const auto group = Child("EventPin_Group");
  for (const std::string_view name : PIN_NAME_ARRAY) {
    _pinDatas.push_back(std::make_unique<PinData>(group->Child(name)));
    _pinDatas.back()->DeActive();
  }
}

void UIMapEventDetailPopUp::Show(const UIMapEventDetailPopUpParam& parameter) {
  UIPopupBase::Show();
  _listData = parameter.ListData;
  _normalState = parameter.NormalState;
  Child<Text>("EventDay_Text")
      ->SetPlainText(Format(DAY_FORMAT, _listData->event_start_date, _listData->event_end_date));
  Child<Text>("EventParticipate_Text")->SetPlainText(_listData->event_contents);
  Child<Text>("EventTitle_Text")->SetPlainText(_listData->event_title);
  Child<UrlPicture>("EventThumb_Img")->SetUrl(_listData->event_image);
  for (const auto& pin : _pinDatas) pin->DeActive();
  if (PinData* pin = PinOf(_listData->event_type)) {
    pin->Active();
    // A boss's pin has no frame for a logo.
    if (_listData->event_type != Events::BOSS_MONSTER) pin->InitLogo(_listData->st_origin_logo);
  }
}

UIMapEventDetailPopUp::PinData* UIMapEventDetailPopUp::PinOf(std::string_view eventType) {
  PIN_TYPE kind = PIN_TYPE::MAX_TYPE;
  if (eventType == Events::OBJECT_TOKEN) kind = PIN_TYPE::RECOGNITON_TYPE;
  if (eventType == Events::AR_TOKEN) kind = PIN_TYPE::TOKEN_TYPE;
  if (eventType == Events::MONSTER) kind = PIN_TYPE::MONSTER_TYPE;
  if (eventType == Events::BOSS_MONSTER) kind = PIN_TYPE::BOSS_TYPE;
  return kind == PIN_TYPE::MAX_TYPE ? nullptr : _pinDatas.at(static_cast<size_t>(kind)).get();
}

void UIMapEventDetailPopUp::HIde(bool fromEscapeKey) {
  UIPopupBase::HIde(fromEscapeKey);
  Child<UrlPicture>("EventThumb_Img")->Clear();
  for (const auto& pin : _pinDatas) pin->ReleaseLogo();
}

void UIMapEventDetailPopUp::URLClick() {
  if (!_listData) return;
  if (_normalState) _normalState->VisibleEventPin(_listData->evt_idx, PinTypeOfEvent(_listData->event_type));
  if (const auto popups = UIPopupManager::Instance()) popups->Hide(this);
}

void UIMapEventDetailPopUp::BackClick() { HidePopup<UIMapEventDetailPopUp>(); }

}  // namespace Trovi
