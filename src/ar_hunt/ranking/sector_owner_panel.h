#pragma once

#include <string>

#include "api/map.h"
#include "ar_hunt/ranking/ranking_panel_base.h"
#include "core/ui_base.h"
#include "engine/ui/list_rows.h"
#include "net/command/call.h"
#include "records/map.h"

namespace Trovi {

class UrlPicture;

// One sector's holder in the ranking popup: who holds it, the reward and its tokens, the period, and its picture.
class UISectorOwnerCell final : public UIBase {
 public:
  static constexpr char CELL_PATH[] = "UISectorOwnerCell/UISectorOwnerCell";

  void SetData(const API::GetSectorListResponse::SectorData& sectorData);
  const API::GetSectorListResponse::SectorData& Data() const { return _sectorData; }

 private:
  void Awake() override;

  Ref<Text> _ownerNameText;
  Ref<Text> _rewardText;
  Ref<Text> _rewardTokenText;
  Ref<Text> _durationText;
  Ref<UrlPicture> _sectorImg;  // the picture cache keeps each address's picture once for all the rows
  API::GetSectorListResponse::SectorData _sectorData;
};

// The sector owners' tab: the sectors that players hold, asked for once and kept, under the server's notice.
class SectorOwnerPanel final : public RankingPopUpPanelBase {
 public:
  using SectorData = API::GetSectorListResponse::SectorData;
  static constexpr char TITLE[] = "섹터 소유주 명단";
  static constexpr char SECTOR_NOTICE_TEXT[] = "SectorNotice_Text";

  using RankingPopUpPanelBase::RankingPopUpPanelBase;

  void Awake() override;
  void SetActivePanel(bool value) override;
  void RequestSectorList();
  void CompleteGetSectorList(const API::GetSectorListResponse& response);
  const std::vector<SectorData>& Rows() const { return _rows.Rows(); }
  bool Held() const { return _held; }

 private:
  // The held rows from the first; while none are held the list stays bare.
  void Refill() override {
    if (_held) _rows.SetRows(_rows.Rows());
  }

  Ref<Text> _sectorNoticeText;
  std::string _noticeText;
  ListRows<SectorData, UISectorOwnerCell> _rows;
  Call<API::GetSectorList> _request;
  bool _held = false;
};

}  // namespace Trovi
