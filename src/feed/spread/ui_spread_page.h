#pragma once

#include "engine/base/json.h"
#include "engine/base/subscription.h"
#include "engine/scene/routine.h"
#include "feed/spread/ui_spread_page_topmenu.h"
#include "feed/spread/ui_spread_video_list.h"
#include "main/shell/main_scene_page_base.h"

namespace Trovi {

class UISpreadPageRecommendHeart;

// The video page: two full-screen feeds, FOLLOWING and RECOMMEND, switched by the tabs at its top, with the double-tap
// heart and the record button. Each tab comes back where it was left, for the whole run, as long as the same member
// is signed in.
class UISpreadPage final : public MainScenePageBase {
 public:
  using VIDEO_LIST_TAB_TYPE = Trovi::VIDEO_LIST_TAB_TYPE;

  static Ref<UISpreadPage> Instance();
  static VIDEO_LIST_TAB_TYPE& e_curVideoListTabType();
  // Null when the tab has none, or the cache was another member's.
  static const VideoListCacheData* GetCacheListData(VIDEO_LIST_TAB_TYPE tab);
  static void SaveCache(VIDEO_LIST_TAB_TYPE tab, VideoListCacheData cache);
  static void DropCaches();
  // The action of an event banner: a deep link, a hashtag or a web page.
  static void ProcessEventBannerClick(const Json& banner);
  // Off at once; on again after kMapReturnDelay, unless something that covers the map is shown by then.
  static void SetVisibleMap(bool visible);
  static constexpr double kMapReturnDelay = 0.1;

  void Init() override;
  void Enter() override;
  void Exit() override;
  void InitStage();
  void ChangeVideoListType(VIDEO_LIST_TAB_TYPE tab, bool b_fromInit);
  void PauseVideo(bool pause);
  void DeleteVideo(int idx);
  const Ref<UISpreadPageTopmenu>& Topmenu() const { return topmenu; }
  bool ClosePopupPanelFromPopupListManager(bool b_fromEscapeKey);
  // Opens the video maker in that mode (a UIMakeVideo::MAKE_VIDEO_TYPE, of a later feature), to take part in the
  // feed's hashtag when there is one, and makes way for it.
  void LaunchRecordPanel(int32_t makeVideoType);
  // Back from a video maker that was opened over this page: the page shows again, then the player's own page opens
  // on its own videos.
  void CloseRecordPanel(bool b_afterUpload);

  // Raised once the page has made way for a video maker opened over it.
  Event<> cb_LaunchRecordPanel;

  Ref<UISpreadVideoList> CurrentList() const;
  Ref<UISpreadVideoList> List(VIDEO_LIST_TAB_TYPE tab) const;

 private:
  void Awake() override;
  void OnDestroy() override;

  void OnChangeTopmenu(Ref<Toggle> tab, UISpreadPageTopmenu::ToggleType toggleType);
  void OnOpenPopupAtTopmenu(UISpreadPageTopmenu::OPEN_POPUP_TYPE popupType);
  void OnClosePopupAtTopmenu();
  void OnDoubleclickVideo(Ref<MediaPlayer> player, Ref<SceneObject> pressed, Vector3 position);
  void ShowTabLabels();
  void OnMakerLaunchPanel(bool b_show, bool b_afterUpload);
  void MakeWayForMaker();
  void PauseBothLists();
  static bool MapStaysHidden();
  Routine AfterRecord(bool b_afterUpload);

  Ref<UISpreadVideoList> list_recommend;
  Ref<UISpreadVideoList> list_follow;
  Ref<UISpreadPageRecommendHeart> recommendHeart;
  Ref<UISpreadPageTopmenu> topmenu;
  Subscription _makers;
  bool b_recordingFromHere = false;
  bool b_initialised = false;
};

}  // namespace Trovi
