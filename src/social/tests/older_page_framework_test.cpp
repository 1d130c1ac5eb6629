/*
 * Checks popup pages built from prefab templates, the paging cursor, the collapsing list
 * container, the tab group and the record kept from a hashtag reply. The page tests ask a page
 * type for its instance, launch or hide it, and compare the object's active state with the number
 * of entries on the back-key stack. The container and tab tests show an inline scene, feed it
 * pointer input through the driver and read positions or callbacks after stepping frames.
 * Component types and templates must be registered before a page is asked for, which the shared
 * fixture does in its constructor. The popup list and the host string of the spread data are
 * reached through static accessors, so tests set or empty them explicitly where a result depends
 * on them.
 */
#include <gmock/gmock.h>

#include "core/module.h"
#include "core/popup/ui_popup_manager.h"
#include "core/tests/frame_test.h"
#include "core/view_list/quarno_view_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "feed/spread/spread_page_data.h"
#include "social/pages/older_page.h"
#include "social/pages/page_cursor.h"
#include "social/pages/quarno_list_container.h"
#include "social/pages/quarno_tab_group.h"

namespace Trovi {
namespace {

using testing::ElementsAre;

// The plainest page: it adds nothing to the popup base but a count of Init calls, so a test can
// tell a page that was handed out again (still 1) from one that was initialised twice (2).
struct SamplePage : Quarno::UIPopupBase {
  static Ref<SamplePage> GetInstance() {
    return Quarno::BuildOlderPage<SamplePage>("prefab_samplePage", "obj_samplePage", POPUP_PROP::IN_POPUP_CANVAS);
  }
  void Init() override { ++inits; }
  int inits = 0;
};

// A page whose hiding undoes its set-up runs it for the back key too.
struct UndoingPage : SamplePage {
  // Hides the static of the same name in SamplePage. Without it, UndoingPage::GetInstance() would
  // compile and hand out a SamplePage built from the other prefab.
  static Ref<UndoingPage> GetInstance() {
    return Quarno::BuildOlderPage<UndoingPage>("prefab_undoingPage", "obj_undoingPage", POPUP_PROP::IN_POPUP_CANVAS);
  }
  // Counts hides and ignores shows. The base runs first, so the object is already inactive and its
  // back-key entry gone when the count goes up.
  void LaunchPanel(bool b_show) override {
    SamplePage::LaunchPanel(b_show);
    if (!b_show) ++undone;
  }
  // The back key arrives here and is turned into the page's own hiding, so both ways of closing
  // pass through LaunchPanel(false). The active check makes a call on a page that is already
  // hidden leave the count alone.
  bool ClosePopupPanelFromPopupListManager(bool) override {
    if (Object()->ActiveSelf()) LaunchPanel(false);
    return true;
  }
  int undone = 0;
};

// A page that its opener shows at once, as the invitation search is.
struct ShownPage : SamplePage {
  // Differs from the other pages in its last argument, which leaves the built object active
  // instead of hidden.
  static Ref<ShownPage> GetInstance() {
    return Quarno::BuildOlderPage<ShownPage>("prefab_shownPage", "obj_shownPage", POPUP_PROP::IN_POPUP_CANVAS,
                                             Quarno::BuiltPage::Shown);
  }
};

// Base for the page, tab and hashtag tests. Its constructor makes the three page types buildable,
// but builds none of them: that happens at the first GetInstance in a test.
class OlderPageTest : public FrameTest {
 protected:
  OlderPageTest() {
    // The templates and inline scenes name their scripts as strings, so the types behind these
    // names have to be registered before a scene that uses them is created.
    RegisterComponents<SamplePage, UndoingPage, ShownPage, QuarnoListContainer, QuarnoListContainerInfo,
                       QuarnoTabGroup>();
    // The page asks for the bare name "prefab_samplePage" while the template is stored under the
    // folder path, so the last part of the path must stay equal to the name in GetInstance.
    driver.Template("Canvas { script: 'SamplePage'; Rectangle { anchors.fill: parent; color: Theme.page } }",
                    "Prefabs/UIMain/SNS/prefab_samplePage");
    driver.Template("Canvas { script: 'UndoingPage' }", "Prefabs/UIMain/SNS/prefab_undoingPage");
    driver.Template("Canvas { script: 'ShownPage' }", "Prefabs/UIMain/SNS/prefab_shownPage");
  }

