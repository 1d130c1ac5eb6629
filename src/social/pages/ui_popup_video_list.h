#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/popup/popup_list_manager.h"
#include "core/view_list/quarno_view_list.h"
#include "feed/spread/spread_page_data.h"
#include "feed/spread/video_list_interfaces.h"
#include "social/pages/page_cursor.h"

namespace engine {
class Button;
class MediaPlayer;
}  // namespace engine

namespace Trovi {

class BottomCameraBtn;
class UISpreadPageRecommendHeart;
class UISpreadVideoListItem;

// The full-screen, snapping video list that the older social grids open at a tapped thumbnail: it shows the rows the
// grid holds, one a screen, and pages on with the command of the grid it came from.
//
//   UIPopupVideoList::GetInstance()->SetActive(true, type);
//   UIPopupVideoList::GetInstance()->DataProviderListData(rows, -row, cursor, {.mb_no = member});
class UIPopupVideoList final : public QuarnoViewListUGUI, public IPopupVideoList {
 public:
  using VIDEO_POPUP_TYPE = SpreadPageDataManager::VIDEO_POPUP_TYPE;
  static constexpr int i_videoListLimitCnt = 40;

  // Whom the grid's further pages are asked for: the member of a member's grid, the tag of a hashtag grid. The opener
  // names them: read from the member's or the tag's page at each pull, a page that a video's profile button had since
  // turned to someone else paged that one's videos into this list.
  struct Owner {
    std::string mb_no;
    std::string tag_id;
  };

  static Ref<UIPopupVideoList> GetInstance();
  // Never builds it.
  static bool IsActive();

  void SetActive(bool b_active, VIDEO_POPUP_TYPE type);
  // Copies the rows; the start cue point is minus the tapped row. An opener without a cursor leaves none: the
  // previous opener's would page another grid's list.
  void DataProviderListData(const std::vector<SpreadVideo>& rows, int i_loadIndex,
                            const std::optional<VideoPageInfo>& cursor, Owner owner = {});
  void ClosePanel() { SetActive(false, VIDEO_POPUP_TYPE::NONE); }
  void OnLaunchRecordPanel() { ClosePanel(); }
  bool ClosePopupPanelFromPopupListManager(bool fromEscapeKey);

  // Raised with the idx of a video that the server deleted from this list.
  Event<void(int)> OnDeleteVideo;

  std::vector<SpreadVideo> GetFindVideoList(int idx) override;
  bool CanPlayNow() const override { return true; }
  void RebindRows() override { UpdateListItemAsChangeProp(nullptr); }
  void DeleteVideo(int idx) override { OnDeleteVideo(idx); }
  void HideForDuet() override { ClosePanel(); }
  void UpdateListItemAsChangeProp(Ref<QuarnoViewListItemUGUI> item) override;
  void AddEvent() override;

  VIDEO_POPUP_TYPE Type() const { return videoPopupType; }
  const std::vector<SpreadVideo>& Rows() const { return a_videoListData; }
  const PageCursor& Cursor() const { return lastPageInfo; }
  // The form of the next page request.
  std::map<std::string, std::string> RequestForm() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetStage();
  void RemoveEvent();
  void ListenToItems();
  void ShowRows();
  void OnLimitedFlickingEvent();
  void OnCompleteLoadVideoListData(bool success, const Json& reply, const std::string& text);
  std::vector<SpreadVideo> MakeVideoListData(const Json& reply);
  void OnCompleteFlickingSnapEvent();
  void OnDragImgSnapStart();
  void OnDoubleclickVideo(Ref<MediaPlayer> player, Ref<SceneObject> pressed, Vector3 position);
  Ref<UISpreadVideoListItem> ItemShowing(float cuePoint) const;
  Trovi::CloseCallback CloseEntry() { return {this, &UIPopupVideoList::ClosePopupPanelFromPopupListManager}; }

  Ref<UISpreadPageRecommendHeart> recommendHeart;
  Ref<BottomCameraBtn> bottomCameraBtn;
  Ref<Button> btn_back;
  bool b_setInit = false;
  bool b_listening = false;
  VIDEO_POPUP_TYPE videoPopupType = VIDEO_POPUP_TYPE::NONE;
  std::vector<SpreadVideo> a_videoListData;
  PageCursor lastPageInfo;
  Owner owner;
};

}  // namespace Trovi
