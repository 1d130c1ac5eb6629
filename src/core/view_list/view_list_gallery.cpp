/*
 * Fills two gallery scenes with made-up videos: a scrolling grid and a feed read page by page.
 * SampleVideos makes the rows, a list receives them through DataProvider, and each cell looks its
 * own row up again by load index when LoadImg runs. The shared cell class sets picture and tone,
 * then hands over to Fill for the text of that kind of cell. The feed keeps its own copy of the
 * rows, because its page count and the index of the next batch both come from the size of that
 * copy.
 */
#include "core/view_list/view_list_gallery.h"

#include <algorithm>
#include <array>

#include "core/popup/notices.h"
#include "core/view_list/list_init_motion.h"
#include "core/view_list/quarno_view_list.h"
#include "core/view_list/quarno_view_list_item.h"
#include "engine/base/format.h"
#include "engine/scene/gallery.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Trovi {
namespace {

// The three tables have 10, 5 and 6 entries and are indexed by row number modulo their size, so a
// whole combination recurs after 30 rows. Row 13 takes picture 3, tone 3 and title 1.
constexpr std::array kPictures = {"ui/atlas/uimonstericon/UIMonsterIcon/Mongle",   "art/items/gift",
                                  "ui/atlas/uimonstericon/UIMonsterIcon/Bulttong", "art/pibbo/happy",
                                  "ui/atlas/uimonstericon/UIMonsterIcon/Dotori",   "art/items/random_box",
                                  "ui/atlas/uimonstericon/UIMonsterIcon/Gureumi",  "art/items/trophy",
                                  "ui/atlas/uimonstericon/UIMonsterIcon/Byeolsa",  "art/pibbo/wave"};
constexpr std::array kTones = {"#EFEDFF", "#FFF4DE", "#E3F8F1", "#FFE9E9", "#E7F3FF"};
constexpr std::array kTitles = {"골목길 몬스터 사냥",  "시청 앞 보물 찾기",  "한강 산책 챌린지",
                                "동네 빵집 쿠폰 획득", "도깨비 보스 레이드", "비 오는 날 구름이"};

struct SampleVideo : ViewListItemData {
  SampleVideo(int index, std::string title) : ViewListItemData(index, std::move(title)) {}

  std::string Picture() const { return kPictures[i_idx % kPictures.size()]; }
  std::string Tone() const { return kTones[i_idx % kTones.size()]; }
};

// Covers the half-open range from `from` to `from + count`, so a count of zero gives no rows. Rows
// are shared pointers: copying the result shares the items.
ViewListRows SampleVideos(int from, int count) {
  ViewListRows rows;
  for (int index = from; index < from + count; ++index) {
    rows.push_back(std::make_shared<SampleVideo>(index, kTitles[index % kTitles.size()]));
  }
  return rows;
}

const SampleVideo* RowOf(const QuarnoViewListItemUGUI& item) {
  const auto& rows = item._viewList()->GetDataAry();
  // The cast gives null for a row of another type and LoadImg dereferences the result, so a list
  // with these cells must be given rows from SampleVideos. The pointer is borrowed from the list's
  // rows.
  return dynamic_cast<const SampleVideo*>(rows->at(item._i_loadIndex()).get());
}

// Shows its row's picture on its row's tone; each kind of cell adds its words.
class SampleCell : public QuarnoViewListItemUGUI {
 public:
  bool LoadImg(int row, bool refresh) override {
    // The base class goes first; when it returns false, the row is not looked up and the cell's
    // values stay as they were.
    if (!QuarnoViewListItemUGUI::LoadImg(row, refresh)) return false;
    const SampleVideo& video = *RowOf(*this);
    Object()->Set("picture", video.Picture());
    Object()->Set("tone", video.Tone());
    Fill(*Object(), video);
    return true;
  }

