#include <gmock/gmock.h>

#include "core/popup/ui_popup_manager.h"
#include "engine/ui/image.h"
#include "main/older/tutorial/tutorial_popups.h"
#include "net/tables/data_table_manager.h"
#include "platform/settings.h"
#include "records/tables/tutorial_tables.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

class TutorialPopupsTest : public AppTest {
 protected:
  void SetUp() override { SignIn(); }
};

TEST_F(TutorialPopupsTest, ThePicturesGoByTapAndTheLastTapStoresTheFlag) {
  ShowPopup<UITutorialPopUp>();
  app->Wait(0.5);
  for (int tap = 0; tap < 3; ++tap) {
    app->Tap("Tutorial_Img");
    EXPECT_TRUE(FindOpenPopup<UITutorialPopUp>()) << tap;
  }
  EXPECT_EQ(Use<Settings>().GetInt(UITutorialPopUp::TUTORIAL_CLEAR_PREFIX), 0);
  app->Tap("Tutorial_Img");  // there is no fifth picture
  app->Wait(0.5);
  EXPECT_FALSE(FindOpenPopup<UITutorialPopUp>());
  EXPECT_EQ(Use<Settings>().GetInt(UITutorialPopUp::TUTORIAL_CLEAR_PREFIX), 1);
}

TEST_F(TutorialPopupsTest, TheSecondSequenceIgnoresTheBackKeyAndEndsAfterItsLastSprite) {
  const auto popup = ShowPopup<UISprinkledPageTutorialPopUp>();
  app->Wait(0.5);
  const auto image = app->Find("Sprinkled_Btn")->GetComponent<Image>();
  EXPECT_EQ(image->GetSprite().Name(), "1");
  app->Back();
  app->Wait(0.5);
  EXPECT_TRUE(FindOpenPopup<UISprinkledPageTutorialPopUp>());
  app->Tap("Sprinkled_Btn");
  EXPECT_EQ(image->GetSprite().Name(), "2");
  app->Tap("Sprinkled_Btn");
  app->Tap("Sprinkled_Btn");
  app->Wait(0.5);
  EXPECT_FALSE(FindOpenPopup<UISprinkledPageTutorialPopUp>());
  EXPECT_EQ(Use<Settings>().GetInt(UISprinkledPageTutorialPopUp::KEY), 1);
}

TEST_F(TutorialPopupsTest, AnOverlayButtonHidesOnlyItsOwnPicture) {
  SceneObject::Instantiate("ui/prefab/older/UIMainTutorialOverlay");
  app->Wait(0.2);
  app->Tap("Hint_Reward_Btn");
  EXPECT_FALSE(app->Sees("Hint_Reward"));
  EXPECT_TRUE(app->Sees("Hint_Map"));
}

TEST_F(TutorialPopupsTest, EachGuideOpensItsRowsAddress) {
  const auto* row = Row<TutorialURLDataTable>(2);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(UITutorialMenuPopUp::GetUrl(TUTORIAL_SCENE::MonsterHunting), row->url);
  ShowPopup<UITutorialMenuPopUp>();
  app->Wait(0.5);
  app->Tap("몬스터 사냥하기");
  EXPECT_THAT(phone.browser->opened, testing::ElementsAre(row->url));
  EXPECT_TRUE(FindOpenPopup<UITutorialMenuPopUp>());
  app->Tap("Exit_Btn");
  app->Wait(0.5);
  EXPECT_FALSE(FindOpenPopup<UITutorialMenuPopUp>());
}

}  // namespace
}  // namespace Trovi