  // Size of the one popup list that all pages push to, so a test expecting an exact number has to
  // account for entries it pushed itself.
  size_t BackKeyEntries() const { return PopupListManager::GetInstance()->a_popupList().size(); }
};

TEST_F(OlderPageTest, APageIsBuiltOnceHiddenAndLeavesTheBackKeyStackWhenHidden) {
  const auto page = SamplePage::GetInstance();
  ASSERT_TRUE(page);
  EXPECT_EQ(SamplePage::GetInstance(), page);
  EXPECT_EQ(page->inits, 1);
  EXPECT_EQ(page->Object()->Name(), "obj_samplePage");
  EXPECT_EQ(page->Object()->Parent(), UIPopupManager::Instance()->Object());
  EXPECT_FALSE(page->Object()->ActiveSelf());

  page->LaunchPanel(true);
  // Launching a page that is already open must not push a second entry, or one back key would no
  // longer be enough to clear it. The count below stays at 1.
  page->LaunchPanel(true);
  EXPECT_TRUE(page->Object()->ActiveSelf());
  EXPECT_TRUE(page->b_showFlag);
  EXPECT_EQ(BackKeyEntries(), 1u);

  page->LaunchPanel(false);
  EXPECT_FALSE(page->Object()->ActiveSelf());
  EXPECT_FALSE(page->b_showFlag);
  EXPECT_EQ(BackKeyEntries(), 0u);
}

// The hide notice follows the deactivation, whatever caused it, and is heard once per subscription.
TEST_F(OlderPageTest, TheBackKeyOnlyDeactivatesAndTheHideNoticeIsHeardOnce) {
  const auto page = SamplePage::GetInstance();
  page->LaunchPanel(true);
  page->OnHidePopup.Add(Note("hidden"));
  driver.Back();
  driver.Step();
  EXPECT_FALSE(page->Object()->ActiveSelf());
  EXPECT_TRUE(page->b_showFlag);  // the page's own hiding steps did not run
  EXPECT_EQ(BackKeyEntries(), 0u);
  EXPECT_THAT(heard, ElementsAre("hidden"));

  // The notice given to the first subscriber used that subscription up. This second show and hide
  // has no subscriber, so the list stays as it was until "again" is added.
  page->LaunchPanel(true);
  page->LaunchPanel(false);
  EXPECT_THAT(heard, ElementsAre("hidden"));
  page->LaunchPanel(true);
  page->OnHidePopup.Add(Note("again"));
  page->LaunchPanel(false);
  EXPECT_THAT(heard, ElementsAre("hidden", "again"));
}

// Its own hiding closes its own entry, whichever way it starts: the panel below keeps its entry and stays open.
TEST_F(OlderPageTest, APageThatUndoesItsSetUpLeavesThePanelBelowOpen) {
  for (const bool byBackKey : {true, false}) {
    heard.clear();
    Ref<SceneObject> below = SceneObject::Create("below");
    // Puts a foreign entry under the page. Its callback leaves a trace in `heard`, so a hide that
    // pops one entry too many shows up as "below closed" and not just as a wrong count.
    PopupListManager::GetInstance()->PushList({below, [this](bool) {
                                                 heard.push_back("below closed");
                                                 return true;
                                               }});
    const auto page = UndoingPage::GetInstance();
    // The page is built once and returned again in the second round, so the count from the first
    // round has to be reset.
    page->undone = 0;
    page->LaunchPanel(true);
    ASSERT_EQ(BackKeyEntries(), 2u);
    if (byBackKey) {
      driver.Back();
      driver.Step();
    } else {
      page->LaunchPanel(false);
    }
    EXPECT_FALSE(page->Object()->ActiveSelf());
    EXPECT_EQ(page->undone, 1) << byBackKey;
    EXPECT_EQ(BackKeyEntries(), 1u) << byBackKey;
    EXPECT_THAT(heard, testing::IsEmpty()) << byBackKey;
    // Takes the entry of `below` off before its object is destroyed. The second round expects
    // exactly 2 entries, so it has to start from an empty stack; `heard` is cleared at the top of
    // the loop in case this pop leaves a note.
    PopupListManager::GetInstance()->PopList(nullptr, false, true);
    below->Destroy();
  }
}

// Built active and placed, yet with no back-key entry until it is launched.
TEST_F(OlderPageTest, APageShownAtOnceIsBuiltActive) {
  const auto page = ShownPage::GetInstance();
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->Object()->ActiveSelf());
  EXPECT_EQ(page->Object()->Parent(), UIPopupManager::Instance()->Object());
  EXPECT_EQ(page->inits, 1);
  EXPECT_EQ(BackKeyEntries(), 0u);
  page->LaunchPanel(true);
  EXPECT_EQ(BackKeyEntries(), 1u);
}

// The instance kept for a page type must not outlive its object: once that is destroyed, the next
// request builds a new page. A count of 1 shows a fresh page, since initialising the old one again
// would give 2.
TEST_F(OlderPageTest, APageWhoseSceneWentIsBuiltAgain) {
  const auto first = SamplePage::GetInstance();
  first->Object()->Destroy();
  driver.Step();
  const auto second = SamplePage::GetInstance();
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->inits, 1);
}