 private:
  virtual void Fill(SceneObject& cell, const SampleVideo& video) = 0;
};

class SampleVideoCell final : public SampleCell {
  void Fill(SceneObject& cell, const SampleVideo& video) override {
    // Spreads the numbers without randomness, so a row shows the same count each time it is
    // loaded: row 0 gives 120 and row 7 gives 55433 % 48000 + 120 = 7553.
    cell.Set("views", Format("{0:N0}", (video.i_idx * 7919) % 48000 + 120));
    // Runs from 8 to 57, which keeps the text a valid number of seconds below one minute.
    cell.Set("length", Format("0:{0:D2}", 8 + video.i_idx % 50));
  }
};

// A member's 240 videos, three to a row.
class SampleVideoGrid final : public Component {
  void Start() override {
    _list = Child<QuarnoViewListUGUI>("Videos");
    _list->DataProvider(SampleVideos(0, 240), "videos");
    _list->AddEventListener(QuarnoViewListUGUI::S_CLICKED_ITEM_EVENT, this, &SampleVideoGrid::Picked);
    Child<Button>("Open_Btn")->OnClick.Add(this, [this] { _list->StartInitSlideMotion(); });
    Child<Button>("Close_Btn")->OnClick.Add(this, [this] { _list->StartExitSlideMotion(); });
    Child<Text>("Count_Txt")->SetText(Format("{0}개", _list->RowCount()));
    _list->StartInitSlideMotion();
  }

  void LateUpdate() override {
    // The cue point runs from 0 down to a negative minimum, so both signs are flipped. With a
    // minimum of -20 and a cue point of -5 the bar stands at 0.25. Dragging past an end is
    // clamped, and a list with nothing to scroll stays at 0 instead of dividing by zero.
    const float range = -_list->_f_minMoveCuePoint();
    Object()->Set("barSize", _list->GetScrollBarSize());
    Object()->Set("barPlace", range > 0 ? std::clamp(-_list->GetMoveCuePoint() / range, 0.f, 1.f) : 0.f);
  }

  void Picked(const QuarnoViewListClickItemEvent& event) {
    // Load indices start at 0, while the message counts from 1.
    ShowWarning(Format("{0}번째 영상을 골랐어요", event.i_clickedItemLoadIndex + 1));
  }

  Ref<QuarnoViewListUGUI> _list;
};

class SampleFeedCell final : public SampleCell {
  void Fill(SceneObject& cell, const SampleVideo& video) override {
    cell.Set("title", video.s_content);
    cell.Set("detail", Format("{0}번째 영상 · 좋아요 {1:N0}", video.i_idx + 1, (video.i_idx * 613) % 9000 + 40));
  }
};

// Ten pages at a time: pulling past the last asks for the next ten.
class SampleFeed final : public Component {
  static constexpr int kPageSize = 10;

  void Start() override {
    _list = Child<QuarnoViewListUGUI>("Pages");
    _rows = SampleVideos(0, kPageSize);
    _list->DataProvider(_rows, "feed");
    _list->Active(true);
    _list->AddEventListener(QuarnoViewListUGUI::S_LIST_NEXT_LIMITED_FLIKING_EVENT, this, &SampleFeed::LoadMore);
    _list->AddEventListener(QuarnoViewListUGUI::S_LIST_COMPLETE_FLICKING_SNAP_EVENT, this, &SampleFeed::ShowPage);
    ShowPage();
  }

  void LoadMore() {
    Child("Loading_Txt")->SetActive(true);
    _list->Active(false);
    After(0.8, {this, &SampleFeed::Arrived});
  }

  void Arrived() {
    // The number of rows held is also the next free index: with 10 rows loaded, this makes 10 to
    // 19.
    const auto more = SampleVideos(static_cast<int>(_rows.size()), kPageSize);
    _rows.insert(_rows.end(), more.begin(), more.end());
    // Hands over the whole enlarged list, not just the new rows, together with the present cue
    // point.
    _list->DataProvider(_rows, "feed", _list->GetMoveCuePoint(), false, true);
    _list->MoveUpdate(true);
    _list->SpringBackLimitDrag();
    Child("Loading_Txt")->SetActive(false);
    ShowPage();
  }

  void ShowPage() {
    // One page is one unit of cue point, counted downwards: 0 shows page 1 and -3 shows page 4.
    Child<Text>("Page_Txt")
        ->SetText(Format("{0} / {1}", 1 - static_cast<int>(_list->_f_tMoveCuePoint()), _rows.size()));
  }

  Ref<QuarnoViewListUGUI> _list;
  ViewListRows _rows;
};

}  // namespace

void AddViewListsToGallery() {
  RegisterComponents<SampleVideoCell, SampleVideoGrid, SampleFeedCell, SampleFeed>();
  AddToGallery({"core/view_list", [] { SceneObject::Instantiate("gallery/core/VideoGrid"); }});
  AddToGallery({"core/view_list_pages", [] { SceneObject::Instantiate("gallery/core/Feed"); }});
}

}  // namespace Trovi
