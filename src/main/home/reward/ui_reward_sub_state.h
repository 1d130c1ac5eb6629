#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "api/video_list.h"
#include "engine/ui/recycling_list.h"
#include "main/home/ui_home_page.h"
#include "main/home/videos/video_thumb_url.h"
#include "main/shortcuts/short_cut_data.h"
#include "net/command/call.h"
#include "net/images/held_picture.h"

namespace Trovi {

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
  void WireGameButtons();
  void UpdateReddots();

  std::unique_ptr<UIBestVideoScroll> _bsetVideoScrollObject;
  std::unique_ptr<UIShortCutScroll> _shortCutScrollObject;
};

// The source of the shortcut list: the eight shortcuts, two a row.
class UIHomePage::UIRewardSubState::UIShortCutScroll final : public Tracked, public ListSource {
 public:
  using ShortCutData = Trovi::ShortCutData;

  void InitScroller(Ref<RecyclingList> scroller);
  void ResetScroll();

 private:
  int GetNumberOfCells(RecyclingList& list) override;
  float GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) override { return _cellViewHeight; }
  Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;

  void Add(std::string name, std::string icon, RedDotManager::ReddotType dot, std::string label, Action action);

  Ref<RecyclingList> _scroller;
  float _cellViewHeight = 0;
  std::vector<ShortCutData> _shortCutDataList;
  std::array<const ShortCutData*, 2> _tempShortCutDataArray{};
};

// The source of the strip of best videos, which asks for them once, when the home page is first set up.
class UIHomePage::UIRewardSubState::UIBestVideoScroll final : public Tracked, public ListSource {
 public:
  static constexpr int kLimit = 20;

  void InitScroller(Ref<RecyclingList> scroller, Ref<SceneObject> emptyMark, Ref<SceneObject> loadingMark);
  void RequestGetBestVideosData();
  void CompleteGetBestVideosData(const API::GetVideosListResponse& response);
  void VideoThumbDownloadComplete(const std::string& url, TexturePtr texture);
  void PlayBestVideo(int idx);
  void ResetScroll();

  const std::vector<API::VideoListData::VideoData>& Videos() const { return _bestVideoDataArray; }

 private:
  int GetNumberOfCells(RecyclingList& /*list*/) override { return static_cast<int>(_bestVideoDataArray.size()); }
  float GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) override { return _cellViewWidth; }
  Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;
  void ShowMarks();

  Ref<RecyclingList> _scroller;
  Ref<SceneObject> _emptyMark;
  Ref<SceneObject> _loadingMark;
  float _cellViewWidth = 0;
  Call<API::GetVideosList> _videos;
  bool _answered = false;
  std::map<std::string, HeldPicture> _thumDic;  // by address; a texture once it has arrived
  std::vector<API::VideoListData::VideoData> _bestVideoDataArray;
  API::GetVideosListResponse _response;
};

}  // namespace Trovi
