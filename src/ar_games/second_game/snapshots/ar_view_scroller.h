#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ui_base.h"
#include "core/view_list/view_list_events.h"
#include "engine/base/geometry.h"
#include "engine/ui/recycling_list.h"
#include "map/pins/map_markers.h"
#include "net/images/snapshot_download_manager.h"

namespace engine {
class RawImage;
}

namespace Trovi {

class ARViewScrollerController;

// A row of the AR snapshot list: one map marker, mostly a video's, and how far it lies.
struct ARViewListItemData : ViewListItemData {
  ARViewListItemData(int idx, float distance, std::string content, std::shared_ptr<MapMarkerBase> markerData)
      : ViewListItemData(idx, std::move(content)),
        i_leafletID(idx),
        f_distance(distance),
        MapMarkerData(std::move(markerData)) {}

  int i_leafletID = 0;
  float f_distance = 0;
  std::shared_ptr<MapMarkerBase> MapMarkerData;
};

// One thumbnail of the AR snapshot list: grey until its picture is in, white with it.
class ARCellView final : public UIBase {
 public:
  static constexpr char NORMAL_CLICK_SOUND[] = "Sounds/Common/NormalClickSnd";

  void SetData(const ARViewListItemData& data);
  void InitTexture();
  void ReleaseTexture();
  void SnapDownLoaded(const SnapShotDownloadManager::DownLoadCompleteData& data);
  void AssignEmptyLoadImg();
  Vector3 GetBounds() const;
  int LogoInitH() const { return i_logoInitH; }
  void Click();

  const std::string& Url() const { return _url; }
  Ref<RawImage> Logo() const { return texture_logo; }

 private:
  void Awake() override;

  Ref<RawImage> texture_logo;
  TexturePtr texture_failLoadIcon;
  std::string _url;
  int i_logoInitW = 0;
  int i_logoInitH = 0;
  Vector2 _initSizeDelta;
};

// Feeds the AR snapshot list from its rows, and holds a cell's picture only while the cell is in view.
class ARViewScrollerController final : public Component, public ListSource {
 public:
  static constexpr char CELL_PATH[] = "Prefabs/ARView/ARCellView";

  // The list to feed, which then shows `rows`.
  void Bind(Ref<RecyclingList> scroller, std::vector<ARViewListItemData> rows);

  int GetNumberOfCells(RecyclingList& scroller) override;
  float GetCellViewSize(RecyclingList& scroller, int dataIndex) override;
  Ref<Component> GetCellView(RecyclingList& scroller, int dataIndex) override;
  void CellViewVisibilityChangedDelegate(Ref<Component> cellView, int dataIndex, bool visible);

  std::vector<ARViewListItemData> Data;

 private:
  Ref<RecyclingList> myScroller;
  std::string CellViewTemplate = CELL_PATH;
};

}  // namespace Trovi
