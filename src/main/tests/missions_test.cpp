/*
 * Works the mission popup as a player would, with the server's replies scripted beforehand. List
 * sets the AI315 reply, Open shows the popup and waits for that reply to be handled, and Cell
 * finds a row by its title. The missions themselves are static and outlive the popup, so a test
 * that opens it twice can tell what a bad reply does to the earlier ones. Taps on a cell's button
 * send AI316 or AI317, which the tests answer in turn.
 */
#include <gmock/gmock.h>

#include "core/player/player_info.h"
#include "core/player/tutorial_scene.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "main/badges/red_dot_manager.h"
#include "main/missions/ui_mission_cell.h"
#include "main/missions/ui_mission_popup.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

class MissionsTest : public AppTest {
 protected:
  void SetUp() override { SignIn(); }

  // A mission of the server's list, with its progress.
  static Json Mission(int id, int status, int count, int goal, int sceneType = 3) {
    // The title is made from the id, so mission 1 is found as "미션 1". Status and counts go out as
    // given, even when they disagree.
    return Json::Object()
        .Set("id", id)
        .Set("title", Format("미션 {0}", id))
        .Set("subtitle", "몬스터 사냥하기")
        .Set("method_contents", "지도에서 몬스터를 찾으세요.")
        .Set("reward_contents", "100 TP를 드립니다.")
        .Set("period", "상시 진행")
        .Set("reward_text", "100 TP")
        .Set("curr_count", count)
        .Set("dest_count", goal)
        .Set("status", status)
        .Set("scene_type", sceneType);
  }

  // Only scripts the reply; the missions show once Open makes the popup ask for them.
  void List(const std::vector<Json>& missions) {
    Json list = Json::Array();
    for (const Json& mission : missions) list.Push(mission);
    server.Reply("AI315", Json::Object().Set("result", "ok").Set("result_text", "").Set("mission_data", list).Dump());
  }

  void Open() {
    ShowPopup<UIMissionPopUp>();
    app->WaitForIdle();
  }

  // The shown cell of the mission with that title.
  Ref<UIMissionCell> Cell(const std::string& title) {
    // The list recycles its cells, so only the rows now on screen are searched.
    for (const auto& cell : app->Find("Mission_List")->GetComponent<RecyclingList>()->VisibleCells<UIMissionCell>()) {
      if (cell->Child<Text>("Title_Text")->Value() == title) return cell;
    }
    // Throwing names the missing title in the failure, where a null cell would only break the
    // caller.
    throw std::runtime_error("No cell shows " + title);
  }
};

TEST_F(MissionsTest, EachCellShowsItsStatesButtonAndProgress) {
  // Status 7 lies outside the three states before it and shows as rewarded. Its progress then
  // reads "3 / 3" although the count sent is 1: a rewarded mission shows its goal as reached.
  List({Mission(1, 0, 0, 3), Mission(2, 1, 1, 3), Mission(3, 2, 3, 3), Mission(4, 7, 1, 3)});
  Open();
  struct Row {
    const char* title;
    const char* button;
    const char* progress;
    bool tappable;
    bool complete;
  };
  for (const Row& row :
       {Row{"미션 1", "참여 하기", "0 / 3", true, false}, Row{"미션 2", "진행중", "1 / 3", false, false},
        Row{"미션 3", "보상받기\n(미션완료)", "3 / 3", true, false}, Row{"미션 4", "보상완료", "3 / 3", false, true}}) {
    SCOPED_TRACE(row.title);
    const auto cell = Cell(row.title);
    const auto button = cell->Child<Button>("Action_Btn");
    EXPECT_EQ(button->Object()->Get("text").AsString(), row.button);
    EXPECT_EQ(button->Interactable(), row.tappable);
    EXPECT_EQ(cell->Child<Text>("Progress_Text")->Value(), row.progress);
    EXPECT_EQ(cell->Child("Complete")->ActiveInHierarchy(), row.complete);
    // Each icon at its own size: the mission icons' art is 128 units square.
    EXPECT_EQ(cell->Child("Icon_Img")->Require<RectTransform>()->Size(), Vector2(128, 128));
  }
  EXPECT_FALSE(app->Sees("진행 중인 미션이 없어요"));
}

TEST_F(MissionsTest, AMissionOfUnknownKindAndStateShowsAsRewarded) {
  // A status of -1 ends in the same rewarded look as 7 does above, so values on both sides of the
  // known states are covered. With a goal of 0 the progress is "0 / 0".
  List({Mission(1, -1, 0, 0, 99)});
  Open();
  const auto cell = Cell("미션 1");
  EXPECT_EQ(cell->Child<Button>("Action_Btn")->Object()->Get("text").AsString(), UIMissionCell::COMPELETE);
  EXPECT_EQ(cell->Child<Text>("Progress_Text")->Value(), "0 / 0");
  EXPECT_EQ(cell->Child<Image>("Icon_Img")->GetSprite().Name(), "NONE");  // the cell's default icon
}

