#pragma once

#include <string>
#include <vector>

#include "core/view_list/view_list_events.h"
#include "engine/base/json.h"
#include "engine/scene/component.h"
#include "feed/leaflet/background_tracks.h"
#include "feed/leaflet/full_video_item.h"

namespace engine {
class AudioSource;
class Button;
class Text;
}  // namespace engine

namespace Trovi {

class FullVideoBottomBanner;
class QuarnoViewListUGUI;

// The leaflet videos one above the other, full screen, in the server's random order and a page at a time, with the
// member's balance above and a leaflet banner below. Its twins differ only in how they start their first page.
class FullVideoPanel : public Component {
 public:
  static constexpr char kListName[] = "UILeafletFullList";
  static constexpr char kNoVideos[] = "동영상 데이터가 없습니다 !";
  static constexpr char kLastVideo[] = "마지막 영상 입니다 !";
  static constexpr double kBackDelay = 0.3;

  void LoadLeafletData(Action continuation);
  void MakeViewList();
  void LoadBottomAdverInfo();
  void EarnLeafletPoint(uint64_t total);
  void LaunchPibboGirlPopupPanel();
  void CheckFileExistsRemoteServer(const std::string& url, Callback<void(bool)> callback);
  void StopRandomBGNVideoSnd();
  void DetectAudioInfoInMovie(const std::string& path);
  void PlayRandomBGSnd();
  void OnListNextLimitedFlinkingEvent();
  void OnLoadingImgSnapStartEvent();
  void OnClickBack();
  bool ClosePopupPanelFromPopupListManager(bool b_fromEscapeKey);

  std::vector<FullVideoListItemData> Rows() const;
  bool HasNextPage() const { return b_nextVideoListPageNation; }
  const std::string& EndCursor() const { return s_videoListEndCursor; }
  bool IsLoadingPage() const { return _pageRequested; }
  // The row the list rests on; -1 before any.
  int PlayingRow() const { return _restingRow; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  virtual void StartFirstLoad() = 0;
  void FirstLoad();

 private:
  void SetInit();
  void SetStage();
  void AddEvent();
  void LoadMapData();
  void Loaded(bool success, const Json& answer, const std::string& text, const Action& continuation);
  void ReadPage(const Json& answer);
  void AfterFirstPage();
  void AfterNextPage(float cuePoint);
  void ListenToItems();
  void OnCompleteFlickingSnapEvent();
  void Rested(int row);
  std::vector<Ref<FullVideoListItem>> Items() const;
  void ShowBalance(uint64_t points);
  void UnmuteVideo(const std::string& path);
  Routine GoBack();

  Ref<Button> btn_back;
  Ref<QuarnoViewListUGUI> videoList;
  Ref<FullVideoBottomBanner> bottomAdver;
  Ref<AudioSource> audioSource;
  Ref<Text> label_leafletPoint;
  Ref<SceneObject> obj_imsi_pibboGirlPopupPanel;
  Ref<Button> btn_closePibboGirlPopup;
  ShuffledTracks _tracks{{}};
  bool b_nextVideoListPageNation = false;
  std::string s_videoListEndCursor;
  ViewListRows a_providerData;
  bool _pageRequested = false;
  int _restingRow = -1;
};

// The twin that starts its first page through StartLoadLeafletData.
class UISpreadFullVideoPanel final : public FullVideoPanel {
 public:
  void StartLoadLeafletData() { FirstLoad(); }

 private:
  void StartFirstLoad() override { StartLoadLeafletData(); }
};

// The twin that asks for its first page as it starts.
class UILeafletFullVideoPanel final : public FullVideoPanel {
  void StartFirstLoad() override { FirstLoad(); }
};

}  // namespace Trovi
