/*
 * Drives a recycling list, the row helper built on it and a plain scroll view through real frames
 * and pointer input, then reads back positions, cells and callbacks. The List fixture is itself
 * the list's source: the list calls back into it for counts, sizes and cells, and the tests change
 * those answers between or even during calls. The Rows fixture leaves that to a ListRows and
 * watches the texts and looks that result. Distances are canvas units and the screen is 720 by
 * 1440, so the expected numbers follow from row heights, spacing and padding.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/list_rows.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_view.h"
#include "support/driver.h"

namespace engine {
namespace {

using testing::ElementsAre;

// The screen has one pixel for each canvas unit, and the list is 500 by 500 in its upper left corner.
class List : public testing::Test, public Tracked, public ListSource {
 public:
  // Reads cellTemplate and measureFirst, so a test sets them before calling. The cell template is
  // defined before anything measures or asks for it, and the closing step gives the list a frame
  // in which to fill itself.
  void Show(const std::string& properties = {}) {
    driver.Template(cellTemplate, "Cell");
    if (measureFirst) RecyclingList::TemplateSize("Cell");
    list = driver.Show("Canvas { RecycleList { objectName: 'List'; width: 500; height: 500; " + properties + " } }")
               ->Child<RecyclingList>("List");
    list->SetSource(this);
    list->OnSnapped.Add(this, [this](int row) { snapped.push_back(row); });
    driver.Step();
  }

  int GetNumberOfCells(RecyclingList&) override { return count; }
  // The sizes repeat down the list: with {100, 200} even rows are 100 high and odd ones 200. The
  // vector must not be empty, since its size is the divisor.
  float GetCellViewSize(RecyclingList&, int row) override { return sizes[row % sizes.size()]; }
  Ref<Component> GetCellView(RecyclingList& from, int row) override {
    // Counted and announced before a cell is taken, so whenAsked can reload the list while this
    // request is still under way.
    ++asked;
    if (whenAsked) whenAsked(row);
    const Ref<Button> cell = from.TakeCell<Button>("Cell");
    // Written at every request, because a cell that comes back for another row still carries the
    // number of its last one.
    cell->Object()->Set("row", row);
    return cell;
  }

  // Reads the numbers off the cells themselves, so a cell left with a stale row shows up here.
  std::vector<int> Rows() const {
    std::vector<int> rows;
    for (const Ref<Button>& cell : list->VisibleCells<Button>()) rows.push_back(cell->Object()->Get("row").AsInt());
    return rows;
  }
  // Screen y grows upwards from the bottom, so the row's upper edge is taken from the height of
  // 1440. As the list touches the top of the screen, 0 means level with the list's top.
  float TopOf(int row) const { return 1440 - list->CellAt<RectTransform>(row)->ScreenRect().Max().y; }

  // Declared ahead of the list reference and the other members, so it is built before them and
  // destroyed after them.
  Driver driver{{.screenSize = {720, 1440}}};
  Ref<RecyclingList> list;
  int count = 100'000;
  std::vector<float> sizes{100};
  std::function<void(int)> whenAsked;
  int asked = 0;
  std::vector<int> snapped;
  std::string cellTemplate = "TapArea { property int row; height: 100 }";
  bool measureFirst = false;
};

// With padding 20 and spacing 10, row 0 spans 20 to 120, row 1 130 to 330, row 2 340 to 440 and
// row 3 starts at 450. Row 4 would start at 660, past the list's 500. The width of 460 is 500 less
// the padding on both sides.
TEST_F(List, ShowsAnyRowWithAHandfulOfCells) {
  sizes = {100, 200};
  Show("spacing: 10; padding: 20");
  EXPECT_EQ(RecyclingList::TemplateSize("Cell").y, 100);
  EXPECT_THAT(Rows(), ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(TopOf(2), 340);
  EXPECT_EQ(list->CellAt<RectTransform>(1)->Size(), Vector2(460, 200));

  // The middle of the cell goes to the middle of the view. Row 99,001 is odd and so 200 high: 250
  // - 100 puts its top at 150. At the very end the last row, also 200 high, stands above the
  // padding: 500 - 20 - 200 = 280.
  list->JumpTo(99'001, {.view = 0.5, .cell = 0.5});
  EXPECT_EQ(TopOf(99'001), 150);
  list->SetNormalizedPosition(1);
  EXPECT_EQ(TopOf(99'999), 280);
  EXPECT_LE(list->Object()->ChildCount(), 2 + 5);  // its spinner and empty look, and the cells

  // A list at rest must not ask for its cells again.
  asked = 0;
  driver.Step(30);
  EXPECT_EQ(asked, 0);
}

// Counts the cells made of its template.
class Counted : public Component {
 public:
  // Construction and waking are counted apart, so a test can tell a cell that was made from one
  // that also came to life. The counts are static and outlast a test, which is why each test that
  // uses them sets them to zero first.
  Counted() { ++made; }
  void Awake() override { ++woken; }
  static inline int made = 0;
  static inline int woken = 0;
};

// A part of a cell is measured with the whole cell, once a run, however often a screen asks.
TEST_F(List, MeasuresACellTemplateAndANamedPartOfItOnceARun) {
  RegisterComponents<Counted>();
  Counted::made = 0;
  driver.Template("Item { property string script: 'Counted'; height: 300; Item { objectName: 'Top'; height: 120 } }",
                  "Tall");
  // The part is asked for before the whole, twice over, and one instance has to answer all four
  // calls.
  for (int asked = 0; asked < 2; ++asked) {
    EXPECT_EQ(RecyclingList::TemplateSize("Tall", "Top").y, 120);
    EXPECT_EQ(RecyclingList::TemplateSize("Tall").y, 300);
  }
  EXPECT_EQ(Counted::made, 1);

  // A part that the template lacks is a reported fault and measures as zero. The fault has to be
  // expected before the call that raises it.
  driver.ExpectFault("has no Bottom");
  EXPECT_EQ(RecyclingList::TemplateSize("Tall", "Bottom"), Vector2());
}

// A list that measures its cells first makes none only to throw it away: the cell measured is its first, and wakes
// there.
TEST_F(List, TakesTheCellItMeasuredAsItsFirst) {
  RegisterComponents<Counted>();
  Counted::made = Counted::woken = 0;
  // Three rows of 100 fit in the 500 with room to spare, so exactly three cells are needed. A cell
  // made for measuring and then dropped would raise the count to four.
  count = 3;
  cellTemplate = "TapArea { property string script: 'Counted'; property int row; height: 100 }";
  measureFirst = true;
  Show();
  EXPECT_THAT(Rows(), ElementsAre(0, 1, 2));
  EXPECT_EQ(Counted::made, 3);
  EXPECT_EQ(Counted::woken, 3);
  driver.Step();
  for (const Ref<SceneObject>& object : SceneObject::Root().Children()) EXPECT_NE(object->Name(), "Measured");
}

// Rows 0 to 4 fill the list at first; scrolled by 100 it shows rows 1 to 5. The departure is
// reported before the arrival. Departures are noted as ~row, since a minus sign could not tell row
// 0 leaving from row 0 coming.
TEST_F(List, ReportsCellsComingAndGoing) {
  Show();
  std::vector<int> changes;
  list->OnCellVisibilityChanged.Add(this,
                                    [&](Ref<Component>, int row, bool in) { changes.push_back(in ? row : ~row); });
  list->SetScrollPosition(100);
  EXPECT_THAT(changes, ElementsAre(~0, 5));
}

// At 450 the list shows 450 to 950, which is rows 4 to 9, and the request for row 9 doubles the
// count and reloads. The inner reload must win: six cells remain, with none left over from the
// pass it interrupted.
TEST_F(List, ReloadsFromInsideItsCellCallback) {
  count = 10;
  Show();
  whenAsked = [&](int row) {
    // Lets the reload happen once. The reload asks for row 9 again, but by then the count is 20.
    if (row != 9 || count != 10) return;
    count = 20;
    const double position = list->ScrollPosition();
    list->Reload();
    list->SetScrollPosition(position);
  };
  list->SetScrollPosition(450);
  EXPECT_EQ(list->Count(), 20);
  EXPECT_THAT(Rows(), ElementsAre(4, 5, 6, 7, 8, 9));
  EXPECT_EQ(list->Object()->GetComponentsInChildren<Button>(false).size(), 6);

  whenAsked = nullptr;
  // Two rows take 200 of the 500, so the old position no longer exists and the list falls back to
  // its start.
  count = 2;
  list->ReloadKeepingPosition();
  EXPECT_THAT(Rows(), ElementsAre(0, 1));

  // Reloading at every request could go on for ever. The list has to report a fault and return
  // from Reload.
  driver.ExpectFault("by every cell");
  whenAsked = [&](int) { list->Reload(); };
  list->Reload();
}

// A jump made while the list is hidden asks for no cell, yet is remembered and takes effect once
// the list is active and a frame has passed.
TEST_F(List, WaitsWhileInactiveAndEmptiesWithItsSource) {
  Show("visible: false");
  list->JumpTo(50);
  EXPECT_EQ(asked, 0);
  list->SetActive(true);
  driver.Step();
  EXPECT_EQ(Rows().at(0), 50);
  // Ends the fixture's tracked life while the fixture itself stays usable, which to the list is
  // the loss of its source.
  EndLife();
  driver.Step();
  EXPECT_THAT(Rows(), ElementsAre());
}

TEST_F(List, CoastsAfterAFlickUntilAPressThatTapsNothing) {
  Show();
  // The finger moves up, as y grows upwards, which carries the list forward.
  driver.Drag("List", {0, 200}, 4);
  const double released = list->ScrollPosition();
  driver.Step(10);
  EXPECT_GT(list->ScrollPosition(), released + 200);

  int clicks = 0;
  for (const Ref<Button>& cell : list->VisibleCells<Button>()) cell->OnClick.Add(this, [&] { ++clicks; });
  // This point is 250 from the top, the middle of the list. The first tap stops the coasting and
  // must not click the cell under it; the second finds the list at rest and clicks.
  driver.TapAt({250, 1190});
  EXPECT_EQ(list->Velocity(), 0);
  EXPECT_EQ(clicks, 0);
  driver.TapAt({250, 1190});
  EXPECT_EQ(clicks, 1);
}

// A glide that code starts as a finger moves the list, which the finger then lets go of without moving again, ends at
// rest where it arrives.
TEST_F(List, AGlideStartedUnderAFingerEndsAtRest) {
  Show();
  bool glide = false;
  list->OnScrolled.Add(this, [&](double) {
    // The flag is cleared as it is read, so the scrolling that the glide itself causes does not
    // start another glide.
    if (std::exchange(glide, false)) list->GlideTo(300, 0.25);
  });
  const Vector2 at{250, 1190};
  for (int step = 0; step <= 4; ++step) {
    glide = step == 4;
    Input::PostPointer(Input::Button::Primary, at + Vector2(0, 50.f * step), true);
    driver.Step();
  }
  // Released exactly where the last move ended. After a second, well past the glide's 0.25, the
  // list must rest at 300 with none of the finger's speed left.
  Input::PostPointer(Input::Button::Primary, at + Vector2(0, 200), false);
  driver.Step();
  driver.Wait(1);
  EXPECT_EQ(list->ScrollPosition(), 300);
  EXPECT_EQ(list->Velocity(), 0);
}

// Pulled down by 200 at its start, the list follows by less than 150 and then returns to exactly
// 0.
TEST_F(List, StretchesAtAnEndAndSpringsBack) {
  Show();
  driver.Drag("List", {0, -200});
  EXPECT_THAT(list->ScrollPosition(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
  driver.Wait(1);
  EXPECT_EQ(list->ScrollPosition(), 0);
}

// A drag covers a fifth of the 500 wide page, yet turns a whole one. Dragging right from row 0
// goes back round the loop to row 2; the two drags left lead on to 0 and then 1, whose position is
// 500.
TEST_F(List, PagesOneRowAFlickRoundALoop) {
  count = 3;
  sizes = {500};
  Show("horizontal: true; paging: true; looping: true");
  for (const int by : {100, -100, -100}) {
    driver.Drag("List", {by, 0}, 2);
    EXPECT_TRUE(list->IsSnapping());
    driver.Wait(0.5);
  }
  EXPECT_THAT(snapped, ElementsAre(2, 0, 1));
  EXPECT_EQ(list->ScrollPosition(), 500);
  EXPECT_THAT(Rows(), ElementsAre(1));
}

// The drag of 130 alone would end within row 1, so a snap beyond row 2 shows that the list coasted
// first and then settled, once, with a row's top on its own.
TEST_F(List, SnapsOnceAFlickHasSlowed) {
  Show("snapping: true");
  driver.Drag("List", {0, 130}, 4);
  driver.Wait(3);
  ASSERT_EQ(snapped.size(), 1);
  EXPECT_GT(snapped[0], 2);
  EXPECT_EQ(TopOf(snapped[0]), 0);
}

// A cell that shows the row it was given.
class RowCell final : public Component {
 public:
  // Rows attached without a function of their own reach the cell through here.
  void SetData(const std::string& row) { Object()->Set("text", row); }
};

// Joins a ListRows of strings to a list that has both an empty and a loading text, so that tests
// can tell rows, either look and no look apart.
class Rows : public testing::Test, public Tracked {
 public:
  Rows() {
    // Has to come before a cell is made, since the template names the component by its script.
    RegisterComponents<RowCell>();
    driver.Template("TapArea { script: 'RowCell'; property string text; height: 100 }", "Cell");
    driver.Template("TapArea { height: 150 }", "More");
    root = driver.Show(
        "Canvas { RecycleList { objectName: 'List'; width: 500; height: 500; emptyText: '없어요'; loadingText: "
        "'불러오는 중' } }");
    rows.Attach(root->Child<RecyclingList>("List"), "Cell");
    driver.Step();
  }

  // Steps a frame first, so that changes made just before are on the cells when they are read.
  std::vector<std::string> Shown() {
    driver.Step();
    std::vector<std::string> shown;
    for (const auto& cell : rows.VisibleCells()) shown.push_back(cell->Object()->Get("text").AsString());
    return shown;
  }
  // Which of the list's own looks are up: "loading", "empty" or "".
  std::string Look() const {
    if (driver.Sees("ListLoading")) return "loading";
    return driver.Sees("ListEmpty") ? "empty" : "";
  }

  Driver driver{{.screenSize = {720, 1440}}};
  Ref<SceneObject> root;
  ListRows<std::string, RowCell> rows;
};

// Before any answer the list must not claim to be empty. Loading that stops without rows stands
// for a failure, and the empty look from before must not come back either.
TEST_F(Rows, ShowLoadingThenRowsOrTheEmptyLookButNoLookAfterAFailure) {
  EXPECT_EQ(Look(), "");
  rows.SetLoading();
  EXPECT_EQ(Look(), "loading");
  EXPECT_TRUE(driver.SeesText("불러오는 중"));
  rows.SetRows({"가", "나"});
  EXPECT_THAT(Shown(), ElementsAre("가", "나"));
  EXPECT_EQ(Look(), "");
  rows.SetRows({});
  EXPECT_EQ(Look(), "empty");
  rows.SetLoading();
  rows.StopLoading();
  EXPECT_EQ(Look(), "");
  EXPECT_TRUE(Shown().empty());
}

// The flag says whether the answer held any rows before the picking. Plain SetRows judges by its
// own rows, whatever flag was given before.
TEST_F(Rows, RowsPickedOutOfAnAnswerAreEmptyOnlyWhenTheAnswerWas) {
  rows.SetPickedRows({}, true);
  EXPECT_EQ(Look(), "");
  rows.SetPickedRows({}, false);
  EXPECT_EQ(Look(), "empty");
  rows.SetPickedRows({}, true);
  rows.SetRows({});
  EXPECT_EQ(Look(), "empty");
}

// Twenty rows of 100 make 2000, so 1500 is the very end of the list. The footer counts as a row of
// 150 while more is loading; adding the page removes it, giving 22 rows, and the list keeps its
// place on rows 15 to 19.
TEST_F(Rows, AddAPageWhereTheListStandsWithAFooterWhileItLoads) {
  std::vector<std::string> page;
  for (int row = 0; row < 20; ++row) page.push_back(std::to_string(row));
  rows.SetFooter("More");
  rows.SetRows(page);
  rows.List()->SetScrollPosition(1500);
  rows.SetLoadingMore(true);
  EXPECT_EQ(rows.List()->Count(), 21);
  EXPECT_EQ(rows.List()->ContentLength(), 20 * 100 + 150);
  rows.AddRows({"20", "21"});
  EXPECT_EQ(rows.List()->Count(), 22);
  EXPECT_EQ(rows.List()->ScrollPosition(), 1500);
  EXPECT_THAT(Shown(), ElementsAre("15", "16", "17", "18", "19"));
}

// The measure gives 100 for "a" and 300 for "bbb", 400 in all. The second ListRows then takes over
// the same list with a function that also uses the index, which starts at 0.
TEST_F(Rows, MeasureEachRowOrFillWithMoreThanTheRow) {
  rows.SetMeasure([](const std::string& row, int) { return row.size() * 100.0f; });
  rows.SetRows({"a", "bbb"});
  EXPECT_EQ(rows.List()->ContentLength(), 400);
  ListRows<std::string, RowCell> numbered;
  numbered.Attach(root->Child<RecyclingList>("List"), "Cell", [](RowCell& cell, const std::string& row, int index) {
    cell.SetData(std::to_string(index + 1) + ". " + row);
  });
  numbered.SetRows({"첫째"});
  driver.Step();
  EXPECT_EQ(numbered.CellAt(0)->Object()->Get("text").AsString(), "1. 첫째");
}

TEST(ScrollView, SharesDragsWheelAndKeysWithWhatIsNestedOrOnTop) {
  Driver driver({.screenSize = {720, 1440}});
  const Ref<SceneObject> root = driver.Show(R"(Canvas {
    Scroll { objectName: "Page"; anchors.fill: parent; spacing: 0
      ScrollRow { objectName: "Strip"; Item { implicitWidth: 2000; implicitHeight: 600 } }
      Item { implicitHeight: 3000 }
      Item { objectName: "Last"; implicitHeight: 100; implicitWidth: 100 } }
    Panel { objectName: "Cover"; anchors.fill: parent; blocksPointer: true; visible: false } })");
  const Ref<ScrollView> page = root->Child<ScrollView>("Page"), strip = root->Child<ScrollView>("Strip");
  // Puts both views back at 0 without a glide, acts, and returns 1 or 0 for whether the strip (x)
  // and the page (y) moved.
  const auto positionsAfter = [&](auto act) {
    page->GlideTo(0, 0);
    strip->GlideTo(0, 0);
    driver.Step();
    act();
    driver.Wait(0.3);
    return Vector2(strip->ScrollPosition() > 0, page->ScrollPosition() > 0);
  };
  // Each input starts on the strip or names no target, and its direction decides: sideways goes to
  // the strip, while upright drags, the wheel and PageDown go to the page. Under the cover, a key
  // moves neither.
  EXPECT_EQ(positionsAfter([&] { driver.Drag("Strip", {-200, 20}); }), Vector2(1, 0));
  EXPECT_EQ(positionsAfter([&] { driver.Drag("Strip", {-20, 200}); }), Vector2(0, 1));
  EXPECT_EQ(positionsAfter([&] { driver.Wheel("Strip", -1); }), Vector2(0, 1));
  EXPECT_EQ(positionsAfter([&] { driver.Press(Key::Right); }), Vector2(1, 0));
  EXPECT_EQ(positionsAfter([&] { driver.Press(Key::PageDown); }), Vector2(0, 1));
  root->Child("Cover")->SetActive(true);
  EXPECT_EQ(positionsAfter([&] { driver.Press(Key::Down); }), Vector2(0, 0));

  // The content is 600 + 3000 + 100 = 3700 high, and its last item can only be shown by going to
  // the end, at 2260.
  page->Reveal(root->Child("Last"));
  EXPECT_EQ(page->ScrollPosition(), 3700 - 1440);
}

// The end moves from 1560 to 560 and then to 0, once the content is shorter than the screen, and
// the position follows. Growing again raises the limit to 2560 but does not move the page.
TEST(ScrollView, KeepsWithinItsEndsAsItsContentShrinks) {
  Driver driver({.screenSize = {720, 1440}});
  const Ref<SceneObject> root = driver.Show(R"(Canvas {
    Scroll { objectName: "Page"; anchors.fill: parent; spacing: 0; Item { objectName: "Body"; implicitHeight: 3000 } } })");
  const Ref<ScrollView> page = root->Child<ScrollView>("Page");
  const Ref<SceneObject> body = root->Child("Body");
  page->SetScrollPosition(3000 - 1440);
  driver.Step();
  body->Set("implicitHeight", 2000);
  driver.WaitUntil([&] { return page->ScrollPosition() == 2000 - 1440; });
  body->Set("implicitHeight", 1000);
  driver.WaitUntil([&] { return page->ScrollPosition() == 0; });
  body->Set("implicitHeight", 4000);
  driver.Step();
  EXPECT_EQ(page->ScrollPosition(), 0);
  EXPECT_EQ(page->MaxPosition(), 4000 - 1440);
}

}  // namespace
}  // namespace engine
