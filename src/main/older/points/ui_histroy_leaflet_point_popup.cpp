#include "main/older/points/ui_histroy_leaflet_point_popup.h"

#include "api/leaflet.h"
#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sprite_loader_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "net/command/web_net_manager.h"

namespace Trovi {
namespace {

const std::string kCellPath = PathManager::UI_POPUP_PATH + "UIHistroyLeafletPointPopUp/UIHistroyLeafletPointCell";
const std::string kIconSheet = PathManager::UI_ATLAS_PATH + "UIHistroyLeafletPointPopUp/UIHistroyLeafletPointPopUp";

bool Earned(const API::LeafletPointHistoryData& data) {
  return data.leaflet_point_status == static_cast<uint8_t>(UIHistroyLeafletPointCell::STATUS_TYPE::GET_TYPE);
}

bool SameEntry(const API::LeafletPointHistoryData& a, const API::LeafletPointHistoryData& b) {
  return a.date == b.date && a.leaflet_point == b.leaflet_point && a.contents == b.contents &&
         a.leaflet_point_status == b.leaflet_point_status;
}

}  // namespace

void UIHistroyLeafletPointCell::Awake() {
  _useIcon = Child<Image>(IMG_USE_ICON);
  _status = Child<Text>(LABEL_STATUS);
  _date = Child<Text>(LABEL_DATE);
  _historyDesc = Child<Text>(LABEL_HISTORYDESC);
  _amount = Child<Text>(LABEL_AMOUNT);
}

// The amount is the server's own text, grouping and all.
void UIHistroyLeafletPointCell::SetData(const API::LeafletPointHistoryData& data) {
  if (_data && SameEntry(*_data, data)) return;
  _data = data;
  const bool earned = Earned(data);
  _useIcon->SetSprite(SpriteLoaderManager::GetSprite(kIconSheet, ".png", earned ? "get" : "use"));
  _status->SetPlainText(earned ? "획득" : "사용");
  _date->SetPlainText(data.date);
  _historyDesc->SetPlainText(data.contents);
  _amount->SetPlainText(data.leaflet_point);
}

void UIHistroyLeafletPointPopUp::Init() {
  Child<Button>(BTN_EXIT)->OnClick.Add(this, [] { HidePopup<UIHistroyLeafletPointPopUp>(); });
  _point = Child<Text>(LABEL_POINT);
  _curHistoryData.Attach(Child<RecyclingList>(SCROLL_VIEW), kCellPath);
}

void UIHistroyLeafletPointPopUp::Show() {
  UIPopupBase::Show();
  _point->SetPlainText(Format("{0:#,0}", PlayerInfo::GetInstnace()->_i_haveLeafletPoint()));
  DownLoadHistory();
}

void UIHistroyLeafletPointPopUp::DownLoadHistory() {
  if (_lastPageInfo && !_lastPageInfo->NextPage()) return;
  auto& api = GetApi<API::GetLeafletPointHistory>();
  api.RequestData().end_cursor = _lastPageInfo ? _lastPageInfo->end_cursor : "";
  api.RequestData().limit = LIMIT_COUNT;
  api.CompleteMsg = {this, &UIHistroyLeafletPointPopUp::CompleteLeafletPointHistory};
  // While the first page is on its way the list shows its spinner, not an empty box; a refused page keeps what was
  // there and ends the spinner, which would otherwise turn on under the notice.
  if (History().empty()) _curHistoryData.SetLoading();
  api.Request({this, [this] { _curHistoryData.StopLoading(); }});
}

// The balance stays as Show read it from the player's state.
void UIHistroyLeafletPointPopUp::CompleteLeafletPointHistory(const API::GetLeafletPointHistoryResponse& response) {
  _lastPageInfo = response.page_info;
  _curHistoryData.AddRows(response.data);
}

}  // namespace Trovi
