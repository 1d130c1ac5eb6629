#pragma once

#include <map>
#include <string>

#include "api/map.h"
#include "ar_hunt/ranking/ranking_panel_base.h"
#include "core/ui_base.h"
#include "engine/ui/list_rows.h"
#include "net/command/call.h"
#include "net/images/snapshot_download_manager.h"
#include "records/map.h"

namespace engine {
class RawImage;
}

namespace Trovi {

// One sector's holder in the ranking popup: who holds it, the reward and its tokens, the period, and its picture.
class UISectorOwnerCell final : public UIBase {
 public:
  static constexpr char CELL_PATH[] = "UISectorOwnerCell/UISectorOwnerCell";

  void SetData(const API::GetSectorListResponse::SectorData& sectorData);
  // Takes the picture when it is that of this row's sector.
  void SetSectorImg(const std::string& url, TexturePtr sectorImg);
  const API::GetSectorListResponse::SectorData& Data() const { return _sectorData; }

 private:
  void Awake() override;

  Ref<Text> _ownerNameText;
  Ref<Text> _rewardText;
  Ref<Text> _rewardTokenText;
  Ref<Text> _durationText;
  Ref<RawImage> _sectorImg;
  API::GetSectorListResponse::SectorData _sectorData;
};

// The sector owners' tab: the sectors that players hold, asked for once and kept, under the server's notice.
class SectorOwnerPanel final : public RankingPopUpPanelBase {
 public:
  using SectorData = API::GetSectorListResponse::SectorData;
  static constexpr char TITLE[] = "섹터 소유주 명단";
  static constexpr char SECTOR_NOTICE_TEXT[] = "SectorNotice_Text";

  using RankingPopUpPanelBase::RankingPopUpPanelBase;
  // Gives the picture cache back every picture it holds or still waits for: held, they would stay in memory after the
  // popup has closed.
  ~SectorOwnerPanel() override;

  void Awake() override;
  void SetActivePanel(bool value) override;
  void RequestSectorList();
  void CompleteGetSectorList(const API::GetSectorListResponse& response);
  void OnDownloadComplete(const SnapShotDownloadManager::DownLoadCompleteData& download);
  // The sector pictures at hand, by address.
  const std::map<std::string, TexturePtr>& Textures() const { return _textureDic; }
  const std::vector<SectorData>& Rows() const { return _rows.Rows(); }
  // An answer has come, with rows or without.
  bool Held() const { return _held; }

 private:
  // The held rows from the first. Before any answer the list stays bare: its empty look would say that there are no
  // sectors before the server has said so.
  void Refill() override {
    if (_held) _rows.SetRows(_rows.Rows());
  }

  Ref<Text> _sectorNoticeText;
  std::string _noticeText;
  void FillCell(UISectorOwnerCell& cell, const SectorData& row, int index);

  ListRows<SectorData, UISectorOwnerCell> _rows;
  std::map<std::string, TexturePtr> _textureDic;
  std::vector<std::string> _asked;  // each address asked of the picture cache, once
  Call<API::GetSectorList> _request;
  bool _held = false;
};

}  // namespace Trovi