TEST(OlderPageCursor, NextPageIsTrueInAnyLetterCaseOnly) {
  struct Case {
    const char* reply;
    bool next;
  };
  for (const Case& c : {Case{R"({"page_info": {"next_page": "true", "end_cursor": "x"}})", true},
                        Case{R"({"page_info": {"next_page": "TRUE", "end_cursor": "x"}})", true},
                        Case{R"({"page_info": {"next_page": "false", "end_cursor": "x"}})", false},
                        Case{R"({"page_info": {"next_page": "1", "end_cursor": "x"}})", false},
                        Case{R"({"page_info": {"next_page": "", "end_cursor": "x"}})", false},
                        Case{R"({"page_info": {"end_cursor": "x"}})", false}}) {
    PageCursor cursor;
    cursor.Take(Json::Parse(c.reply));
    EXPECT_EQ(cursor.CanAskNext(), c.next) << c.reply;
    // The reply's text is kept unchanged beside the decision: "TRUE" stays in capitals although it
    // counts as true. For the reply without the key, both sides come from reading an absent value.
    EXPECT_EQ(cursor.Last()->next_page, Json::Parse(c.reply)["page_info"]["next_page"].AsString()) << c.reply;
  }
}

// The cursor is escaped here and once more by the form, so the server reads it escaped.
TEST(OlderPageCursor, TheFollowUpCarriesTheEscapedCursorOnlyWhileThereIsANextPage) {
  PageCursor cursor;
  std::map<std::string, std::string> form{{"limit", "40"}};
  // A cursor that has taken no reply allows a request, since the first page has to be asked for
  // somehow, but it adds no end_cursor to the form.
  EXPECT_TRUE(cursor.CanAskNext());
  cursor.AddTo(form);
  EXPECT_FALSE(form.contains("end_cursor"));

  cursor.Take(Json::Parse(R"({"page_info": {"next_page": "true", "end_cursor": "a+b/c=d 1"}})"));
  cursor.AddTo(form);
  // First pass: "+" becomes %2B, "/" %2F, "=" %3D and the space %20. The form then escapes the
  // percent signs themselves, so %2B goes out as %252B, and decoding once on arrival gives back
  // the escaped text.
  EXPECT_EQ(form.at("end_cursor"), "a%2Bb%2Fc%3Dd%201");
  EXPECT_EQ(Form({{"end_cursor", form.at("end_cursor")}}).Encode(), "end_cursor=a%252Bb%252Fc%253Dd%25201");

  cursor.Take(Json::Parse(R"({"page_info": {"next_page": "false", "end_cursor": "z"}})"));
  EXPECT_FALSE(cursor.CanAskNext());
  // The form still holds end_cursor from the previous page. AddTo has to erase it, not merely skip
  // adding, or a reused form would send the old cursor again.
  cursor.AddTo(form);
  EXPECT_FALSE(form.contains("end_cursor"));

  // A reply without a cursor asks for the first page again.
  cursor.Take(Json::Parse(R"({"videos": []})"));
  EXPECT_TRUE(cursor.CanAskNext());
}

// Keys are compared with the rows already held and with those added in the same call: {2, "late"}
// loses to the existing "b", and {3, "again"} to the "c" just before it. Three rows offered, one
// added.
TEST(OlderPageCursor, RepeatsAreDroppedAndTheFirstOccurrenceStays) {
  using Row = std::pair<int, std::string>;
  std::vector<Row> rows{{1, "a"}, {2, "b"}};
  const size_t added =
      AppendDistinct(rows, {{2, "late"}, {3, "c"}, {3, "again"}}, [](const Row& r) { return r.first; });
  EXPECT_EQ(added, 1u);
  EXPECT_THAT(rows, ElementsAre(Row{1, "a"}, Row{2, "b"}, Row{3, "c"}));
}

