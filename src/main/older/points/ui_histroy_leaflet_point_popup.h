#pragma once

#include <optional>
#include <vector>

#include "core/popup/ui_popup_base.h"
#include "core/ui_base.h"
#include "engine/ui/list_rows.h"
#include "records/leaflet.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Trovi {

// One earning or spending of leaflet points.
class UIHistroyLeafletPointCell final : public UIBase {
 public:
  enum class STATUS_TYPE { GET_TYPE = 1, USE_TYPE = 2 };
  static constexpr char IMG_USE_ICON[] = "img_useIcon";
  static constexpr char LABEL_STATUS[] = "label_status";
  static constexpr char LABEL_DATE[] = "label_date";
  static constexpr char LABEL_HISTORYDESC[] = "label_historyDesc";
  static constexpr char LABEL_AMOUNT[] = "label_amount";

  void SetData(const API::LeafletPointHistoryData& data);

 private:
  void Awake() override;

  std::optional<API::LeafletPointHistoryData> _data;
  Ref<Image> _useIcon;
  Ref<Text> _status;
  Ref<Text> _date;
  Ref<Text> _historyDesc;
  Ref<Text> _amount;
};

// The player's leaflet-point balance and history. Each showing asks for the page after the last one it has; its
// template keeps it when hidden, so that reopening it reads on.
class UIHistroyLeafletPointPopUp final : public UIPopupBase {
 public:
  static constexpr uint8_t LIMIT_COUNT = 20;
  static constexpr char BTN_EXIT[] = "btn_exit";
  static constexpr char LABEL_POINT[] = "label_point";
  static constexpr char SCROLL_VIEW[] = "ScrollView";

  void Init() override;
  void Show();
  void DownLoadHistory();

  const std::vector<API::LeafletPointHistoryData>& History() const { return _curHistoryData.Rows(); }

 private:
  void CompleteLeafletPointHistory(const API::GetLeafletPointHistoryResponse& response);

  Ref<Text> _point;
  // The entries so far, in reply order. It is the list's data source and holds the scroller, the row template and the
  // rows' height, so that the list screens share one source instead of each copying its three operations.
  ListRows<API::LeafletPointHistoryData, UIHistroyLeafletPointCell> _curHistoryData;
  std::optional<API::PageInfoData> _lastPageInfo;
};

}  // namespace Trovi
