#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/ui_base.h"
#include "records/video_list.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Trovi {

class UIPopupBase;
class UrlPicture;

// A row of video thumbnails in a grid: the children "Video_1", "Video_2" ... are its slots. The hashtag grid shows the
// picture alone; the member pages add the play mark, the view count and whether the video is public.
class UIThreeVideoListCell final : public UIBase {
 public:
  static constexpr char VIDEO[] = "Video_";

  enum class PARENT_TYPE { MAIN_SCENE_TYPE = 0, HASH_TAG_TYPE = 1, USER_INFO_TYPE = 2, MAX_TYPE = 3 };
  enum class CELL_VIEW_TYPE { HASH_TAG_TYPE = 0, USER_TYPE = 1, MAX_TYPE = 2 };
  using OnVideoClickCallBack = Callback<void(int dataIndex)>;

  // One video of the row, which an own-video record may carry for its secret flag.
  struct VideoRecord {
    API::VideoListData::VideoData video;
    std::optional<std::string> secret_flag;  // only for the member's own videos
  };

  struct VideoCellData {
    enum class PLAY_STATE_TYPE { init_icon = 0, play_icon = 1, max = 2 };
    enum class PUBLIC_STATE_TYPE { public_icon = 0, private_icon = 1, max = 2 };

    Ref<SceneObject> slot;
    Ref<UrlPicture> image;
    Ref<Button> button;
    Ref<Text> publicStateIcon;
    Ref<Text> playStateIcon;
    Ref<Text> countText;
    std::optional<VideoRecord> record;
    int dataIndex = -1;
    uint64_t tagId = 0;
  };

  // Four inputs per row; an empty one hides its slot.
  void SetData(const std::array<const VideoRecord*, 4>& inputDataArray, const std::array<int, 4>& dataIndexArray,
               uint64_t index, PARENT_TYPE parentType, CELL_VIEW_TYPE viewType, Ref<UIPopupBase> parentPopUp);
  void InitTexture();
  void DeInitTexture();

  const std::vector<VideoCellData>& Slots() const { return _slots; }

  // A slot's press, with its data index.
  OnVideoClickCallBack OnVideoClickMsg;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowVideo(VideoCellData& slot);
  void Click(size_t slotIndex);

  std::vector<VideoCellData> _slots;
  PARENT_TYPE _parentType = PARENT_TYPE::MAIN_SCENE_TYPE;
  CELL_VIEW_TYPE _viewType = CELL_VIEW_TYPE::HASH_TAG_TYPE;
  uint64_t _index = 0;
  Ref<UIPopupBase> _parentPopUp;
};

}  // namespace Trovi
