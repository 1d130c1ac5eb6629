#include <algorithm>
#include <cmath>

#include "core/tests/frame_test.h"
#include "core/view_list/list_init_motion.h"
#include "core/view_list/quarno_view_list.h"
#include "core/view_list/quarno_view_list_item.h"
#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"

namespace Trovi {
namespace {

using Dir = QuarnoViewListUGUI::QUARNO_VIEWLIST_DIR_UGUI;
using testing::ElementsAre;

// Counts how often it is bound to a row.
struct CountingItem : QuarnoViewListItemUGUI {
  bool LoadImg(int row, bool refresh) override {
    ++loads;
    return QuarnoViewListItemUGUI::LoadImg(row, refresh);
  }
  void LoadImgSnap() override { ++snaps; }
  int loads = 0;
  int snaps = 0;
};

// Writes down what the list says.
struct Ear : Component {
  void Heard(const QuarnoViewListClickItemEvent& event) {
    heard->push_back(event.type + " " + std::to_string(event.i_clickedItemLoadIndex));
  }
  void HeardPlain(const CustomEvent& event) { heard->push_back(event.type); }
  void HeardLine(const QuarnoViewListInitMotionEvent& event) {
    lines->emplace_back(event.i_listItemIndex, Time::Now());
  }
  void HeardSlide(const QuarnoViewListDragNFlinkingEvent& event) {
    slides->emplace_back(Time::Now(), event.f_moveCuePoint);
  }
  std::vector<std::string>* heard = nullptr;
  std::vector<std::pair<int, double>>* lines = nullptr;     // each line that began to move in, and when
  std::vector<std::pair<double, float>>* slides = nullptr;  // when the list heard of a motion's step, and its cue point
};

ViewListRows Rows(int count) {
  ViewListRows rows;
  for (int i = 0; i < count; ++i) rows.push_back(std::make_shared<ViewListItemData>(i, Format("{0}_content", i)));
  return rows;
}

// The screen is 450 pixels wide and the canvas 720 units: a unit is 0.625 pixels.
constexpr float kPixelsPerUnit = 450.f / 720.f;

class ViewListTest : public FrameTest {
 protected:
  ViewListTest() { RegisterComponents<CountingItem>(); }

  // A vertical list at the canvas' top left, `pitches` items high, with items `itemHeight` units high.
  Ref<QuarnoViewListUGUI> MakeList(float pitches, const std::string& settings = {}, float itemHeight = 200,
                                   int perRow = 1) {
    driver.Template(Format("Panel {{ script: 'CountingItem'; blocksPointer: true; width: {0}; height: {1} }}",
                           600 / perRow, itemHeight),
                    "test/Item");
    const auto canvas = driver.Show(Format(
        "Canvas {{ Item {{ objectName: 'List'; property string script: 'QuarnoViewListUGUI "
        "QuarnoViewListInitMotionUGUI'; property bool blocksPointer: true; property string listItemRef: 'test/Item'; "
        "property int i_wNum: {0}; width: 600; height: {1}; clip: true; {2} }} }}",
        perRow, pitches * itemHeight, settings));
    list = canvas->Child<QuarnoViewListUGUI>("List");
    const auto ear = canvas->AddComponent<Ear>();
    ear->heard = &heard;
    list->AddEventListener(QuarnoViewListUGUI::S_CLICKED_ITEM_EVENT, ear, &Ear::Heard);
    list->AddEventListener(QuarnoViewListUGUI::S_DOUBLECLICKED_ITEM_EVENT, ear, &Ear::Heard);
    list->AddEventListener(QuarnoViewListUGUI::S_LIST_NEXT_LIMITED_FLIKING_EVENT, ear, &Ear::HeardPlain);
    list->AddEventListener(QuarnoViewListUGUI::S_LIST_PRE_LIMITED_FLIKING_EVENT, ear, &Ear::HeardPlain);
    return list;
  }

  // A point of the list `down` units below its top, in screen pixels.
  static Vector2 At(float down) { return {300 * kPixelsPerUnit, 900 - down * kPixelsPerUnit}; }
  // Drags from the middle of a 1000-unit list; positive `lines` move the finger up, on to later lines.
  void DragLines(float lines, int frames = 10) { driver.Drag(At(500), At(500 - lines * 200), frames); }

  Ref<CountingItem> Slot(int slot) const { return list->a_itemAry.at(slot).As<CountingItem>(); }

