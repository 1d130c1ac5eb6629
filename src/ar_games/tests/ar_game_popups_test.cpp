/*
 * Drives the AR game popups and the snapshot list through the simulated app, checking what a user
 * would see and tap. The popup tests go through the manager's Show, or call Setup on a popup built
 * from a cut-down template. The list tests bind twelve rows to a recycling list and follow two
 * thumbnails, one that loads and one that fails. UI changes are looked at after a Step or a wait,
 * since the app runs only when a test advances it.
 */
#include <memory>
#include <string>
#include <vector>

#include "ar_games/second_game/popups/ui_ar_game_popup.h"
#include "ar_games/second_game/snapshots/ar_view_scroller.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/recycling_list.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

constexpr char kStage[] = "gallery/ar_games/ArGameStage";

class ArGamePopupsTest : public AppTest {};

TEST_F(ArGamePopupsTest, EachLabelMakesAButtonAndOnlyThoseWithACallbackAct) {
  const Ref<SceneObject> stage = SceneObject::Instantiate(kStage);
  std::vector<std::string> pressed;
  // The label is copied into the callback, which runs long after this call has returned; the list
  // is captured by reference and outlives the taps because it belongs to the test body.
  const auto record = [&](const std::string& name) {
    return UIArGamePopup::ButtonCallback{this, [&pressed, name](Ref<UIArGamePopup> popup) {
                                           EXPECT_TRUE(popup);
                                           pressed.push_back(name);
                                         }};
  };
  // Callbacks pair with labels by position: three labels and two callbacks leave the third button
  // with none.
  const auto popup =
      UIArGamePopupManager::GetInstance()->Show("찾았어요", {"하나", "둘", "셋"}, {record("하나"), record("둘")});
  ASSERT_TRUE(popup);
  app->Step();
  EXPECT_TRUE(app->SeesText("찾았어요"));
  EXPECT_EQ(popup->Buttons().size(), 3u);
  // Tapped in reverse of the label order, so the expected list shows that each button runs its own
  // callback and that the third adds nothing.
  app->Tap("셋");
  app->Tap("둘");
  app->Tap("하나");
  EXPECT_EQ(pressed, (std::vector<std::string>{"둘", "하나"}));
  // It stays until a callback closes it.
  EXPECT_TRUE(app->SeesText("찾았어요"));
  popup->Close();
  app->Step();
  EXPECT_FALSE(app->SeesText("찾았어요"));

  const auto bare = UIArGamePopupManager::GetInstance()->Show("메시지만", {}, {}, stage->Find("ArGameCanvas"));
  app->Step();
  EXPECT_TRUE(bare->Buttons().empty());
  EXPECT_TRUE(app->SeesText("메시지만"));
}

// A popup whose template lacks its button template, or the row for the buttons, shows its message alone.
TEST_F(ArGamePopupsTest, WithoutItsButtonTemplateOrRowAPopupShowsOnlyItsMessage) {
  const Ref<SceneObject> canvas = SceneObject::Instantiate(kStage)->Find("ArGameCanvas");
  // Each pair holds the one child the template does have and the log text expected for the one it
  // lacks.
  for (const auto& [buttons, fault] : std::vector<std::pair<std::string, std::string>>{
           {"RowLayout { objectName: \"Button_Parent\" }", "its button template is missing"},
           {"PrimaryButton { objectName: \"Button_Template\" }", "its button row is missing"}}) {
    const std::string path = app->Template(
        "Panel { script: \"UIArGamePopup\"; anchors.fill: parent\n"
        "  Label { objectName: \"Massage_Text\" }\n  " +
        buttons + " }");
    const auto popup = SceneObject::Instantiate(path, canvas)->GetComponent<UIArGamePopup>();
    popup->Setup("버튼 없이", {"확인"}, {});
    app->Step();
    EXPECT_TRUE(app->SeesText("버튼 없이")) << fault;
    EXPECT_TRUE(popup->Buttons().empty()) << fault;
    EXPECT_FALSE(app->Sees("확인")) << fault;
    EXPECT_TRUE(app->Logged(fault));
    // The popup has to be gone before the next round, or its identical message would satisfy that
    // round's check.
    popup->Close();
    app->Step();
  }
}

TEST_F(ArGamePopupsTest, WithoutACanvasNothingShows) {
  // No stage is instantiated in this test, so there is no canvas to be found and Show returns an
  // empty handle.
  EXPECT_FALSE(UIArGamePopupManager::GetInstance()->Show("없어요", {"확인"}, {}));
  EXPECT_TRUE(app->Logged("Not found canvas"));
  // One manager for the scene, made at first use.
  EXPECT_EQ(UIArGamePopupManager::GetInstance(), UIArGamePopupManager::GetInstance());
  EXPECT_EQ(UIArGamePopupManager::GetInstance()->Object()->Name(), "ArGamePopupManager");
}

// Twelve video markers: the first with a picture the sandbox draws, the second with one it does not have.
class SnapshotListTest : public AppTest {
 protected:
  void SetUp() override {
    SignIn();
    const Ref<SceneObject> stage = SceneObject::Instantiate(kStage);
    list = stage->Find<RecyclingList>("Snapshot_List");
    std::vector<ARViewListItemData> rows;
    for (int i = 0; i < 12; ++i) {
      API::GetVideoAllListResponse::Data video;
      video.idx = i;
      video.thumb_url = server.Url() + (i == 1 ? "/pictures/nothing/here.png" : "/pictures/avatar/cat.png");
      rows.emplace_back(i, 0.f, "", std::make_shared<VideoMapMarker>(video));
    }
    stage->AddComponent<ARViewScrollerController>()->Bind(list, std::move(rows));
    // Gives the list a frame to lay out its cells, which the tests read straight away.
    app->Step();
  }
  // Empty while the row is scrolled out of view; the scrolling test waits on exactly that.
  Ref<ARCellView> Cell(int index) const { return list->CellAt<ARCellView>(index); }
  // Needs a row that is in view, as the cell is used without a null check.
  bool IsWhite(int index) const { return Cell(index)->Logo()->GetColor() == Color::White(); }

  Ref<RecyclingList> list;
};

TEST_F(SnapshotListTest, AThumbnailTurnsWhiteWithItsPictureAndStaysGreyWithout) {
  EXPECT_FALSE(IsWhite(0));
  EXPECT_FALSE(IsWhite(1));
  app->WaitUntil([&] { return IsWhite(0); });
  // Row 1 expects nothing to change, which would hold trivially before its request was made.
  // Waiting for the request to reach the server and then for idle makes sure the failure has been
  // handled first.
  app->WaitUntil([&] { return server.Count("/pictures/nothing/here.png") > 0; });
  app->WaitForIdle();
  EXPECT_TRUE(Cell(0)->Logo()->GetTexture());
  EXPECT_FALSE(Cell(1)->Logo()->GetTexture());
  EXPECT_FALSE(IsWhite(1));

  // Out of view and back: the cache has it, so it shows at once.
  list->SetScrollPosition(list->MaxPosition());
  // Cell 0 must really be given up before scrolling back; otherwise the old cell, still white,
  // would pass without the cache being used.
  app->WaitUntil([&] { return !Cell(0); });
  list->SetScrollPosition(0);
  app->WaitUntil([&] { return Cell(0) != nullptr; });
  EXPECT_TRUE(IsWhite(0));
  EXPECT_TRUE(Cell(0)->Logo()->GetTexture());
  EXPECT_EQ(Cell(0)->GetBounds().y, static_cast<float>(Cell(0)->LogoInitH() + 10));
}

}  // namespace
}  // namespace Trovi
