#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/view_list/quarno_view_list.h"
#include "feed/spread/spread_page_data.h"
#include "social/pages/page_cursor.h"

namespace Trovi {

class QuarnoListContainer;
class QuarnoListContainerInfo;

// The paged grid of video thumbnails of a tab of my page, of another member's page or of a hashtag search. The
// list's `videoPopupType` (a template property, as a number) chooses the command; the owner hands it a member number
// or a tag id before showing it. It loads 40 videos a page by cursor, merges pages without repeats, opens the
// full-screen video list at the pressed video and follows the deletions made there.
class UIMyPageThumbnailList : public QuarnoViewListUGUI {
 public:
  using VIDEO_POPUP_TYPE = SpreadPageDataManager::VIDEO_POPUP_TYPE;
  static constexpr int i_videoListLimitCnt = 40;

  // Shows the list and starts it over from its first page, or hides it.
  void SetActive(bool show);
  // A value other than the one held drops the loaded rows.
  void DataProvider_mbNo(const std::string& mbNo);
  void DataProvider_hashTagID(const std::string& hashTagID);
  // Forgets the rows and the cursor, and goes back to the top.
  void ResetLoadData();
  void RemoveDataAry() override;
  void OnClickItem(int i_loadIndex) override;

  // Sends the next page (or, with b_preAppend, the newest page to merge in front); false when nothing was sent.
  virtual bool LoadVideoListData(bool b_appendTailVideo, bool b_preAppend);
  virtual std::vector<SpreadVideo> MakeVideoListData(const Json& reply);
  virtual void ExecOnClickItem(int i_loadIndex);

  // Raised after each press has been handled.
  Event<void()> cb_onClickItem;
  Ref<QuarnoListContainer> quarnoListContainer;
  Ref<QuarnoListContainerInfo> quarnoListContainerInfo;

  VIDEO_POPUP_TYPE VideoPopupType() const { return videoPopupType; }
  LOAD_DATA_API DataAPI() const { return dataAPI; }
  const std::vector<SpreadVideo>& Rows() const { return a_videoListData; }
  const PageCursor& Cursor() const { return lastPageInfo; }
  bool IsLoading() const { return b_loadVideoListing; }
  // The record of that video, shared with the cells and the full-screen list; null when the list does not hold it.
  SpreadVideo FindRow(int idx) const;
  // Draws the rows again, keeping the place.
  void ViewVideoList();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void AddEvent() override;

 private:
  void SetStage();
  void RemoveEvent();
  // In wire order: end_cursor, mb_no, tag_id, limit.
  Form GetVideoRequestParam(bool b_preAppend) const;
  void OnCompleteLoadVideoListData(bool success, const Json& reply, const std::string& text, bool b_appendTailVideo,
                                   bool b_preAppend, int generation);
  void OnLimitedFlickingEvent();
  void OnLimitedPreFlickingEvent();
  void OnDeleteVideo(int idx);
  void LaunchVideoList(int row);
  bool IsChkPossibleFlicking(Vector2 drag) const;

  VIDEO_POPUP_TYPE videoPopupType = VIDEO_POPUP_TYPE::MYPAGE_MY;
  Ref<SceneObject> label_emptyVideo;  // the list's empty look
  LOAD_DATA_API dataAPI = LOAD_DATA_API::MY_VIDEO_LIST;
  bool b_setInit = false;
  bool b_loadVideoListing = false;
  bool b_listening = false;
  // Counts the shows: a reply to a request of an earlier show is dropped, so another member's or tag's videos
  // never enter the list.
  int i_showGeneration = 0;
  std::string s_mbNo;
  std::string s_hashTagID;
  std::vector<SpreadVideo> a_videoListData;
  PageCursor lastPageInfo;
};

// The event tab's grid, whose rows are event banners numbered by position.
class UIMyPageEventList final : public UIMyPageThumbnailList {
 public:
  std::vector<SpreadVideo> MakeVideoListData(const Json& reply) override;
  void ExecOnClickItem(int i_loadIndex) override;
};

}  // namespace Trovi