// A header of two movable blocks (200 and 100 high) above a list block, under a fixed title.
constexpr char kCollapsingPage[] = R"(Canvas {
    Item {
        objectName: "Container"; property string script: "QuarnoListContainer"; width: 720; height: 1440
        property bool blocksPointer: true
        Rectangle { objectName: "Title"; property string script: "QuarnoListContainerInfo"; property string moveProp: "FIXED"
                    y: 0; width: 720; height: 120; color: Theme.card }
        Rectangle { objectName: "Header"; property string script: "QuarnoListContainerInfo"; y: 120; width: 720; height: 200
                    color: Theme.brandTint }
        Rectangle { objectName: "Tabs"; property string script: "QuarnoListContainerInfo"; y: 320; width: 720; height: 90
                    property real f_topMargin: 10; color: Theme.card }
        Rectangle { objectName: "Rows"; property string script: "QuarnoListContainerInfo"; property string moveProp: "INCRESE"
                    property bool b_list: true; y: 420; width: 720; height: 1020; color: Theme.page
                    Item { objectName: "List"; property string script: "QuarnoViewListUGUI"; anchors.fill: parent } }
    }
})";

// Shows the collapsing page and steps two frames before a test body runs, so the positions read
// there as starting values are those the container has laid out.
class CollapsingHeader : public OlderPageTest {
 protected:
  CollapsingHeader() {
    page = driver.Show(kCollapsingPage);
    container = page->Find<QuarnoListContainer>("Container");
    driver.Step(2);
  }
  // Local position with y growing upwards, so a header that collapses towards the top gains
  // height: 300 more means fully collapsed.
  float Y(std::string_view block) const { return page->Find(block)->LocalPosition().y; }
  // Turns canvas units into screen units. Pointer input is in screen units while positions are
  // compared in canvas units, so drag distances are multiplied by this.
  float Scale() const { return page->GetComponentInChildren<Canvas>()->ScaleFactor(); }
  // Computed anew at each call. After a collapse the list block has moved, so a later drag starts
  // from where the block is now.
  Vector2 Middle() const { return page->Find<RectTransform>("Rows")->ScreenRect().Center(); }

  Ref<SceneObject> page;
  Ref<QuarnoListContainer> container;
};

TEST_F(CollapsingHeader, ADragUpCollapsesTheHeaderByItsMovableBlocksAndNoFurther) {
  const float header = Y("Header");
  const float rows = Y("Rows");
  const float title = Y("Title");
  // The list block is made taller by the distance the header can travel (200 + 90 + 10). It spans
  // 420 to 1440 at rest; moved up by 300 it starts at 120, just under the title, and with a height
  // of 1320 it still ends at 1440.
  EXPECT_FLOAT_EQ(page->Find<RectTransform>("Rows")->Size().y, 1020 + 300);

  // Drags 800 units, well past the 300 available, so the expectations below test the stop and not
  // just the movement.
  driver.Drag(Middle(), Middle() + Vector2{0, 800 * Scale()}, 20);
  driver.Step(60);
  EXPECT_FLOAT_EQ(Y("Header") - header, 300);
  EXPECT_FLOAT_EQ(Y("Rows") - rows, 300);
  EXPECT_FLOAT_EQ(Y("Title"), title);

  container->RepositionInit();
  EXPECT_FLOAT_EQ(Y("Header"), header);
}

// Down, the list first scrolls back to its start; only a list at its start lets the header come back.
TEST_F(CollapsingHeader, ADragDownWhileTheListIsScrolledForwardLeavesTheHeaderCollapsed) {
  const float header = Y("Header");
  const auto list = page->Find<QuarnoViewListUGUI>("List");
  // The scene sets no reference to the list, so the container must have found it inside the block
  // marked b_list. The drags below depend on that link.
  ASSERT_EQ(container->list_quarno, list);
  driver.Drag(Middle(), Middle() + Vector2{0, 800 * Scale()}, 20);
  driver.Step(60);
  ASSERT_FLOAT_EQ(Y("Header") - header, 300);

  // Puts the list away from its start. The next drag of 400 units would be enough to bring the
  // whole 300 back, so an unmoved header shows that the list's position held it.
  list->SetMoveCuePoint(-3);
  driver.Drag(Middle(), Middle() - Vector2{0, 400 * Scale()}, 20);
  driver.Step(60);
  EXPECT_FLOAT_EQ(Y("Header") - header, 300);

  list->SetMoveCuePoint(0);
  driver.Drag(Middle(), Middle() - Vector2{0, 800 * Scale()}, 20);
  driver.Step(60);
  EXPECT_FLOAT_EQ(Y("Header"), header);
}

