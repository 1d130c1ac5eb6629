#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/view_list/quarno_view_list.h"
#include "core/view_list/quarno_view_list_item.h"
#include "feed/spread/spread_page_data.h"
#include "social/hashtag/older/hashtag_thumb_item.h"
#include "social/pages/older_page.h"
#include "social/pages/page_cursor.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Trovi {

class BottomCameraBtn;
class QuarnoImageLoader;
class QuarnoListContainer;
class QuarnoListContainerInfo;

// The grid of a hashtag's videos on its detail page; a tap opens the video list at that video.
class UIHashtagThumbnailPageList final : public QuarnoViewListUGUI {
 public:
  // Replacing or appending; a video already shown stays where it is.
  void SetVideos(const VideoRecords& videos, bool b_appendData);
  void OnClickItem(int i_loadIndex) override;

  VideoRecords a_videoList;
};

class UIHashtagThumbnailPageListItem final : public HashtagThumbItem {
 public:
  bool LoadImg(int i_loadIndex, bool b_refreshFlag) override;
  void ReadyDataLoading() override;

  int i_videoIDX = 0;

 protected:
  std::optional<std::string> ThumbUrlOf(const IViewListItemData& row) override;
};

// The challenge header: its title, description, picture and the participate button.
class UIHashtagThumbnailDetailInfo final : public Component {
 public:
  void Show(const SpreadPageDataManager::HashTagInfo::HashtagDetailInfo& info);

 protected:
  void Awake() override { FindParts(); }

 private:
  void FindParts();

  Ref<Text> label_hashTagTitle;
  Ref<Text> label_hashTagDesc;
  Ref<QuarnoImageLoader> img_hashTagProfile;
};

// One hashtag's page: its name, a challenge header for a challenge tag, and a grid of its videos that pages on as the
// member pulls past its end, 40 at a time.
class UIHashtagThumbnailPage final : public Quarno::UIPopupBase {
 public:
  static constexpr int i_limitLoadDataCnt = 40;

  static Ref<UIHashtagThumbnailPage> GetInstance();

  void Init() override;
  void LaunchPanel(bool b_show) override;
  bool ClosePopupPanelFromPopupListManager(bool fromEscapeKey) override;

  void SetHashTagID(int tagID) { i_tagID = tagID; }
  void LaunchDetailHashtagPage(int tagID);
  void LoadHashtagDetailData(bool b_appendData);

  int _i_tagID() const { return i_tagID; }
  const std::optional<JsonDefineData::VideoPageInfo>& _lastPageInfo() const { return cursor.Last(); }
  const SpreadPageDataManager::HashTagInfo& _hashTagInfo() const { return hashTagInfo; }
  Ref<QuarnoListContainer> Container() const { return quarnoListContainer; }

  // Raised with true once the page shows, and false once it hides.
  Event<void(bool)> cb_func_launch;

 private:
  void Answered(bool b_appendData, int tagID, bool success, const Json& reply, const std::string& text);
  void ShowHeader();
  void PlaceGrid(bool challenge);
  void NextPage();
  void Share();
  void Participate();

  Ref<Text> label_tagName;
  Ref<BottomCameraBtn> cameraBtn;
  Ref<UIHashtagThumbnailDetailInfo> uiTagDetailInfo;
  Ref<UIHashtagThumbnailPageList> list_thumbnail;
  Ref<QuarnoListContainer> quarnoListContainer;
  Ref<QuarnoListContainerInfo> tagBlock;
  Ref<QuarnoListContainerInfo> gridBlock;
  float f_plainGridY = 0;  // where the template puts the grid: right below the title
  int i_tagID = -1;
  SpreadPageDataManager::HashTagInfo hashTagInfo;
  PageCursor cursor;
};

}  // namespace Trovi
