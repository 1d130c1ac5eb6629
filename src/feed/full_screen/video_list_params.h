#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "api/video_list.h"
#include "feed/full_screen/ui_full_video_list_popup.h"
#include "net/command/call.h"

namespace Trovi {

// A list of the feed that pages by number through one command, 20 videos a page. Its own Call asks, so the reply of
// a list that another screen asks for at the same time never reaches it.
template <class Command>
class PagedVideosParam : public UIFullVideoListPopUp::VideosListParam {
 public:
  using RequestType = typename Command::RequestType;
  using ResponseType = typename Command::ResponseType;

  std::vector<FeedVideoPtr> VideoList;

  // The opener's videos, in its order.
  template <class Row>
  void AddVideos(const std::vector<Row>& rows) {
    for (const Row& row : rows) VideoList.push_back(MakeVideo(row));
  }

  // A refused page leaves CurPage advanced, and no further page is asked for.
  void Request() override {
    ++CurPage;
    RequestType& request = _call.RequestData();
    FillRequest(request);
    request.page = static_cast<int32_t>(CurPage);
    request.limit = UIFullVideoListPopUp::kPageLimit;
    _call.CompleteMsg = {this, &PagedVideosParam::Complete};
    _call.Request({this, [this] { _refused = true; }});
  }

  int GetVideoListCount() const override { return static_cast<int>(VideoList.size()); }

  bool IsRequest(int dataIndex) const override {
    return !_refused && !IsAsking() && dataIndex == GetVideoListCount() - 1 && CurPage < TotalPage;
  }

  FeedVideoPtr GetVideoData(int dataIndex) const override {
    if (dataIndex < 0 || dataIndex >= GetVideoListCount()) return nullptr;
    return VideoList[static_cast<size_t>(dataIndex)];
  }

  void OnDestroy() override { _call.Cancel(); }

  int RemoveVideo(const FeedVideoPtr& video) override {
    const auto found = std::ranges::find(VideoList, video);
    if (found == VideoList.end()) return -1;
    const int index = static_cast<int>(found - VideoList.begin());
    VideoList.erase(found);
    return index;
  }

  void InsertVideo(int dataIndex, const FeedVideoPtr& video) override {
    const auto at = std::clamp(dataIndex, 0, GetVideoListCount());
    VideoList.insert(VideoList.begin() + at, video);
  }

  bool IsAsking() const override { return _call.IsInFlight() || _expecting; }

  // CurPage is on its way to the opener, which hands it on with TakePage. RefusePage, when the server refuses it, ends
  // the paging as a refusal of the feed's own does. DropPage, when the opener can no longer have it, lets the feed
  // ask for it itself.
  void ExpectPage() { _expecting = true; }
  void TakePage(const ResponseType& reply) {
    if (!std::exchange(_expecting, false)) return;
    Complete(reply);
  }
  void RefusePage() {
    if (std::exchange(_expecting, false)) _refused = true;
  }
  void DropPage() {
    if (!std::exchange(_expecting, false)) return;
    if (CurPage > 0) --CurPage;
  }

 protected:
  virtual void FillRequest(RequestType& request) const = 0;

 private:
  template <class Row>
  static FeedVideoPtr MakeVideo(const Row& row) {
    auto video = std::make_shared<FeedVideo>();
    if constexpr (std::is_same_v<Row, API::VideoListData::MyVideoData>) {
      video->data = row;
      video->mine = true;
    } else {
      static_cast<API::VideoListData::VideoData&>(video->data) = row;
    }
    return video;
  }

  // The new videos follow the ones held, and the video at rest stays where it is.
  void Complete(const ResponseType& reply) {
    CurPage = reply.is_page;
    TotalCount = reply.total_count;
    TotalPage = reply.total_page;
    std::vector<FeedVideoPtr> added;
    for (const auto& row : reply.videos) added.push_back(MakeVideo(row));
    VideoList.insert(VideoList.end(), added.begin(), added.end());
    AddVideoDataMsg(added);
    if (Scroller) {
      Scroller->ReloadKeepingPosition();
      Scroller->Snap();
    }
  }

  Call<Command> _call;
  bool _expecting = false;
  bool _refused = false;  // a page of its own ended in anything but a good reply
};

// The home page's latest, best and followed members' videos.
class UIFullVideoListPopUp::GetVidesListParam final : public PagedVideosParam<API::GetVideosList> {
 public:
  std::string DataType;  // "latest", "best" or "follow"

 private:
  void FillRequest(RequestType& request) const override { request.data_type = DataType; }
};

// The member's own videos, with their switches and the delete button.
class UIFullVideoListPopUp::GetMyVidesListParam final : public PagedVideosParam<API::GetMyVideosList> {
 private:
  void FillRequest(RequestType& /*request*/) const override {}
};

// Another member's uploads ("user") or likes ("interest").
class UIFullVideoListPopUp::GetUserVidesListParam final : public PagedVideosParam<API::GetUserVideosList> {
 public:
  uint64_t UserNo = 0;
  std::string DataType;

 private:
  void FillRequest(RequestType& request) const override {
    request.data_type = DataType;
    request.mb_no = UserNo;
  }
};

// A hashtag's videos.
class UIFullVideoListPopUp::GetHashtagVideoListParam final : public PagedVideosParam<API::GetPopularVideoList> {
 public:
  uint64_t TagID = 0;

 private:
  void FillRequest(RequestType& request) const override { request.tag_id = TagID; }
};

}  // namespace Trovi

namespace Trovi {

// What a list of the home page hands to the feed it opens: its videos so far and the last page it holds.
struct HomeVideoList {
  std::string dataType;  // "latest", "best" or "follow"
  const std::vector<API::VideoListData::VideoData>& videos;
  uint32_t curPage = 0;
  uint32_t totalCount = 0;
  uint32_t totalPage = 0;
};

// Opens a new feed on that list at the tapped video; the feed asks for the further pages itself, after any page that
// the opener is still asking for and hands on.
Ref<UIFullVideoListPopUp::GetVidesListParam> OpenHomeVideoFeed(const HomeVideoList& list, int dataIndex);

}  // namespace Trovi