// A finger still moving as it lifts throws the header on, slowing down; one that stops first leaves it where it is.
TEST_F(CollapsingHeader, AThrowCarriesTheHeaderOnAndAStopDoesNot) {
  const Vector2 from = Middle();
  // Presses, moves 10 units while held, then lifts `moving` units further on. With 20 the finger
  // is still travelling in the frame of the lift; with 0 it lifts where it already was. Returns
  // the header's position one frame after the lift, the baseline for telling whether it moves on
  // by itself.
  const auto lift = [&](float moving) {
    Input::PostPointer(Input::Button::Primary, from, true);
    driver.Step();
    Input::PostPointer(Input::Button::Primary, from + Vector2{0, 10 * Scale()}, true);
    driver.Step();
    Input::PostPointer(Input::Button::Primary, from + Vector2{0, (10 + moving) * Scale()}, false);
    driver.Step();
    return Y("Header");
  };
  const float header = Y("Header");
  const float thrown = lift(20);
  driver.Step(10);
  EXPECT_GT(Y("Header"), thrown);
  driver.Step(200);
  const float rest = Y("Header");
  driver.Step(10);
  EXPECT_FLOAT_EQ(Y("Header"), rest);

  // Undoes the throw so that the second lift starts from the same layout; `from` was measured
  // there and is used again.
  container->RepositionInit();
  ASSERT_FLOAT_EQ(Y("Header"), header);
  const float stopped = lift(0);
  driver.Step(10);
  EXPECT_FLOAT_EQ(Y("Header"), stopped);
}

// A finger that wobbles by 4 units still counts as a tap, while 40 units makes it a drag. The flag
// lasts as long as that drag and is down again two frames after the lift, so the next tap is not
// swallowed.
TEST_F(CollapsingHeader, OnlyADragPastTheThresholdCancelsTaps) {
  bool cancelled = false;
  const Vector2 from = Middle();
  Input::PostPointer(Input::Button::Primary, from, true);
  driver.Step();
  Input::PostPointer(Input::Button::Primary, from + Vector2{0, 4 * Scale()}, true);
  driver.Step();
  cancelled = container->IsCancelDragListContainer();
  EXPECT_FALSE(cancelled);
  Input::PostPointer(Input::Button::Primary, from + Vector2{0, 40 * Scale()}, true);
  driver.Step();
  EXPECT_TRUE(container->IsCancelDragListContainer());
  Input::PostPointer(Input::Button::Primary, from + Vector2{0, 40 * Scale()}, false);
  driver.Step(2);
  EXPECT_FALSE(container->IsCancelDragListContainer());
}

TEST_F(CollapsingHeader, ADisabledContainerTakesNoDrag) {
  const float header = Y("Header");
  container->SetEnabled(false);
  // 400 units would collapse an enabled container completely, so no movement at all can be put
  // down to the disabling.
  driver.Drag(Middle(), Middle() + Vector2{0, 400 * Scale()}, 20);
  driver.Step(30);
  EXPECT_FLOAT_EQ(Y("Header"), header);
}

// Three tabs of 240 fill the width of 720. The marker starts under the first, with its centre at
// 120, and has to travel to 600 to stand under the third.
constexpr char kTabs[] = R"(Canvas {
    Item {
        objectName: "Tabs"; property string script: "QuarnoTabGroup"; width: 720; height: 100
        property string c_activeTabBG: "#EFEDFF"; property string c_normalTabBG: "#FFFFFF"
        Row {
            Tab { objectName: "Tab0"; width: 240; text: "내 영상" }
            Tab { objectName: "Tab1"; width: 240; text: "좋아요" }
            Tab { objectName: "Tab2"; width: 240; text: "이벤트" }
        }
        Rectangle { objectName: "img_activeRect"; y: 90; width: 240; height: 8; color: Theme.brand }
    }
})";