TEST_F(MissionsTest, ADamagedListIsToldAndLeavesTheLastOne) {
  List({Mission(1, 0, 0, 3)});
  Open();
  HidePopup<UIMissionPopUp>();
  // The id is a word where a number belongs. The reply is "ok" by its result, so it is the reading
  // of the list that fails, and the one mission from the first opening must still be there.
  server.Reply("AI315", R"({"result": "ok", "result_text": "", "mission_data": [{"id": "하나"}]})");
  Open();
  EXPECT_TRUE(app->Sees("UINoticePopUp"));
  EXPECT_EQ(UIMissionPopUp::MissionList().size(), 1u);
}

// The list shows what the server has just sent: a refused list after a good one keeps the missions, but shows none.
TEST_F(MissionsTest, ARefusedListAfterAGoodOneShowsNoRowsAndKeepsTheMissions) {
  List({Mission(1, 0, 0, 3)});
  Open();
  HidePopup<UIMissionPopUp>();
  server.Refuse("AI315", "error", "미션을 불러오지 못했습니다.");
  Open();
  app->Tap("확인");
  EXPECT_TRUE(app->Find("Mission_List")->GetComponent<RecyclingList>()->VisibleCells<UIMissionCell>().empty());
  EXPECT_EQ(UIMissionPopUp::MissionList().size(), 1u);
}

TEST_F(MissionsTest, AnEmptyListSaysSo) {
  // The braces make an empty vector, so this is a good reply with an empty mission_data, unlike
  // the refusal in the next test.
  List({});
  Open();
  EXPECT_TRUE(app->Find("MissionEmptyText")->ActiveInHierarchy());
  EXPECT_TRUE(app->Sees("진행 중인 미션이 없어요"));
}

TEST_F(MissionsTest, ARefusedListTakesTheSpinnerAwayAndDoesNotSayItIsEmpty) {
  // The missions are static, so any left from before are dropped here; with none held, the text
  // for an empty list would have its best chance to show wrongly.
  UIMissionPopUp::MissionList().clear();
  server.Refuse("AI315", "error", "미션을 불러오지 못했습니다.");
  Open();
  app->Tap("확인");
  EXPECT_FALSE(app->Find("Mission_List")->Find("ListLoading")->ActiveInHierarchy());
  EXPECT_FALSE(app->Sees("진행 중인 미션이 없어요"));
}

TEST_F(MissionsTest, ThePointsReadWithSeparatorsAndNoneAsNothing) {
  for (const auto& [points, text] : {std::pair<int, const char*>{1234567, "1,234,567"}, {0, ""}}) {
    // Set before the popup opens, so this tests the first showing; a change while it is open has
    // its own test below.
    PlayerInfo::GetInstnace()->SetHaveLeafletPoint(points);
    Open();
    EXPECT_EQ(app->Find("LP_Text")->GetComponent<Text>()->Value(), text);
    HidePopup<UIMissionPopUp>();
    app->Step();
  }
}

TEST_F(MissionsTest, ThePointsFollowAChangeWhileTheListIsOpen) {
  PlayerInfo::GetInstnace()->SetHaveLeafletPoint(100);
  Open();
  PlayerInfo::GetInstnace()->SetHaveLeafletPoint(2500);
  // Read with no step in between, so the text has to change within the setter's own call.
  EXPECT_EQ(app->Find("LP_Text")->GetComponent<Text>()->Value(), "2,500");
}

TEST_F(MissionsTest, ClosingTheListLightsTheBadgeOnlyForAWaitingReward) {
  const auto dots = SceneObject::Create("RedDots")->AddComponent<RedDotManager>();
  app->WaitForIdle();  // its own first list
  // The waiting reward comes first: the second round then also proves that closing the list puts a
  // lit badge out again.
  for (const auto& [status, lit] : {std::pair{2, true}, {1, false}}) {
    List({Mission(1, status, 1, 3)});
    Open();
    app->Tap("Back_Btn");
    app->Step();
    EXPECT_EQ(dots->IsActive(ReddotType::Mission), lit) << status;
  }
}

