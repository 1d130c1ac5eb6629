/*
 * Takes a signed-in player through the map page's buttons in one run, checking each step against
 * the page's state object, its map view, the open popups or the server's request count. The steps
 * share one page, so their order matters: the first Map_Btn tap must turn the map flat for the
 * second to bring back 3D.
 */
#include <gmock/gmock.h>

#include "core/popup/ui_popup_manager.h"
#include "map/collect/collect_normal_state.h"
#include "map/collect/collect_page.h"
#include "map/collect/collect_popups.h"
#include "map/collect/registration.h"
#include "map/hunt_popups/ui_respawn_popup.h"
#include "platform/map/map_view.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using SUB_STATE = CollectPage::COLLECT_SUB_STATE;
using VIEW_TYPE = NormalState::VIEW_TYPE;

class CollectJourney : public AppTest {
 protected:
  void SetUp() override { SignIn(); }
};

// A player on the bar's map page looks at the belt of summoned monsters, turns the map flat and back, and thinks
// better of an early respawn.
TEST_F(CollectJourney, ThePlayerWorksTheMapPagesButtons) {
  const auto page = OpenCollectPage();
  app->WaitUntil([&] { return page->CurSubStateType() == SUB_STATE::NORMAL_STATE; });
  app->WaitForIdle();
  auto& live = *page->GetNormalState();

  app->Tap("BeltList_Btn");
  app->WaitForIdle();
  const auto belt = FindOpenPopup<UIBeltListPopUp>();
  ASSERT_TRUE(belt);
  EXPECT_THAT(app->TextOf("MonsterName_Text"), testing::Not(testing::IsEmpty()));
  app->Tap("Close_Btn");
  app->WaitUntil([] { return !FindOpenPopup<UIBeltListPopUp>(); });

  app->Tap("Map_Btn");
  EXPECT_EQ(live.CurView(), VIEW_TYPE::VEIW_2D_TYPE);
  // Compared with the view's own data, so a retuned default zoom leaves this valid.
  EXPECT_FLOAT_EQ(page->MapView()->Zoom(), live.ViewData(VIEW_TYPE::VEIW_2D_TYPE).DefaultZoom);
  EXPECT_TRUE(page->MapView()->AllowPan);
  app->Tap("Map_Btn");
  EXPECT_EQ(live.CurView(), VIEW_TYPE::VEIW_3D_TYPE);
  EXPECT_FALSE(page->MapView()->AllowPan);

  app->Tap("MyLocation_Btn");
  EXPECT_EQ(live.MoveType(), NormalState::MOVE_TYPE::OWNER_FOLLOW_TYPE);

  // Counted beforehand, so requests sent by earlier steps don't matter: an unchanged number shows
  // that declining asked for nothing.
  const int asked = server.Count("AI810");
  app->Tap("Respawn_Btn");
  app->WaitFor("Yes_Btn");
  app->Tap("다음에");
  app->WaitUntil([] { return !FindOpenPopup<UIRespawnPopUp>(); });
  EXPECT_EQ(server.Count("AI810"), asked);
}

}  // namespace
}  // namespace Trovi
