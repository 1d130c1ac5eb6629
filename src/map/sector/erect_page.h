#pragma once

#include <map>
#include <optional>
#include <string>

#include "api/map.h"
#include "core/ui_base.h"
#include "engine/scene/resources.h"
#include "engine/ui/list_rows.h"
#include "main/shell/main_scene_page_base.h"
#include "net/command/call.h"
#include "net/images/held_picture.h"
#include "records/map.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Trovi {

// One held sector: its event, its holder, the reward, the period and the tokens, under its picture.
class UIErectPageCell final : public UIBase {
 public:
  // `sprite` is the sector's picture, or none while it has not come.
  void SetData(const API::GetSectorListResponse::SectorData& sectorData, const Sprite& sprite);
  // Shows the picture of that address if it is this row's.
  void SetTexture(const std::string& url, const Sprite& sprite);
  const API::GetSectorListResponse::SectorData& Data() const { return _sectorData; }
  // The sector's place, or nothing when the server's text is no number.
  std::optional<double> Lat() const { return _lat; }
  std::optional<double> Lng() const { return _lng; }

  Ref<Image> ThumImg;
  Ref<Text> TitleText;
  Ref<Text> HostNameText;
  Ref<Text> RewardText;
  Ref<Text> TokenText;
  Ref<Text> DayText;

 private:
  void Awake() override;

  Sprite _defaultSprite;
  std::optional<double> _lat;
  std::optional<double> _lng;
  API::GetSectorListResponse::SectorData _sectorData;
};

// The pictures of a list of sectors, one download an address, and the sprite of each that has come, held for the
// owner's life.
class SectorPictures final : public Tracked {
 public:
  using Arrived = Callback<void(const std::string& url, TexturePtr texture)>;

  // `arrived` gets each picture as it comes: within this call for one already in the cache, or null if it fails.
  void Load(const std::vector<API::GetSectorListResponse::SectorData>& sectors, const Arrived& arrived);
  // Enters the picture under its address.
  const Sprite& Add(const std::string& url, TexturePtr texture);
  // None while the picture has not come.
  Sprite SpriteOf(const std::string& url) const;

 private:
  std::map<std::string, HeldPicture> _downloads;
  std::map<std::string, Sprite> _sprites;
};

// The bar's sector page: the map sectors that players hold. The list is fetched on the first entry and kept.
class ErectPage final : public MainScenePageBase {
 public:
  static constexpr char NOTICE_IMG[] = "Notice_Img";
  static constexpr char CELL_PATH[] = "ui/prefab/popup/UIErectPageCell/UIErectPageCell";

  void Enter() override;
  void CompleteGetSectorList(const API::GetSectorListResponse& response);
  void OnDownloadComplete(const std::string& url, TexturePtr texture);
  const std::optional<API::GetSectorListResponse>& Held() const { return _response; }

 private:
  void Awake() override;
  void FillCell(UIErectPageCell& cell, const API::GetSectorListResponse::SectorData& sector, int index);

  ListRows<API::GetSectorListResponse::SectorData, UIErectPageCell> _rows;
  Ref<Text> _noticeText;
  std::optional<API::GetSectorListResponse> _response;
  SectorPictures _pictures;
  Call<API::GetSectorList> _request;
};

}  // namespace Trovi
