#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "api/video_list.h"
#include "engine/scene/routine.h"
#include "engine/ui/recycling_list.h"
#include "net/command/call.h"
#include "social/profile/picture_shelf.h"
#include "social/profile/ui_profile_popup.h"
#include "social/waiting_feed.h"

namespace Trovi {

// One video tab of the profile: the information row, then rows of four thumbnails, loaded 20 a page as the member
// scrolls. A press opens the full-screen feed at that video, which pages on by itself. Both tabs show, page and bind
// their rows alike; they differ only in the page they ask for and the feed they open.
class ProfileScrollerPanelBase : public Tracked, public ListSource {
 public:
  using UserType = UIProfilePopUp::UserType;
  using VideoData = API::VideoListData::MyVideoData;

  static constexpr int kLimit = 20;

  ProfileScrollerPanelBase(Ref<SceneObject> panel, Ref<UIProfilePopUp> parent);
  ~ProfileScrollerPanelBase() override;

  int GetNumberOfCells(RecyclingList& list) override;
  float GetCellViewSize(RecyclingList& list, int dataIndex) override;
  Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;
  virtual void SetActivePanel(bool value, UserType userType);
  // The paging routine: its first step at once, then one every 0.1 s.
  virtual Routine CheckEndCursor();
  virtual void PlayVideo(int dataIndex) = 0;
  // A row of four thumbnails from video (row - 1) * 4 on; both tabs bind their rows alike.
  virtual Ref<Component> GetVideoCellView(RecyclingList& list, int row);
  void RefreshScroller();

  const std::vector<VideoData>& Videos() const { return _videoList; }
  uint32_t CurPage() const { return _curPage; }
  int TotalPage() const { return _totalPage; }
  bool IsRequesting() const { return _pageRequest; }
  RecyclingList& Scroller() const { return *_scroller; }
  // The thumbnails held so far, by address.
  const PictureShelf& Thumbnails() const { return _thumbnails; }
  // The first row whose start the list must pass before the next page is asked for.
  int ThresholdRow() const { return (_videoRowCount - 1) / 3; }

 protected:
  // Asks for that page by the tab's own request; its reply handler passes the reply to Receive.
  virtual void RequestPage(uint32_t page) = 0;
  template <class Reply>
  void Receive(const Reply& reply);
  // Takes the spinner away after a refused page, then runs `then`.
  Action StopLoading(Action then = nullptr);

  UserType _curUserType = UserType::None;
  uint32_t _curPage = 0;
  int _totalPage = 1;
  int _totalCount = 0;
  bool _pageRequest = false;
  std::vector<VideoData> _videoList;
  Ref<UIProfilePopUp> _parent;

 private:
  void DownloadVideoThumnail(std::span<const VideoData> videos);
  void CompleteSnapDownLoaded(const std::string& url, const TexturePtr& texture);

  Ref<SceneObject> _panel;
  Ref<RecyclingList> _scroller;
  float _videoCellHeight = 0;
  float _myInfoCellHeight = 0;
  float _commonInfoCellHeight = 0;
  int _videoRowCount = 0;
  RoutineHandle _checkRoutine;
  PictureShelf _thumbnails;
};

// The member's uploads: the player's own through GetMyVideosList, another member's as "user".
class UploadedVideoPanel final : public ProfileScrollerPanelBase {
 public:
  using ProfileScrollerPanelBase::ProfileScrollerPanelBase;
  void PlayVideo(int dataIndex) override;
  void RequestMyUploadedVideo(uint32_t page, int limit);
  void RequestOtherUserUploadedVideo(uint64_t userNumber, uint32_t page, int limit);

 private:
  void RequestPage(uint32_t page) override;
  void CompleteGetUploadedVideo(const API::GetMyVideosListResponse& reply);
  void CompleteOtherUserUploadedVideo(const API::GetUserVideosListResponse& reply);

  Call<API::GetMyVideosList> _mine;
  Call<API::GetUserVideosList> _others;
  WaitingFeed<UIFullVideoListPopUp::GetMyVidesListParam> _mineFeed;
  WaitingFeed<UIFullVideoListPopUp::GetUserVidesListParam> _othersFeed;
};

// The videos the member liked, "interest", for the own profile too.
class LikeVideoPanel final : public ProfileScrollerPanelBase {
 public:
  using ProfileScrollerPanelBase::ProfileScrollerPanelBase;
  void PlayVideo(int dataIndex) override;
  void RequestGetUserVideosList(uint64_t userNumber, uint32_t page, int limit);

 private:
  void RequestPage(uint32_t page) override;
  void CompleteOtherUserUploadedVideo(const API::GetUserVideosListResponse& reply);

  Call<API::GetUserVideosList> _liked;
  WaitingFeed<UIFullVideoListPopUp::GetUserVidesListParam> _likedFeed;
};

}  // namespace Trovi
