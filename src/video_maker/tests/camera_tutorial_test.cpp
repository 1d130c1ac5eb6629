#include <gmock/gmock.h>

#include "core/config/global_config.h"
#include "core/popup/ui_popup_manager.h"
#include "core/tests/frame_test.h"
#include "core/view_list/quarno_view_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "video_maker/module.h"
#include "video_maker/tutorial/ui_make_video_tutorial.h"

namespace Trovi {
namespace {

using Tutorial = UIMakeVideo_tutorial;

class TutorialTest : public FrameTest {
 protected:
  TutorialTest() { RegisterVideoMakerModule(); }

  Ref<Tutorial> Open() {
    const Ref<Tutorial> tutorial = Tutorial::GetInstance();
    tutorial->LaunchPanel(true);
    driver.Wait(0.5);
    return tutorial;
  }
  static int Stored() {
    return GlobalConfig::GetInstance()->GetEncryptPrefs(Tutorial::S_SAVE_COMPLETE_TUTORIAL_KEY, 0);
  }
  // A tap in the middle of the page, clear of the start button.
  void TapPage() {
    driver.Tap("descList");
    driver.Wait(0.3);
  }
};

// Each tap moves one page; the last page shows the start button, and its tap ends the tutorial for good.
TEST_F(TutorialTest, TapsTurnThePagesAndTheLastOneEndsItForGood) {
  const Ref<Tutorial> tutorial = Open();
  for (const auto& item : tutorial->descList->a_itemAry) {
    const auto* row = dynamic_cast<MakeVideo_tutorialListItem*>(item.Get());
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->img->GetTexture()) << "the picture of page " << row->_i_loadIndex() + 1;
  }
  for (int page = 0; page < Tutorial::kPages - 1; ++page) {
    EXPECT_EQ(tutorial->CurrentPage(), page);
    EXPECT_FALSE(driver.Sees("시작하기"));
    TapPage();
  }
  EXPECT_EQ(tutorial->CurrentPage(), Tutorial::kPages - 1);
  driver.Wait(1.5);
  EXPECT_TRUE(driver.Sees("시작하기"));
  EXPECT_EQ(Stored(), 0);
  TapPage();
  driver.Step(2);
  EXPECT_FALSE(tutorial);
  EXPECT_EQ(Stored(), 1);

  // Done once: it never shows again.
  const Ref<Tutorial> again = Tutorial::GetInstance();
  again->LaunchPanel(true);
  driver.Step(2);
  EXPECT_FALSE(again);
  EXPECT_TRUE(driver.Logged("이미 튜토리일 실행 했음!"));
}

// On a screen taller than the canvas's own shape, the pages keep the screen's width and each is one screen high.
TEST_F(TutorialTest, OnATallerScreenEachPageIsStillOneScreen) {
  driver.Resize({450, 1100});
  const Ref<Tutorial> tutorial = Open();
  const float screen = tutorial->Object()->Require<RectTransform>()->Size().y;
  EXPECT_NEAR(screen, 1100 * 720 / 450.f, 1);
  EXPECT_FLOAT_EQ(Tutorial::f_listInitH(), screen);
  TapPage();
  EXPECT_EQ(tutorial->CurrentPage(), 1);
  const auto rows = tutorial->descList->a_itemAry;
  ASSERT_FALSE(rows.empty());
  EXPECT_FLOAT_EQ(rows.front()->Object()->Require<RectTransform>()->Size().y, screen);
}

// Once shown, the tutorial is lifted just above the highest popup, counting its own list canvas at 20.
TEST_F(TutorialTest, ItLiesJustAboveTheHighestPopup) {
  driver.Template("Canvas { sortingOrder: 25 }", "test/PopupAt25");
  const struct {
    const char* popup;
    int expected;
  } cases[] = {{nullptr, 21}, {"test/PopupAt25", 26}};
  for (const auto& [popup, expected] : cases) {
    const Ref<SceneObject> other =
        popup ? SceneObject::Instantiate(popup, UIPopupManager::Instance()->Object()) : nullptr;
    const Ref<Tutorial> tutorial = Open();
    EXPECT_EQ(tutorial->GetComponent<Canvas>()->SortingOrder(), expected) << (popup ? popup : "no other popup");
    tutorial->LaunchPanel(false);
    if (other) other->Destroy();
    driver.Step(1);
  }
}

TEST_F(TutorialTest, DraggingThePagerDoesNothing) {
  const Ref<Tutorial> tutorial = Open();
  driver.Drag("descList", {0, 900}, 8);
  driver.Wait(1);
  EXPECT_EQ(tutorial->CurrentPage(), 0);
}

TEST_F(TutorialTest, LeavingByTheBackKeyStoresNothing) {
  const Ref<Tutorial> tutorial = Open();
  driver.Back();
  driver.Tap("아니오");
  driver.Wait(0.6);
  ASSERT_TRUE(tutorial);
  driver.Back();
  driver.Tap("예");
  driver.Wait(0.6);
  EXPECT_FALSE(tutorial);
  EXPECT_EQ(Stored(), 0);
  EXPECT_TRUE(Open());
}

}  // namespace
}  // namespace Trovi
