#pragma once

#include <optional>

#include "core/view_list/quarno_view_list.h"
#include "feed/spread/spread_feed_content.h"
#include "feed/spread/video_list_interfaces.h"
#include "net/data_module/load_data_api.h"
#include "records/form.h"

namespace engine {
class MediaPlayer;
}

namespace Trovi {

class DownloadThreadInfo;

// The tabs of the spread page; a list's `listType` takes the same values.
enum class VIDEO_LIST_TAB_TYPE { INIT, FOLLOWING, RECOMMEND };
BOOST_DESCRIBE_ENUM(VIDEO_LIST_TAB_TYPE, INIT, FOLLOWING, RECOMMEND)

// What a tab leaves behind when it is switched off, so that it comes back where it was.
struct VideoListCacheData {
  std::shared_ptr<VideoRecords> a_listData;
  std::shared_ptr<VideoRecords> a_fixedVideos;
  std::optional<VideoPageInfo> lastPageInfo;
  float f_listCuePoint = 0;
  std::shared_ptr<DistinctVideos> a_distinctVideoList;
};

// One tab of the spread page: a full-screen list of videos that snaps one to a screen, asks for the next page when
// pulled past its end, plays only the video it rests on, and keeps its state in the page's cache of its tab.
//
//   Item { objectName: "list_recommend"; property string script: "UISpreadVideoList"; property int listType: 2
//          property string listItemRef: "ui/prefab/spread/UISpreadVideoListItem"; property int i_wNum: 1
//          property bool b_snapSlide: true }
class UISpreadVideoList final : public QuarnoViewListUGUI, public IPopupVideoList {
 public:
  using VIDEO_LIST_TYPE = Trovi::VIDEO_LIST_TYPE;
  static constexpr int RECENTLY_LIMIT_CNT = 30;
  static constexpr int RANDOM_LIMIT_CNT = 10;
  static constexpr int FAVORIATE_LIMIT_CNT = 10;
  // Replies taken in since a tab last started empty, by either tab; -1 before the first.
  static int& i_loadPageNum();

  Event<void(Ref<MediaPlayer>, Ref<SceneObject>, Vector3)> cb_OnDoubleClickVideo;

  void SetActive(bool active);
  void SetStage();
  void LoadVideoListData(bool append);
  void ViewVideoList(const VideoRecords& records, bool append);
  void PauseVideo(bool pause);
  void DeleteVideo(int idx) override;
  void UpdateListItemAsChangeProp(Ref<QuarnoViewListItemUGUI> item) override;

  std::vector<SpreadVideo> GetFindVideoList(int idx) override;
  bool CanPlayNow() const override;
  void RebindRows() override { UpdateListItemAsChangeProp(nullptr); }
  void HideForDuet() override { SetActive(false); }

  VIDEO_LIST_TAB_TYPE ListType() const { return listType; }
  const VideoRecords& Records() const { return *a_videoListData; }
  const std::optional<VideoPageInfo>& LastPageInfo() const { return lastPageInfo; }
  bool IsLoading() const { return b_loadVideoListing; }
  // The form of the next page request.
  Form RequestForm() const;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void AddEvent() override;
  void RemoveEvent();
  void ListenToItems();

  void OnCompleteLoadVideoListData(bool success, const Json& reply, const std::string& text, bool append,
                                   LOAD_DATA_API code, const DownloadThreadInfo& record);
  void DumpReply(LOAD_DATA_API code, const Json& reply, const VideoRecords& page, const DownloadThreadInfo& record);
  VideoRecords MakeVideoListData(const Json& reply);
  void OnLimitedFlickingEvent();
  void OnCompleteFlickingSnapEvent();
  void OnDragImgSnapStart();
  void OnDoubleclickVideo(Ref<MediaPlayer> player, Ref<SceneObject> pressed, Vector3 position);
  VideoListCacheData MakeCache() const;
  Ref<class UISpreadVideoListItem> ItemShowing(float cuePoint) const;

  VIDEO_LIST_TAB_TYPE listType = VIDEO_LIST_TAB_TYPE::RECOMMEND;
  Ref<SceneObject> label_emptyMsg;
  bool b_setInit = false;
  bool b_loadVideoListing = false;
  bool b_listening = false;
  std::shared_ptr<VideoRecords> a_videoListData = std::make_shared<VideoRecords>();
  std::optional<VideoPageInfo> lastPageInfo;
  SpreadFeedContent content;
};

}  // namespace Trovi