  Ref<QuarnoViewListUGUI> list;
};

TEST_F(ViewListTest, ItMeasuresItsPoolAndItsRange) {
  struct Case {
    float pitches;
    int rows;
    bool spring;
    float start;
    int visible;
    float tail;
    float minimum;
    float placed;  // at once
    float rest;    // once any spring-back is over
    float endRoom = 0;
  };
  const Case cases[] = {
      {4.5, 20, true, -100, 5, 0.5, -15.5, -17.5, -15.5},
      {4.5, 20, false, -100, 5, 0.5, -15.5, -15.5, -15.5},
      {4.5, 5, true, 0, 5, 0.5, -0.5, 0, 0},  // as many lines as are visible: only the hidden part of the last
      {4.5, 3, true, 3, 5, 0.5, 0, 2, 0},     // everything fits
      {5, 20, true, -6, 5, 0, -15, -6, -6},   // a view of whole lines
      {4.5, 20, false, -100, 5, 0.5, -16, -16, -16, 100},  // room after the last line for a floating button
      {4.5, 3, false, 0, 5, 0.5, 0, 0, 0, 100},            // room that still fits in the view
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("{0} pitches, {1} rows, from {2}, room {3}", c.pitches, c.rows, c.start, c.endRoom));
    MakeList(c.pitches, Format("property bool b_springEffect: {0}; property real f_endRoom: {1}",
                               c.spring ? "true" : "false", c.endRoom));
    list->DataProvider(Rows(c.rows), "", c.start);
    EXPECT_EQ(list->i_hNum, c.visible);
    EXPECT_FLOAT_EQ(list->f_tailMargin, c.tail);
    EXPECT_EQ(list->GetRollingHNum(), c.visible + 1);
    EXPECT_EQ(list->a_itemAry.size(), static_cast<size_t>(c.visible + 1));
    EXPECT_FLOAT_EQ(list->_f_minMoveCuePoint(), c.minimum);
    EXPECT_FLOAT_EQ(list->GetMoveCuePoint(), c.placed);
    driver.Wait(0.35);
    EXPECT_NEAR(list->GetMoveCuePoint(), c.rest, 1e-4);
  }
}

// A start beyond the end springs back with an overshoot past the end, and is there 0.3 s after the call.
TEST_F(ViewListTest, AStartBeyondTheEndSpringsBackPastItAndSettles) {
  MakeList(4.5);
  const double begun = Time::Now();
  list->DataProvider(Rows(20), "", -100);
  driver.WaitUntil([&] { return list->GetMoveCuePoint() > -15.4f; }, 1);
  const double overshot = Time::Now() - begun;
  driver.WaitUntil([&] { return list->GetMoveCuePoint() == -15.5f; }, 1);
  EXPECT_LT(overshot, 0.3);
  EXPECT_NEAR(Time::Now() - begun, 0.3, 1.0 / 60 + 1e-6);
}

// A list with no items to pool says so and shows nothing; asked for a motion that it lacks, it says so and stays as
// it was.
TEST_F(ViewListTest, AListWithoutItemsOrMotionSaysSo) {
  list = driver
             .Show(
                 "Canvas { Item { objectName: 'List'; property string script: 'QuarnoViewListUGUI'; "
                 "width: 600; height: 900 } }")
             ->Child<QuarnoViewListUGUI>("List");
  list->DataProvider(Rows(20), "", -3);
  EXPECT_TRUE(driver.Logged("<color=red>::Exception QuarnoViewListUGUI>MeasureListSize !!</color>"));
  EXPECT_TRUE(list->a_itemAry.empty());
  list->Active(true);
  list->StartInitSlideMotion();
  list->StartExitSlideMotion();
  driver.Step();
  EXPECT_TRUE(driver.SeesText("QuarnoViewList>StartInitSlideMotion Exception :view list must have listInitMotion !"));
  EXPECT_TRUE(driver.SeesText("QuarnoViewList>StartExitSlideMotion Exception :view list must have listInitMotion !"));
  EXPECT_TRUE(list->_b_enabled());
  EXPECT_FLOAT_EQ(list->GetMoveCuePoint(), -3);
}

// A screen may stop a list before anything has made it measure itself; the stop is still told.
TEST_F(ViewListTest, AListStoppedBeforeInitStillSaysSo) {
  MakeList(4.5);
  ASSERT_FALSE(list->_b_initFlag());
  const auto ear = list->Object()->AddComponent<Ear>();
  ear->heard = &heard;
  list->AddEventListener(QuarnoViewListUGUI::S_LIST_DRAG_STOP, ear, &Ear::HeardPlain);
  list->StopDrag();
  EXPECT_THAT(heard, ElementsAre("listDragStopEvent"));
}

// Touches may be taken in another rectangle; the lines that fit are still those of the list's own.
TEST_F(ViewListTest, ItMeasuresItsOwnViewWhereverTouchesAreTaken) {
  MakeList(4.5);
  list->rectDragChkRef = list->Object()->Parent()->Require<RectTransform>();  // the whole canvas
  list->DataProvider(Rows(20));
  EXPECT_EQ(list->i_hNum, 5);
  EXPECT_FLOAT_EQ(list->f_tailMargin, 0.5);
}

TEST_F(ViewListTest, CodeScrollsWithinTheRangeAndTheBarShrinksWhenPulled) {
  MakeList(5);  // five visible lines, six pooled
  list->DataProvider(Rows(20));
  EXPECT_FLOAT_EQ(list->_f_minMoveCuePoint(), -15);
  EXPECT_FLOAT_EQ(list->GetScrollBarSize(), 0.25f);
  list->SlideCuePoint(3, 0.2f);
  driver.Wait(0.3);
  EXPECT_FLOAT_EQ(list->GetMoveCuePoint(), 0);
  list->SlideCuePoint(-100, 0.2f);
  driver.Wait(0.3);
  EXPECT_FLOAT_EQ(list->GetMoveCuePoint(), -15);
  list->SetMoveCuePoint(-17);  // pulled by the whole spring margin
  EXPECT_FLOAT_EQ(list->GetScrollBarSize(), 0.25f * 0.7f);
  const double pulled = Time::Now();
  list->SpringBackLimitDrag();  // as a paged screen does once its next page has come
  EXPECT_TRUE(list->_b_enabled());
  driver.WaitUntil([&] { return list->GetMoveCuePoint() == -15; }, 1);
  EXPECT_NEAR(Time::Now() - pulled, 0.2, 1.0 / 60 + 1e-6);

  list->DataProvider(Rows(10), "", -5);
  EXPECT_FLOAT_EQ(list->GetFirstItemHeaderRatio(), 0.5f);
  list->UpdateListItemAsChangeProp(nullptr);
  EXPECT_FLOAT_EQ(list->GetMoveCuePoint(), 0);
  list->DataProvider(Rows(4));  // fewer rows than lines shown: no bar
  EXPECT_FALSE(list->IsvisibleScrollBar());
  EXPECT_FLOAT_EQ(list->GetScrollBarSize(), 0);
  list->RemoveDataAry();
  EXPECT_FLOAT_EQ(list->GetFirstItemHeaderRatio(), 0);
}

TEST_F(ViewListTest, ItemsBindTheRowsOfTheirLineAndHideBeyondTheData) {
  MakeList(4, "", 200, 2);  // 4 visible rows of 2: 5 pooled lines, 10 items
  list->DataProvider(Rows(40), "", -2.5f);
  const auto seven = Slot(7);
  EXPECT_FLOAT_EQ(seven->_f_lineIndex(), 0.5);
  EXPECT_EQ(seven->_i_loadIndex(), 7);
  EXPECT_FLOAT_EQ(seven->Object()->Get("y").AsFloat(), 100);  // half a line above the top
  EXPECT_FLOAT_EQ(seven->Object()->Get("x").AsFloat(), 300);

  list->SetMoveCuePoint(-4.5f);
  list->MoveUpdate(false);
  EXPECT_FLOAT_EQ(seven->_f_lineIndex(), 3.5);
  EXPECT_EQ(seven->_i_loadIndex(), 17);

  list->DataProvider(Rows(17), "", -4.5f, true);
  EXPECT_EQ(seven->_i_loadIndex(), 17);
  EXPECT_FALSE(seven->IsVisible());
  EXPECT_TRUE(Slot(0)->IsVisible());

  list->InitLoadSnap();
  EXPECT_EQ(Slot(0)->snaps, 1);
  EXPECT_EQ(Slot(1)->snaps, 0);

  list->DataProvider(Rows(0), "", 0, true);  // no rows: nothing to scroll to, nothing shown
  EXPECT_FLOAT_EQ(list->_f_minMoveCuePoint(), 0);
  for (const auto& item : list->a_itemAry) EXPECT_FALSE(item->IsVisible()) << item->Slot();
}

TEST_F(ViewListTest, OnlyAWrapOrARefreshBindsAnew) {
  MakeList(4.5);
  list->DataProvider(Rows(30));
  const auto loads = [&] {
    int sum = 0;
    for (int slot = 0; slot < list->GetRollingHNum(); ++slot) sum += Slot(slot)->loads;
    return sum;
  };
  const int before = loads();
  list->SetMoveCuePoint(-0.5f);  // slot 0 stands half out of view, on line -0.5
  list->MoveUpdate(false);
  EXPECT_EQ(loads(), before);
  list->SetMoveCuePoint(-1.25f);  // it has wrapped to the bottom
  list->MoveUpdate(false);
  EXPECT_EQ(loads(), before + 1);
  EXPECT_EQ(Slot(0)->_i_loadIndex(), 6);
  list->Refresh();
  EXPECT_EQ(loads(), before + 1 + list->GetRollingHNum());

  // Rows given without a move update set the range and the cue point and leave every item as it stood.
  const int given = loads();
  const float y = Slot(0)->Object()->Get("y").AsFloat();
  list->DataProvider(Rows(40), "", -3, true, true);
  EXPECT_FLOAT_EQ(list->_f_minMoveCuePoint(), -35.5);
  EXPECT_FLOAT_EQ(list->GetMoveCuePoint(), -3);
  EXPECT_EQ(loads(), given);
  EXPECT_FLOAT_EQ(Slot(0)->Object()->Get("y").AsFloat(), y);
}

TEST_F(ViewListTest, ATapCountsUnlessTheFingerMovedSixUnitsAlongTheList) {
  MakeList(5);
  list->DataProvider(Rows(20));
  list->Active(true);
  driver.TapAt(At(300));             // row 1
  driver.Drag(At(300), At(295), 3);  // 5 units
  driver.TapAt(At(300));             // a third release within 0.3 s of the second is a double tap again
  driver.Wait(0.5);
  driver.Drag(At(300), At(293), 3);  // 7 units: a drag
  driver.Wait(0.5);
  EXPECT_THAT(heard, ElementsAre("clickedItemEvent 1", "doubleClickedItemEvent 1", "doubleClickedItemEvent 1"));
  EXPECT_NEAR(list->GetMoveCuePoint(), -0.06, 1e-3);  // a slow release does not flick

  heard.clear();
  driver.TapAt(At(100));
  driver.TapAt(At(300));  // another item at once: two taps
  list->Active(false);
  driver.TapAt(At(300));
  EXPECT_THAT(heard, ElementsAre("clickedItemEvent 0", "clickedItemEvent 1"));
}

TEST_F(ViewListTest, ASnapMovesOneLineFromWhereTheTouchBegan) {
  struct Case {
    float from;
    float lines;  // dragged, up positive
    float to;
    double seconds;  // of the glide after the release
    bool pastAnEnd;
  };
  const Case cases[] = {
      {-3, 0.3f, -4, 0.42, false}, {-3, -0.3f, -2, 0.42, false}, {-3, 0.05f, -3, 0.03, false},
      {-3, 2.6f, -4, 0.96, false}, {-15, 0.3f, -15, 0.18, true}, {-15, 0.2f, -15, 0.12, false},
      {0, -0.3f, 0, 0.18, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("{0} dragged by {1}", c.from, c.lines));
    heard.clear();
    MakeList(5, "property bool b_snapSlide: true");
    list->DataProvider(Rows(20), "", c.from);
    list->Active(true);
    DragLines(c.lines);
    EXPECT_NEAR(list->GetMoveCuePoint(), c.from - c.lines, 1e-3);
    driver.Wait(c.seconds - 0.05);
    if (c.seconds > 0.1) {
      EXPECT_GT(std::abs(list->GetMoveCuePoint() - c.to), 1e-3);
    }
    driver.Wait(0.1);
    EXPECT_NEAR(list->GetMoveCuePoint(), c.to, 1e-4);
    EXPECT_EQ(heard.size(), c.pastAnEnd ? 1u : 0u);
  }
  EXPECT_THAT(heard, ElementsAre("listDragPreLimitedFlickingEvent"));
}

// The item coming into place loads its snapshot as the snap begins, and the list says when the snap is over; a
// snap whose next line lies beyond the end only keeps the end as its target.
TEST_F(ViewListTest, ASnapLoadsTheComingItemsSnapshotAndSaysWhenItIsOver) {
  MakeList(5, "property bool b_snapSlide: true");
  list->DataProvider(Rows(20), "", -3);
  list->Active(true);
  const auto ear = list->Object()->AddComponent<Ear>();
  ear->heard = &heard;
  list->AddEventListener(QuarnoViewListUGUI::S_LIST_DRAGIMG_SNAP_START_EVENT, ear, &Ear::HeardPlain);
  list->AddEventListener(QuarnoViewListUGUI::S_LIST_COMPLETE_FLICKING_SNAP_EVENT, ear, &Ear::HeardPlain);
  DragLines(0.3f);
  driver.WaitUntil([&] { return !heard.empty(); });
  EXPECT_EQ(list->GetListItem(4).As<CountingItem>()->snaps, 1);
  EXPECT_EQ(list->GetListItem(3).As<CountingItem>()->snaps, 0);
  driver.WaitUntil([&] { return heard.size() == 2; });
  EXPECT_THAT(heard, ElementsAre("listDragImgSnapStartEvent", "listCompleteFlickingSnapEvent"));
  EXPECT_FLOAT_EQ(list->_f_tMoveCuePoint(), -4);

  heard.clear();
  list->DataProvider(Rows(20), "", -15);
  DragLines(0.2f);
  driver.WaitUntil([&] { return std::abs(list->GetMoveCuePoint() + 15) < 1e-4; });
  EXPECT_THAT(heard, ElementsAre());
  EXPECT_FLOAT_EQ(list->_f_tMoveCuePoint(), -15);
}

// A finger that comes down during a snap holds the list where the snap had brought it.
TEST_F(ViewListTest, ATouchStopsASnapWhereItIs) {
  MakeList(5, "property bool b_snapSlide: true");
  list->DataProvider(Rows(20), "", -3);
  list->Active(true);
  DragLines(0.3f);  // released at -3.3, on its way to -4 for 0.42 s
  driver.WaitUntil([&] { return list->GetMoveCuePoint() < -3.5f; });
  Input::PostPointer(Input::Button::Primary, At(500), true);
  driver.Step();
  const float held = list->GetMoveCuePoint();
  EXPECT_GT(held, -4);
  driver.Step(30);
  EXPECT_FLOAT_EQ(list->GetMoveCuePoint(), held);
  // Let go, it settles on the nearer line.
  Input::PostPointer(Input::Button::Primary, At(500), false);
  driver.WaitUntil([&] { return std::abs(list->GetMoveCuePoint() + 4) < 1e-4; });
}

TEST_F(ViewListTest, AFlickSlowsByFrictionAndATouchStopsIt) {
  MakeList(5);
  list->DataProvider(Rows(200));
  list->Active(true);
  DragLines(0.5f, 2);  // 50 units a frame: 0.75 lines a frame at the release
  // It moves 0.75 x 0.95^k in its k-th frame, and stops in the first whose move is below 0.01, the 85th.
  const float glide = 0.75f * 0.95f * (1 - std::pow(0.95f, 85.f)) / 0.05f;
  driver.Wait(2);
  EXPECT_NEAR(list->GetMoveCuePoint(), -0.5f - glide, 1e-3);

  DragLines(0.5f, 2);
  driver.Wait(0.1);
  const auto held = list->GetMoveCuePoint();
  driver.Drag(At(500), At(500), 20);
  EXPECT_FLOAT_EQ(list->GetMoveCuePoint(), held);
}

TEST_F(ViewListTest, DisablingStopsAFlickButNotASlide) {
  MakeList(5);
  list->DataProvider(Rows(200));
  list->Active(true);
  DragLines(0.5f, 2);
  driver.Step(5);
  list->Active(false);
  const float stopped = list->GetMoveCuePoint();
  driver.Step(5);
  EXPECT_FLOAT_EQ(list->GetMoveCuePoint(), stopped);

  list->SlideCuePoint(-20, 0.2f);
  list->Active(false);
  driver.WaitUntil([&] { return list->GetMoveCuePoint() == -20; }, 1);
}

TEST_F(ViewListTest, AFlickThatHitsTheEndAsksOnceForMoreAndComesBack) {
  MakeList(5);
  list->DataProvider(Rows(20), "", -14);
  list->Active(true);
  DragLines(0.2f, 2);  // gently: it passes the end by less than two lines
  driver.Wait(2);
  EXPECT_THAT(heard, ElementsAre());
  EXPECT_NEAR(list->GetMoveCuePoint(), -15, 0.01);

  DragLines(1.5f, 2);
  driver.Wait(2);
  EXPECT_THAT(heard, ElementsAre("listDragNextLimitedFlikingEvent"));
  EXPECT_NEAR(list->GetMoveCuePoint(), -15, 0.01);
}

TEST_F(ViewListTest, WithoutTheSpringADragStopsAtTheEnds) {
  MakeList(5, "property bool b_springEffect: false");
  list->DataProvider(Rows(20));
  list->Active(true);
  Input::PostPointer(Input::Button::Primary, At(500), true);
  driver.Step();
  for (const float down : {600.f, 700.f, 800.f}) {
    Input::PostPointer(Input::Button::Primary, At(down), true);
    driver.Step();
    EXPECT_FLOAT_EQ(list->GetMoveCuePoint(), 0);
  }
  // A flick still pulls past the end, and comes back.
  Input::PostPointer(Input::Button::Primary, At(900), false);
  driver.Step();
  EXPECT_GT(list->GetMoveCuePoint(), 0.5);
  driver.Wait(1);
  EXPECT_NEAR(list->GetMoveCuePoint(), 0, 0.01);
}

TEST_F(ViewListTest, ASidewaysTouchBlocksSlidesUntilItEnds) {
  MakeList(5);
  list->DataProvider(Rows(20));
  list->Active(true);
  Input::PostPointer(Input::Button::Primary, At(500), true);
  driver.Step();
  for (const float x : {10.f, 20.f}) {
    Input::PostPointer(Input::Button::Primary, At(500) + Vector2(x, 0), true);
    driver.Step();
  }
  list->SlideCuePoint(-3, 0.2f);
  driver.Wait(0.3);
  EXPECT_TRUE(driver.Logged("SlideCuePoint exception current dragging is true"));
  Input::PostPointer(Input::Button::Primary, At(500) + Vector2(20, 0), false);
  driver.Step(2);
  list->SlideCuePoint(-3, 0.2f);
  driver.Wait(0.3);
  EXPECT_FLOAT_EQ(list->GetMoveCuePoint(), -3);
}

// Three rows of columns; a finger moving left moves it on.
TEST_F(ViewListTest, AHorizontalListRunsItsLinesToTheRight) {
  driver.Template("Panel { script: 'CountingItem'; blocksPointer: true; width: 200; height: 100 }", "test/Column");
  list = driver
             .Show(
                 "Canvas { Item { objectName: 'List'; property string script: 'QuarnoViewListUGUI'; "
                 "property bool blocksPointer: true; property string listItemRef: 'test/Column'; "
                 "property string viewDir: 'LAND'; property int i_wNum: 3; property int i_hNum: 3; "
                 "width: 600; height: 300; clip: true } }")
             ->Child<QuarnoViewListUGUI>("List");
  list->DataProvider(Rows(30));
  list->Active(true);
  EXPECT_EQ(list->a_itemAry.size(), 12u);  // four columns of three
  EXPECT_FLOAT_EQ(list->_f_minMoveCuePoint(), -7);
  const auto item = Slot(5);  // the second column's last row
  EXPECT_FLOAT_EQ(item->Object()->Get("x").AsFloat(), 200);
  EXPECT_FLOAT_EQ(item->Object()->Get("y").AsFloat(), 200);
  EXPECT_EQ(item->_i_loadIndex(), 5);
  driver.Drag(At(150), At(150) + Vector2(-100 * kPixelsPerUnit, 0), 10);  // 100 units: half a column
  // Then the flick's first frame, 3 x 10 units over the item's height, less friction: 0.285 on.
  EXPECT_NEAR(list->GetMoveCuePoint(), -0.785, 1e-3);
  EXPECT_NEAR(item->Object()->Get("x").AsFloat(), 43, 0.01);
}

// Three columns in view and three rows to a column; a tail margin given by the template counts only once the columns
// fill the view.
TEST_F(ViewListTest, AHorizontalListsRangeCountsItsColumns) {
  driver.Template("Panel { script: 'CountingItem'; blocksPointer: true; width: 200; height: 100 }", "test/Column");
  struct Case {
    int rows;
    float minimum;
  };
  for (const Case c : {Case{6, 0}, Case{9, -1.5f}, Case{30, -8.5f}}) {
    SCOPED_TRACE(Format("{0} rows", c.rows));
    list = driver
               .Show(
                   "Canvas { Item { objectName: 'List'; property string script: 'QuarnoViewListUGUI'; "
                   "property string listItemRef: 'test/Column'; property string viewDir: 'LAND'; "
                   "property int i_wNum: 3; property int i_hNum: 3; property real f_tailMargin: 1.5; "
                   "width: 600; height: 300 } }")
               ->Child<QuarnoViewListUGUI>("List");
    list->DataProvider(Rows(c.rows));
    EXPECT_FLOAT_EQ(list->_f_minMoveCuePoint(), c.minimum);
  }
}

// The overload for rows of any element type: anything but rows empties the list; rows set the range from their count,
// never above 0, and leave the cue point where it stands.
TEST_F(ViewListTest, RowsOfAnyTypeLeaveTheCuePointWhereItStands) {
  using AnyRows = std::optional<std::vector<std::shared_ptr<IViewListItemData>>>;
  MakeList(4, "", 200, 2);  // 4 visible rows of 2
  list->DataProvider(Rows(40), "", -3);
  list->SetMoveCuePoint(-3.5f);
  list->DataProvider<std::shared_ptr<IViewListItemData>>(AnyRows(Rows(20)), "", -100);
  EXPECT_FLOAT_EQ(list->_f_minMoveCuePoint(), -6);  // 4 - 20 / 2
  EXPECT_FLOAT_EQ(list->GetMoveCuePoint(), -3.5f);
  EXPECT_FLOAT_EQ(Slot(0)->Object()->Get("y").AsFloat(), 300);  // moved to -3.5: display line 1.5

  list->DataProvider<std::shared_ptr<IViewListItemData>>(AnyRows(Rows(6)));
  EXPECT_FLOAT_EQ(list->_f_minMoveCuePoint(), 0);  // 4 - 6 / 2 would be 1, above the start

  list->DataProvider(std::optional(std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(list->GetDataAry().has_value());
  EXPECT_FLOAT_EQ(list->GetMoveCuePoint(), -3.5f);
}

// With the check on, a drag that starts on a button inside an item is left to the button; on the item itself it still
// moves the list.
TEST_F(ViewListTest, WithTheCheckADragFromAButtonInsideAnItemLeavesTheListStill) {
  driver.Template(
      "Panel { script: 'CountingItem'; blocksPointer: true; width: 600; height: 200; "
      "TapArea { objectName: 'Btn'; y: 100; width: 100; height: 100 } }",
      "test/ButtonItem");
  const auto onButton = [](float down) { return Vector2(50 * kPixelsPerUnit, 900 - down * kPixelsPerUnit); };
  for (const bool check : {false, true}) {
    SCOPED_TRACE(check ? "checked" : "unchecked");
    list = driver
               .Show(Format("Canvas {{ Item {{ objectName: 'List'; property string script: 'QuarnoViewListUGUI'; "
                            "property bool blocksPointer: true; property string listItemRef: 'test/ButtonItem'; "
                            "property int i_wNum: 1; property bool b_hasOtherDragChk: {0}; width: 600; height: 1000; "
                            "clip: true }} }}",
                            check ? "true" : "false"))
               ->Child<QuarnoViewListUGUI>("List");
    list->DataProvider(Rows(20));
    list->Active(true);
    driver.Drag(onButton(150), onButton(50), 10);
    if (check) {
      EXPECT_FLOAT_EQ(list->GetMoveCuePoint(), 0);
    } else {
      EXPECT_LT(list->GetMoveCuePoint(), -0.4f);
    }
    list->SlideCuePoint(0, 0);
    driver.WaitUntil([&] { return list->GetMoveCuePoint() == 0; });
    DragLines(0.5f, 10);  // on the item, beside its button
    EXPECT_LT(list->GetMoveCuePoint(), -0.4f);
  }
}

TEST_F(ViewListTest, ScreensMayRefuseATouchOrItsFlickAndHearItsFirstDrag) {
  MakeList(5);
  list->DataProvider(Rows(100));
  list->Active(true);
  int firstDrags = 0;
  int stops = 0;
  list->OnStartFirstListDrag.Add(this, [&](Ref<QuarnoViewListUGUI>) { ++firstDrags; });
  list->OnStopListDrag.Add(this, [&] { ++stops; });
  list->cb_isFlickingChk = {this, [](Vector2) { return false; }};
  DragLines(0.5f, 2);
  EXPECT_EQ(firstDrags, 1);
  driver.Wait(1);
  EXPECT_NEAR(list->GetMoveCuePoint(), -0.5, 1e-3);  // no flick
  EXPECT_GE(stops, 2);                               // at the touch, and at the release

  list->cb_isPossibleDrag = {this, [] { return false; }};
  DragLines(1);
  EXPECT_NEAR(list->GetMoveCuePoint(), -0.5, 1e-3);
  list->cb_isPossibleDrag = nullptr;

  list->cb_isListContainerDragChk = {this, [](Vector2 move) { return std::abs(move.y) < 30; }};
  DragLines(1, 4);  // 50 units a frame: held still while inside the range
  EXPECT_NEAR(list->GetMoveCuePoint(), -0.5, 1e-3);
  DragLines(0.5f, 10);  // 10 units a frame
  EXPECT_NEAR(list->GetMoveCuePoint(), -1, 1e-3);
}

TEST_F(ViewListTest, TheOpeningMotionEnablesTheListWhenLineZeroIsIn) {
  MakeList(5);  // six pooled lines
  list->DataProvider(Rows(30));
  list->StartInitSlideMotion();
  driver.Wait(0.5);
  EXPECT_FALSE(Slot(0)->IsVisible());  // the last line comes first
  EXPECT_TRUE(Slot(5)->IsVisible());
  driver.Wait(0.1);
  EXPECT_LT(Slot(0)->Object()->Get("y").AsFloat(), 0);  // coming down from above
  driver.Wait(0.25);
  EXPECT_FALSE(list->_b_enabled());
  driver.Wait(0.05);
  EXPECT_TRUE(list->_b_enabled());
  EXPECT_EQ(list->listInitMotion->_slideState(), QuarnoViewListInitMotionUGUI::SLIDE_STATE::STAY);
  driver.Wait(0.1);
  for (int slot = 0; slot < 6; ++slot) EXPECT_NEAR(Slot(slot)->Object()->Get("y").AsFloat(), 200 * slot, 0.5);

  list->StartExitSlideMotion();
  EXPECT_FALSE(list->_b_enabled());
  driver.Wait(0.6);
  for (int slot = 0; slot < 6; ++slot) EXPECT_FALSE(Slot(slot)->IsVisible());
}

// Waits worked out by hand from the opening's rule: 1 - (1 - 0.7 e M / (R - 1))^3, e running from 0.3 at line 0 to 0
// at line R - 1. With three rows, line 2 moves for 1 - (1 - g)^2 with g = 0.2 + 0.4 x 2 / 3: 0.7156 s, and it is still
// overshooting its place a little before that.
TEST_F(ViewListTest, EachLineOfTheOpeningWaitsAndMovesByItsPlace) {
  struct Case {
    int rows;
    std::vector<double> waits;  // of lines 0, 1, ...
  };
  const Case cases[] = {
      {30, {0.5070, 0.4241, 0.3324, 0.2314, 0.1208, 0}},  // M = 5
      {3, {0.3324, 0.2730, 0.2101}},                      // M = 3; lines 3 to 5 take no item
  };
  constexpr double kFrame = 1.0 / 60;
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("{0} rows", c.rows));
    MakeList(5);
    list->DataProvider(Rows(c.rows));
    std::vector<std::pair<int, double>> lines;
    const auto ear = list->Object()->AddComponent<Ear>();
    ear->lines = &lines;
    list->listInitMotion->AddEventListener(QuarnoViewListInitMotionUGUI::S_START_INIT_MOTION_LISTITEM_EVENT, ear,
                                           &Ear::HeardLine);
    const double begun = Time::Now();
    list->StartInitSlideMotion();
    driver.WaitUntil([&] { return list->_b_enabled(); });
    ASSERT_EQ(lines.size(), c.waits.size());
    for (const auto& [line, at] : lines) EXPECT_NEAR(at - begun, c.waits.at(line), kFrame + 1e-3) << line;
    if (c.rows != 3) continue;
    const auto lineTwo = std::ranges::find(lines, 2, &std::pair<int, double>::first);
    const double lineTwoEnds = lineTwo->second + 0.7156;
    driver.Wait(lineTwoEnds - 0.1 - Time::Now());
    EXPECT_GT(std::abs(Slot(2)->Object()->Get("y").AsFloat() - 400), 1);
    driver.Wait(lineTwoEnds + kFrame - Time::Now());
    EXPECT_NEAR(Slot(2)->Object()->Get("y").AsFloat(), 400, 0.5);
  }
}

// Worked out by hand from the closing's rule, for six pooled lines at cue point 0 (M = 5): line L waits
// 0.1 - 0.02 L, then moves for 1 - (1 - h)^2 with h running from 0.25 at line 0 to 0.055 at line 5, and hides.
TEST_F(ViewListTest, EachLineOfTheClosingWaitsAndMovesByItsPlace) {
  const double hides[] = {0.5375, 0.4575, 0.3744, 0.2883, 0.1992, 0.1070};
  MakeList(5);
  list->DataProvider(Rows(30));
  list->StartInitSlideMotion();
  driver.WaitUntil([&] { return list->_b_enabled(); });
  driver.Wait(0.1);  // every line settled

  const double begun = Time::Now();
  std::vector<double> hidden(6, -1);
  list->StartExitSlideMotion();
  driver.WaitUntil([&] {
    for (int slot = 0; slot < 6; ++slot) {
      if (hidden[slot] < 0 && !Slot(slot)->IsVisible()) hidden[slot] = Time::Now() - begun;
    }
    return std::ranges::none_of(hidden, [](double at) { return at < 0; });
  });
  // One frame to come out of the wait, one more to see the last step.
  for (int slot = 0; slot < 6; ++slot) EXPECT_NEAR(hidden[slot], hides[slot], 2.0 / 60 + 1e-3) << slot;
}

TEST_F(ViewListTest, ADelayedOpeningWaitsAndASecondOneBeginsAgain) {
  MakeList(5);
  list->DataProvider(Rows(30));
  list->StartInitSlideMotion(1);
  driver.Wait(0.95);
  EXPECT_FALSE(Slot(5)->IsVisible());
  driver.Wait(0.1);  // the last line after the delay alone, line 0 after 1.507 s
  EXPECT_TRUE(Slot(5)->IsVisible());
  driver.Wait(0.4);
  EXPECT_FALSE(Slot(0)->IsVisible());
  driver.Wait(0.1);
  EXPECT_TRUE(Slot(0)->IsVisible());

  list->StartInitSlideMotion();
  for (int slot = 0; slot < 6; ++slot) EXPECT_FALSE(Slot(slot)->IsVisible());
  EXPECT_EQ(list->listInitMotion->_slideState(), QuarnoViewListInitMotionUGUI::SLIDE_STATE::START_MOTION);
  driver.WaitUntil([&] { return list->_b_enabled(); });
  EXPECT_EQ(list->listInitMotion->_slideState(), QuarnoViewListInitMotionUGUI::SLIDE_STATE::STAY);
}

// An item gone while its line waits or slides in is passed over; the rest still come in and the motion ends, and
// the list goes on over the gaps.
TEST_F(ViewListTest, TheOpeningMotionOutlivesAnItemThatGoes) {
  MakeList(5);
  list->DataProvider(Rows(30));
  list->StartInitSlideMotion();
  Slot(0)->Object()->Destroy();
  driver.Wait(0.55);
  Slot(5)->Object()->Destroy();  // its line is sliding in by now
  driver.WaitUntil([&] { return list->_b_enabled(); });
  EXPECT_EQ(list->listInitMotion->_slideState(), QuarnoViewListInitMotionUGUI::SLIDE_STATE::STAY);
  EXPECT_TRUE(Slot(1)->IsVisible());
  list->Refresh();
  list->ReadyDataLoading();
  list->Active(false);
  EXPECT_FALSE(list->GetListItem(40));
}

// Both slots that straddle the leading edge end the closing motion, so the list hears it twice; a closing motion
// with no opening before it moves nothing and leaves the list disabled.
TEST_F(ViewListTest, TheClosingMotionEndsOnEachSlotAtTheLeadingEdge) {
  MakeList(5);
  list->DataProvider(Rows(30));
  const auto ear = list->Object()->AddComponent<Ear>();
  ear->heard = &heard;
  list->listInitMotion->AddEventListener(QuarnoViewListInitMotionUGUI::S_COMPLETE_EXITSLIDE_MOITION_EVENT, ear,
                                         &Ear::HeardPlain);
  list->StartExitSlideMotion();
  driver.Wait(1);
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(list->_b_enabled());
  EXPECT_TRUE(Slot(0)->IsVisible());

  list->StartInitSlideMotion();
  driver.WaitUntil([&] { return list->_b_enabled(); });
  list->SlideCuePoint(-0.5f, 0.1f);
  driver.WaitUntil([&] { return list->GetMoveCuePoint() == -0.5f; });
  list->StartExitSlideMotion();
  driver.WaitUntil([&] { return !Slot(0)->IsVisible() && !Slot(1)->IsVisible(); });
  driver.WaitUntil([&] { return heard.size() == 2; });
  EXPECT_FALSE(list->_b_enabled());
  EXPECT_EQ(list->listInitMotion->_slideState(), QuarnoViewListInitMotionUGUI::SLIDE_STATE::EXIT_MOTION);
}

// The list hears of every frame of the motion, up to the end of line 2, the last to settle (0.3324 s + 0.5904 s).
TEST_F(ViewListTest, TheListHearsEachFrameOfTheOpening) {
  MakeList(5);
  list->DataProvider(Rows(30));
  std::vector<std::pair<double, float>> slides;
  const auto ear = list->Object()->AddComponent<Ear>();
  ear->slides = &slides;
  list->AddEventListener(QuarnoViewListUGUI::S_LIST_INIT_SLIDDING_MOTION, ear, &Ear::HeardSlide);
  const double begun = Time::Now();
  list->StartInitSlideMotion();
  driver.WaitUntil([&] { return list->_b_enabled(); });
  driver.Wait(0.2);
  ASSERT_FALSE(slides.empty());
  constexpr double kFrame = 1.0 / 60;
  EXPECT_LE(slides.front().first - begun, kFrame + 1e-6);
  EXPECT_NEAR(slides.back().first - begun, 0.9228, kFrame + 1e-3);
  for (size_t i = 1; i < slides.size(); ++i) EXPECT_LE(slides[i].first - slides[i - 1].first, kFrame + 1e-6) << i;
  for (const auto& [at, cuePoint] : slides) EXPECT_EQ(cuePoint, 0);
}

// The items of a line start beyond the leading edge, each one a line and a half further out than the one before.
TEST_F(ViewListTest, TheItemsOfALineStartFurtherOutOneAfterAnother) {
  MakeList(5, "", 200, 3);
  list->DataProvider(Rows(30));
  list->StartInitSlideMotion();
  driver.WaitUntil([&] { return Slot(0)->IsVisible(); });
  EXPECT_THAT((std::vector{Slot(0)->Object()->Get("y").AsFloat(), Slot(1)->Object()->Get("y").AsFloat(),
                           Slot(2)->Object()->Get("y").AsFloat()}),
              ElementsAre(-200, -500, -800));
}

// An opening with no row to bring in never ends: the list waits, disabled, for whoever enables it.
TEST_F(ViewListTest, AnOpeningWithoutRowsLeavesTheListDisabled) {
  MakeList(5);
  list->DataProvider(Rows(0));
  list->StartInitSlideMotion();
  driver.Wait(2);
  EXPECT_FALSE(list->_b_enabled());
  EXPECT_EQ(list->listInitMotion->_slideState(), QuarnoViewListInitMotionUGUI::SLIDE_STATE::START_MOTION);
}

// A list that goes while its line 0 slides in leaves the opening unfinished.
TEST_F(ViewListTest, AnOpeningWhoseListGoesDoesNotEnd) {
  MakeList(5);
  list->DataProvider(Rows(30));
  const auto ear = list->Object()->AddComponent<Ear>();
  ear->heard = &heard;
  const auto motion = list->listInitMotion;
  motion->AddEventListener(QuarnoViewListInitMotionUGUI::S_COMPLETE_INIT_MOTION_EVENT, ear, &Ear::HeardPlain);
  list->StartInitSlideMotion();
  driver.WaitUntil([&] { return Slot(0)->IsVisible(); });
  list->DestroyComponent();
  driver.Wait(1);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(motion->_slideState(), QuarnoViewListInitMotionUGUI::SLIDE_STATE::START_MOTION);
}

TEST_F(ViewListTest, AnOpeningOfLessThanOneLineStillEnds) {
  MakeList(5, "", 200, 3);
  list->DataProvider(Rows(2));
  list->StartInitSlideMotion();
  driver.Wait(1);
  EXPECT_TRUE(list->_b_enabled());
  EXPECT_TRUE(Slot(1)->IsVisible());
  EXPECT_FALSE(Slot(2)->IsVisible());
  EXPECT_FLOAT_EQ(Slot(1)->Object()->Get("y").AsFloat(), 0);
}

}  // namespace
}  // namespace Trovi
