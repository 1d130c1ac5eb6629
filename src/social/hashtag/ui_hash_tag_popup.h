#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "api/video_list.h"
#include "core/popup/ui_popup_base.h"
#include "engine/base/per_run.h"
#include "engine/scene/routine.h"
#include "engine/ui/recycling_list.h"
#include "net/command/call.h"
#include "social/hashtag/ui_three_video_list_cell.h"
#include "social/waiting_feed.h"

namespace Trovi {

// The videos of one hashtag, four a row, paged 20 at a time as the member scrolls to the end. A thumbnail opens the
// full-screen feed at that video, which pages on by itself.
class UIHashTagPopUp final : public UIPopupBase, public ListSource {
 public:
  static constexpr int MAX_ROW_COUNT = 4;
  static constexpr int kPageLimit = 20;

  struct HashTagPopUpParam : UIPopUpParameterBase {
    uint64_t TagID = 0;
    std::string Name;  // the title
  };
  static HashTagPopUpParam& Param() { return PerRun<HashTagPopUpParam>(); }

  static Ref<UIHashTagPopUp> Open(uint64_t tagId, std::string name);

  void Init() override;
  void Show(const HashTagPopUpParam& parameter);
  void HIde(bool fromEscapeKey) override;

  void Request();
  void Complete(const API::GetPopularVideoListResponse& response);
  void ResetScroll();
  bool IsRequest(int row) const;
  void VideoPlay(int index);

  int GetNumberOfCells(RecyclingList& list) override;
  float GetCellViewSize(RecyclingList& list, int dataIndex) override;
  Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;

  const std::vector<UIThreeVideoListCell::VideoRecord>& Videos() const { return _videoList; }
  int CurPage() const { return _curPage; }

 private:
  void CellVisibilityChanged(Ref<Component> cell, int row, bool visible);
  Routine ReloadAtEndOfFrame(bool first);

  Ref<RecyclingList> _scroller;
  float _rowHeight = 0;
  uint64_t _tagId = 0;
  int _curPage = 0;  // the last page received; 0 before the first
  int _totalPage = 0;
  int _totalCount = 0;
  bool _refused = false;  // a refused page stops the paging while the grid is open
  std::vector<UIThreeVideoListCell::VideoRecord> _videoList;
  Call<API::GetPopularVideoList> _pages;
  WaitingFeed<UIFullVideoListPopUp::GetHashtagVideoListParam> _feed;
};

}  // namespace Trovi
