/*
 * Fills one row from an event record and keeps the record with the map's state, so that a press on
 * the detail button can hand both to the detail popup. The logo comes with the data or later on
 * its own.
 */
#include "map/events/ui_map_event_cell.h"

#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "map/events/ui_map_event_detail_popup.h"
#include "map/popup/normal_state.h"

namespace Trovi {

void UIMapEventCell::Awake() {
  _logo = Child<RawImage>("Logo_Img");
  _titleText = Child<Text>("Title_Text");
  _dayText = Child<Text>("Day_Text");
  Child<Button>("Detail_Btn")->OnClick.Add(this, &UIMapEventCell::DetailClick);
}

void UIMapEventCell::SetData(const API::GetAllStoreEventDatasResponse::ListData& listData, TexturePtr logo,
                             Ref<UIMapPopUp::NormalState> normalState) {
  _normalState = normalState;
  _listData = listData;
  _logo->SetTexture(std::move(logo));
  _titleText->SetPlainText(listData.event_title);
  _dayText->SetPlainText(Format("{0} {1} ~ {2}", DAY_PREFIX, listData.event_start_date, listData.event_end_date));
}

void UIMapEventCell::SetTexture(TexturePtr texture) {
  // A late picture may find no image to fill, so it is tested here.
  if (_logo) _logo->SetTexture(std::move(texture));
}

void UIMapEventCell::DetailClick() {
  // The parameter object outlives this call, so both fields are written on every press.
  auto& param = UIMapEventDetailPopUp::Param();
  param.ListData = _listData;
  param.NormalState = _normalState;
  ShowPopup<UIMapEventDetailPopUp>(param);
}

}  // namespace Trovi
