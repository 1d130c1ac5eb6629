#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "api/video_list.h"
#include "engine/ui/list_rows.h"
#include "main/home/ui_home_page.h"
#include "main/home/videos/video_thumb_url.h"
#include "main/shortcuts/short_cut_data.h"
#include "net/command/call.h"
#include "net/images/held_picture.h"

namespace Trovi {

class UIBestVideoCell;
class UIShortCutCell;

// The home page's first tab: the event banners' neighbours, the three game buttons, the best videos and the shortcuts.
class UIHomePage::UIRewardSubState final : public UIHomePage::UISubstateBase {
 public:
  class UIShortCutScroll;
  class UIBestVideoScroll;

  explicit UIRewardSubState(Ref<SceneObject> subPage);
  ~UIRewardSubState() override;

  void Init(UIHomePage& uIHomePage) override;
  void Enter() override;
  // The shot button leads to the video tab, which has the maker's door.
  void ShowMakeVideoPopUp();

  UIBestVideoScroll& BestVideos() { return *_bsetVideoScrollObject; }

 private:
  // The three game buttons beside the shortcuts. The main scene that is loaded has no top bar with the game popup, so
  // without them missions, the basketball game and the random box would have no door at all.
  void WireGameButtons();

  std::unique_ptr<UIBestVideoScroll> _bsetVideoScrollObject;
  std::unique_ptr<UIShortCutScroll> _shortCutScrollObject;
};

// The shortcut list: the eight shortcuts, two a row.
class UIHomePage::UIRewardSubState::UIShortCutScroll final : public Tracked {
 public:
  using ShortCutData = Trovi::ShortCutData;
  // A row's two shortcuts; the second is null in a last row of one.
  using Pair = std::array<const ShortCutData*, 2>;

  void InitScroller(Ref<RecyclingList> scroller);
  void ResetScroll();

 private:
  void Add(std::string name, std::string icon, RedDotManager::ReddotType dot, std::string label, Action action);

  ListRows<Pair, UIShortCutCell> _rows;
  std::vector<ShortCutData> _shortCutDataList;
};

// The source of the strip of best videos, which asks for them once, when the home page is first set up.
class UIHomePage::UIRewardSubState::UIBestVideoScroll final : public Tracked {
 public:
  static constexpr int kLimit = 20;

  void InitScroller(Ref<RecyclingList> scroller, Ref<SceneObject> emptyMark);
  void RequestGetBestVideosData();
  void CompleteGetBestVideosData(const API::GetVideosListResponse& response);
  void VideoThumbDownloadComplete(const std::string& url, TexturePtr texture);
  void PlayBestVideo(int idx);
  void ResetScroll();

  const std::vector<API::VideoListData::VideoData>& Videos() const { return _rows.Rows(); }

 private:
  using VideoData = API::VideoListData::VideoData;

  void FillCell(UIBestVideoCell& cell, const VideoData& video, int dataIndex);
  void Refused();

  ListRows<VideoData, UIBestVideoCell> _rows;
  // Every list says when it has nothing, or an empty strip would look broken; the kit's empty look is taller than the
  // strip, so the strip has a smaller one of its own.
  Ref<SceneObject> _emptyMark;
  // Its own request, not the shared command's: the video tab's page, awaited on the one shared callback at the same
  // time, would otherwise replace the best videos, or the strip's reply would go to the video tab.
  Call<API::GetVideosList> _videos;
  uint32_t _curPage = 0;  // of the last reply, handed on to the feed
  uint32_t _totalCount = 0;
  uint32_t _totalPage = 0;
  std::map<std::string, HeldPicture> _thumDic;  // by address; a texture once it has arrived
};

}  // namespace Trovi
