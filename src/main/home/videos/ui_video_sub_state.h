#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "api/video_list.h"
#include "engine/base/subscription.h"
#include "engine/ui/list_rows.h"
#include "main/home/ui_home_page.h"
#include "main/home/videos/video_thumb_url.h"
#include "net/command/call.h"
#include "net/images/held_picture.h"

namespace engine {
class DropDown;
}

namespace Trovi {

// The home page's third tab: the latest, best or followed members' videos, a page at a time as the player scrolls.
class UIVideoListCell;

class UIHomePage::UIVideoSubState final : public UIHomePage::UISubstateBase {
 public:
  enum class VIDEO_TYPE { NEW_TYPE, BEST_TYPE, FOLLOWING_TYPE, MAX_TYPE };
  static constexpr int kLimit = 20;

  explicit UIVideoSubState(Ref<SceneObject> subPage);
  ~UIVideoSubState() override;

  void Init(UIHomePage& uIHomePage) override;
  void Enter() override;
  void ChangeVideoType(int idx);
  void RequestGetBestVideosData(const std::string& dataType);
  void CompleteGetBestVideosData(const API::GetVideosListResponse& response);
  void ReleaseTexture();
  void VideoThumbDownloadComplete(const std::string& url, TexturePtr texture);
  void UserThumbDownloadComplete(const std::string& url, TexturePtr texture);
  void VideoPlay(int dataIndex);
  void OpenUserProfile(int dataIndex);
  void ShowMakeVideoPopUp();
  // Empties the list and shows it from its top, with its loading look and without the loading row.
  void ResetScroll();
  // The list shown from its first page again: after an upload, and when the player pulls it down past its top.
  void ReloadList();

  const std::vector<API::VideoListData::VideoData>& Videos() const { return _videoDataList.Rows(); }
  uint32_t CurPage() const { return _curPage; }
  uint32_t TotalPage() const { return _totalPage; }

 private:
  using VideoData = API::VideoListData::VideoData;

  void FillCell(UIVideoListCell& cell, const VideoData& video, int dataIndex);
  void AskForNextPage();
  void Stop();
  // `refused`: the page will not come, and the feed asks for no further one.
  void DropHandOn(bool refused = false);
  void DragChanged(Scroller::DragState state, const PointerEvent& event);
  // The pictures are only shown, so each is asked for at the size of a cell's box for it, when a cell is in view.
  struct Boxes {
    Texture::Cover videoThumb, userThumb;
  };
  Boxes ShownBoxes() const;
  void HoldPictures(const API::VideoListData::VideoData& video, Boxes boxes);
  static TexturePtr Held(const std::map<std::string, HeldPicture>& pictures, const std::string& url);

  // The videos so far, in server order. It is the list's data source and holds the scroller, both cell templates and
  // their heights, the loading row's flag and the list's looks (the requesting and empty marks), so that the list
  // screens share one source instead of each copying its three operations.
  ListRows<VideoData, UIVideoListCell> _videoDataList;
  Ref<DropDown> _videoDropDown;
  VIDEO_TYPE _curVideoType = VIDEO_TYPE::MAX_TYPE;
  uint32_t _curPage = 0;
  uint32_t _curTotalCount = 0;
  uint32_t _totalPage = 0;
  // The tab's own request: through the one shared command, the reward strip's or a feed's reply would be taken for the
  // tab's page, and the tab's for theirs.
  Call<API::GetVideosList> _videos;
  // A feed opened while the page asked for is on its way: it takes that page, stops paging if the page is refused, or
  // asks for it itself if the tab drops it.
  Callback<void(const API::GetVideosListResponse&)> _handOn;
  Callback<void(bool refused)> _dropHandOn;
  Subscription _events;
  bool _stopped = false;  // the last page asked for was refused, so the list does not ask again by itself
  std::map<std::string, HeldPicture> _videoThumbDic;  // by address
  std::map<std::string, HeldPicture> _userThumbDic;
};

}  // namespace Trovi
