#pragma once

#include <vector>

#include "api/map.h"
#include "core/popup/ui_popup_base.h"
#include "engine/ui/list_rows.h"
#include "map/sector/erect_page.h"
#include "net/command/call.h"

namespace Trovi {

// The sectors that are to go to auction next: the first ACTION_COUNT of the held sectors, in the sector page's rows,
// asked for each time the popup shows.
class UIEstimatedActuinAreaPopUp final : public UIPopupBase {
 public:
  using SectorData = API::GetSectorListResponse::SectorData;
  static constexpr char SCROLL_VIEW[] = "ScrollView";
  static constexpr char BACK_BTN[] = "Back_Btn";
  static constexpr size_t ACTION_COUNT = 12;

  void Init() override;
  void Show();
  void BackClick();
  void CompleteGetSectorList(const API::GetSectorListResponse& response);
  const std::vector<SectorData>& Rows() const { return _rows.Rows(); }

 private:
  void PictureArrived(const std::string& url, TexturePtr texture);

  ListRows<SectorData, UIErectPageCell> _rows;
  SectorPictures _pictures;
  Call<API::GetSectorList> _request;
};

}  // namespace Trovi