TEST_F(OlderPageTest, OnlyAUsersChoiceOfAnotherTabIsRaised) {
  const auto row = driver.Show(kTabs);
  const auto tabs = row->Find<QuarnoTabGroup>("Tabs");
  driver.Step(2);
  ASSERT_EQ(tabs->a_tabMenus.size(), 3u);
  std::vector<int> chosen;
  // Subscribed before the tab is selected from code, so a notice wrongly raised by SelectToggle(0)
  // would appear in `chosen` as a 0.
  tabs->onSelectMenuCB.Add(this, [&chosen](int index) { chosen.push_back(index); });

  tabs->SelectToggle(0);
  EXPECT_EQ(tabs->ActiveTabIndex(), 0);
  driver.Tap("Tab2");
  // The second tap lands on the tab that is already active and must raise nothing, hence a single
  // 2 in the result.
  driver.Tap("Tab2");
  // Gives the marker time to reach the chosen tab before its centre is compared, with a tolerance
  // of 1.
  driver.Wait(1);
  EXPECT_THAT(chosen, ElementsAre(2));
  EXPECT_EQ(tabs->ActiveTabIndex(), 2);
  const auto marker = row->Find<RectTransform>("img_activeRect");
  EXPECT_NEAR(marker->ScreenRect().Center().x, row->Find<RectTransform>("Tab2")->ScreenRect().Center().x, 1);
}

}  // namespace
}  // namespace Trovi

namespace Trovi {
namespace {

TEST(SpreadPageData, EachGridListsItsVideosWithItsOwnCommand) {
  using TYPE = SpreadPageDataManager::VIDEO_POPUP_TYPE;
  // Pairs of list type and command, both as plain numbers, so renumbering the enumerators fails
  // here even if the names still match. Types 0, 1, 10 and -1 share 276; 5 and 7 share 740, and 4
  // and 8 share 747.
  const std::vector<std::pair<int, int>> table = {{0, 276}, {1, 276}, {2, 722}, {3, 277}, {4, 747},  {5, 740},
                                                  {6, 741}, {7, 740}, {8, 747}, {9, 742}, {10, 276}, {-1, 276}};
  for (const auto& [type, code] : table) {
    EXPECT_EQ(static_cast<int>(SpreadPageDataManager::GetDataAPI(static_cast<TYPE>(type))), code) << type;
  }
}

// Only the exact "true" makes a challenge tag, and the hosts of the run's first list stay.
TEST_F(OlderPageTest, AHashtagDetailReplyIsKeptAsRead) {
  // Static state: a host has to be present beforehand for the last check of this reply to show
  // that the reply's own host does not replace it.
  SpreadPageDataManager::s_host_amazon() = "http://first/";
  const auto& info =
      SpreadPageDataManager::SetHashTagInfo(Json::Parse(R"({"host_url": {"amazon": "http://x/", "cdn": "http://y/"},
    "tag_info": {"id": "12", "name": "야경", "detail": "밤 풍경", "image_filename": "p.png", "challenge_flag": "True"},
    "videos": [{"idx": "3", "mb_no": 1, "like_cnt": 0, "share_cnt": 0, "comment_cnt": 0, "comment_flag": "true",
                "secret_flag": "false", "video_url": "videos/a.mp4", "thumb_url": "a.jpg"}]})"));
  // The id arrives as the text "12" and is converted. Expectations on one reply come before the
  // next call, so they hold even if the returned references name the same record.
  EXPECT_EQ(info.i_hashTagID, 12);
  ASSERT_TRUE(info.detailInfo);
  EXPECT_EQ(info.detailInfo->s_name, "야경");
  EXPECT_FALSE(info.detailInfo->b_challengeTag);
  ASSERT_TRUE(info.a_videoList);
  EXPECT_EQ(info.a_videoList->size(), 1u);
  EXPECT_EQ(SpreadPageDataManager::s_host_amazon(), "http://first/");

  // A tag id that is no number leaves the record as far as it was read, without videos, and says so.
  const auto& broken = SpreadPageDataManager::SetHashTagInfo(Json::Parse(R"({"tag_info": {"id": "x"}, "videos": []})"));
  EXPECT_FALSE(broken.detailInfo);
  EXPECT_FALSE(broken.a_videoList);
  driver.WaitForText("is no integer");

  // A key that the reply lacks is told the same way, never read as empty.
  const auto& missing = SpreadPageDataManager::SetHashTagInfo(
      Json::Parse(R"({"tag_info": {"id": "12", "name": "야경", "image_filename": "p.png", "challenge_flag": "true"},
                      "videos": []})"));
  // Reading got past the id before it met the absent key, so 12 is kept. The detail is set as a
  // whole or not at all: the name was there, yet detailInfo stays empty, and the videos after it
  // are not reached.
  EXPECT_EQ(missing.i_hashTagID, 12);
  EXPECT_FALSE(missing.detailInfo);
  EXPECT_FALSE(missing.a_videoList);
  driver.WaitForText("the reply has no \"detail\"");
}

}  // namespace
}  // namespace Trovi
