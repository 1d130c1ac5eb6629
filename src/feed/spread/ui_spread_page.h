#pragma once

#include "engine/base/json.h"
#include "engine/ui/pointer_events.h"
#include "feed/spread/ui_spread_video_list.h"
#include "main/shell/main_scene_page_base.h"

namespace engine {
class Toggle;
}

namespace Trovi {

class BottomCameraBtn;

// A tab of the spread page that tells when it is pressed while it is the one shown already.
class UISpreadTabRepress final : public Component, public PressHandler {
 public:
  Event<void()> OnRepressed;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  bool b_wasOn = false;
};
class UISpreadPageRecommendHeart;

// The video page: two full-screen feeds, FOLLOWING and RECOMMEND, switched by the tabs at its top, with the double-tap
// heart and the record button. Each tab comes back where it was left, for the whole run, as long as the same member
// is signed in.
class UISpreadPage final : public MainScenePageBase {
 public:
  static Ref<UISpreadPage> Instance();
  static VIDEO_LIST_TAB_TYPE& e_curVideoListTabType();
  // Null when the tab has none, or the cache was another member's.
  static const VideoListCacheData* GetCacheListData(VIDEO_LIST_TAB_TYPE tab);
  static void SaveCache(VIDEO_LIST_TAB_TYPE tab, VideoListCacheData cache);
  static void DropCaches();
  // Replies taken in since a tab last started empty; -1 before the first.
  static int& LoadPageNum();
  // The action of an event banner: a deep link, a hashtag or a web page.
  static void ProcessEventBannerClick(const Json& banner);
  static void SetVisibleMap(bool visible);

  void Init() override;
  void Enter() override;
  void Exit() override;
  void InitStage();
  void ChangeVideoListType(VIDEO_LIST_TAB_TYPE tab, bool b_fromInit);
  void PauseVideo(bool pause);
  void DeleteVideo(int idx);
  bool ClosePopupPanelFromPopupListManager(bool b_fromEscapeKey);

  Ref<UISpreadVideoList> CurrentList() const;
  Ref<UISpreadVideoList> List(VIDEO_LIST_TAB_TYPE tab) const;

 private:
  void Awake() override;
  void OnDestroy() override;

  void OnChangeTopmenu(VIDEO_LIST_TAB_TYPE tab);
  void OpenHashtagPage();
  // Opens my page over the feed.
  void ClickProfile();
  void OnOpenPopupAtTopmenu();
  void OnClosePopupAtTopmenu();
  void OnDoubleclickVideo(Ref<MediaPlayer> player, Ref<SceneObject> pressed, Vector3 position);
  void ShowTabLabels();

  Ref<UISpreadVideoList> list_recommend;
  Ref<UISpreadVideoList> list_follow;
  Ref<UISpreadPageRecommendHeart> recommendHeart;
  Ref<Toggle> tab_following;
  Ref<Toggle> tab_recommend;
  Ref<BottomCameraBtn> cameraButton;
  bool b_initialised = false;
};

}  // namespace Trovi