// "status_error" carries the server's own state, which a stale cell takes; any other refusal is told and changes
// nothing.
TEST_F(MissionsTest, AStaleCellTakesTheServersStateAndARefusalLeavesItAsItWas) {
  struct Case {
    int status;
    const char* command;
    const char* result;
    int serverStatus;
    const char* button;
    bool told;
  };
  // In the first row a tap at status 0 sends AI316, the reply says 2, and the cell offers the
  // reward. In the second, 2 sends AI317 and becomes 3, shown as rewarded. The third reply carries
  // a 2 as well, but under "date_error", so the cell and the stored mission both stay at 0.
  for (const Case& row : {Case{0, "AI316", "status_error", 2, UIMissionCell::GET_REWARDED, false},
                          Case{2, "AI317", "status_error", 3, UIMissionCell::COMPELETE, false},
                          Case{0, "AI316", "date_error", 2, UIMissionCell::PARTICIPATE, true}}) {
    SCOPED_TRACE(std::string(row.command) + " " + row.result);
    List({Mission(1, row.status, 0, 3)});
    Open();
    // Each reply holds a status, so the result alone decides whether it is taken.
    server.Reply(row.command, Json::Object()
                                  .Set("result", row.result)
                                  .Set("result_text", "진행 기간이 지난 미션입니다.")
                                  .Set("status", row.serverStatus)
                                  .Dump());
    app->Tap(Cell("미션 1")->Child("Action_Btn"));
    app->WaitForIdle();
    EXPECT_EQ(app->Sees("UINoticePopUp"), row.told);
    if (row.told) app->Tap("확인");
    EXPECT_EQ(Cell("미션 1")->Child<Button>("Action_Btn")->Object()->Get("text").AsString(), row.button);
    EXPECT_EQ(UIMissionPopUp::MissionList().at(0).status, row.told ? row.status : row.serverStatus);
    HidePopup<UIMissionPopUp>();
    app->Step();
  }
}

TEST_F(MissionsTest, TheDetailLeadsToWhereTheMissionIsPlayed) {
  StartAtHome();
  struct Way {
    int sceneType;
    const char* arrival;  // what shows after the tap, if it is ours to know; null when the button is hidden
    bool listStays;
  };
  // Types 6 and 7 leave the mission list open, while 1, 2, 4 and 5 close it. Type 0 has no button
  // to tap, so the list stays. The empty name for type 2 means that the button is there but no
  // arrival is waited for.
  for (const Way& way : {Way{2, "", false}, Way{4, "WalletCreate", false}, Way{5, "UIAnnouncementsPopUp", false},
                         Way{6, "UIMissionDetailPopUp", true}, Way{7, "UIMyInfoPopUp", true},
                         Way{1, "UIBasketBallRankingPopUp", false}, Way{0, nullptr, true}}) {
    SCOPED_TRACE(way.sceneType);
    List({Mission(1, 0, 0, 3, way.sceneType)});
    Open();
    app->Tap(Cell("미션 1")->Child("MoreInfo_Btn"));
    app->WaitFor("UIMissionDetailPopUp");
    if (!way.arrival) {
      EXPECT_FALSE(app->Sees("Participate_Btn"));
    } else {
      app->Tap("Participate_Btn");
      // Tests for an empty name; the null case has already taken the other branch.
      if (*way.arrival) app->WaitFor(way.arrival);
      app->Step();
    }
    EXPECT_EQ(app->Sees("UIMissionPopUp"), way.listStays);
    // Each way starts from the home page again, whatever the last one opened.
    StartAtHome();
  }
}

// A wallet mission enters the home page once and then its wallet tab, wherever the player stood.
TEST_F(MissionsTest, AWalletMissionEntersTheHomePageOnceAndItsWalletTab) {
  StartAtHome();
  PlayerInfo::GetInstnace()->TutorialStartDic[TUTORIAL_SCENE::MainScene] = 1;
  List({Mission(1, 1, 0, 3, 4)});
  Open();
  app->Tap(Cell("미션 1")->Child("MoreInfo_Btn"));
  app->WaitFor("UIMissionDetailPopUp");
  // A reference to the phone's own record, so clearing it here drops what opening the popups
  // logged and leaves only what the tap causes.
  std::vector<std::string>& events = phone.analytics->events;
  events.clear();
  app->Tap("Participate_Btn");
  app->WaitFor("WalletCreate");
  std::erase_if(events, [](const std::string& event) { return event.find("Menu Change") == std::string::npos; });
  // ElementsAre fixes both number and order, so a second entry to the home page would fail as an
  // extra element.
  EXPECT_THAT(events, testing::ElementsAre("select_content: Main Menu Change = HOME_PAGE_TYPE",
                                           "select_content: Sub Menu Change = ELECTRONIC_WALLET_TYPE"));
}

}  // namespace
}  // namespace Trovi
