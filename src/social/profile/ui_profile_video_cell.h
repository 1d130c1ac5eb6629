#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/ui_base.h"
#include "engine/scene/texture.h"
#include "records/video.h"
#include "social/profile/ui_profile_popup.h"

namespace engine {
class RawImage;
}  // namespace engine

namespace Trovi {

class PictureShelf;
class ProfileScrollerPanelBase;

// A row of four thumbnails of a profile's video tab; a press opens the feed at that video.
class UIProfileVideoCell final : public UIBase {
 public:
  struct CellData {
    Ref<SceneObject> Slot;
    Ref<RawImage> Thumnail;
    int DataIndex = -1;
    API::VideoListData::VideoData VideoData;
  };

  void Awake() override;
  void SetData(ProfileScrollerPanelBase& panel, int startIdx,
               const std::vector<API::VideoListData::MyVideoData>& videoList, const PictureShelf& thumnailDic,
               const std::string& urlPrefix);
  void SetThumnailTexture(const std::string& url, const TexturePtr& texture);

  const CellData& Slot(int index) const { return _slots.at(static_cast<size_t>(index)); }

 private:
  void Click(int slot);

  std::array<CellData, UIProfilePopUp::MAX_VIDEO_CELL> _slots;
  std::string _urlPrefix;
  Ref<ProfileScrollerPanelBase> _panel;
};

}  // namespace Trovi
