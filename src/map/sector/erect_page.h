#pragma once

#include <map>
#include <optional>
#include <string>

#include "api/map.h"
#include "core/ui_base.h"
#include "engine/ui/list_rows.h"
#include "main/shell/main_scene_page_base.h"
#include "net/command/call.h"
#include "net/images/held_picture.h"
#include "records/map.h"

namespace engine {
class Text;
}

namespace Trovi {

class UrlPicture;

// One held sector: its event, its holder, the reward, the period and the tokens, under its picture.
class UIErectPageCell final : public UIBase {
 public:
  void SetData(const API::GetSectorListResponse::SectorData& sectorData);
  const API::GetSectorListResponse::SectorData& Data() const { return _sectorData; }
  // The sector's place, or nothing when the server's text is no number.
  std::optional<double> Lat() const { return _lat; }
  std::optional<double> Lng() const { return _lng; }

 private:
  void Awake() override;

  Ref<UrlPicture> _thumImg;
  Ref<Text> _titleText;
  Ref<Text> _hostNameText;
  Ref<Text> _rewardText;
  Ref<Text> _tokenText;
  Ref<Text> _dayText;
  std::optional<double> _lat;
  std::optional<double> _lng;
  API::GetSectorListResponse::SectorData _sectorData;
};

// The bar's sector page: the map sectors that players hold. The list is fetched on the first entry and kept.
class ErectPage final : public MainScenePageBase {
 public:
  static constexpr char NOTICE_IMG[] = "Notice_Img";
  static constexpr char CELL_PATH[] = "ui/prefab/popup/UIErectPageCell/UIErectPageCell";

  void Enter() override;
  void CompleteGetSectorList(const API::GetSectorListResponse& response);
  const std::optional<API::GetSectorListResponse>& Held() const { return _response; }

 private:
  void Awake() override;

  ListRows<API::GetSectorListResponse::SectorData, UIErectPageCell> _rows;
  Ref<Text> _noticeText;
  std::optional<API::GetSectorListResponse> _response;
  // Every sector's picture, asked for with the answer and held for the page's life, so that a row scrolled into view
  // finds its own at once.
  std::map<std::string, HeldPicture> _pictures;
  Call<API::GetSectorList> _request;
};

}  // namespace Trovi
