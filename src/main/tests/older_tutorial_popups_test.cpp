#include <algorithm>

#include <gmock/gmock.h>

#include "core/popup/ui_popup_manager.h"
#include "core/sound/sound_center.h"
#include "engine/base/format.h"
#include "engine/scene/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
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
  app->WaitFor("Tutorial_Img");
  const auto picture = app->Find("Tutorial_Img")->GetComponent<RawImage>();
  // The template shows ep1; each tap shows the next one, up to ep4.
  for (int tap = 0; tap < 3; ++tap) {
    SCOPED_TRACE(tap);
    app->Tap("Tutorial_Img");
    ASSERT_TRUE(FindOpenPopup<UITutorialPopUp>());
    // Taps count from 0 and pictures from ep1, so tap 0 leads to ep2 and tap 2 to ep4.
    const auto expected = Resources::LoadTexture(Format("ui/atlas/UITutorialPopUp/ep{0}", tap + 2));
    // Both textures are dereferenced next, so a missing one must end the test here.
    ASSERT_TRUE(expected && picture->GetTexture());
    // Compared by pixels, so the check does not depend on both loads giving the same texture
    // object.
    EXPECT_TRUE(std::ranges::equal(picture->GetTexture()->Pixels(), expected->Pixels()));
  }
  // With ep4 on display the flag is still 0: seeing the last picture is not enough, it takes the
  // tap that closes the popup.
  EXPECT_EQ(Use<Settings>().GetInt(UITutorialPopUp::TUTORIAL_CLEAR_PREFIX), 0);
  app->Tap("Tutorial_Img");  // there is no fifth picture
  app->WaitUntil([] { return !FindOpenPopup<UITutorialPopUp>(); });
  EXPECT_EQ(Use<Settings>().GetInt(UITutorialPopUp::TUTORIAL_CLEAR_PREFIX), 1);
}

TEST_F(TutorialPopupsTest, TheSecondSequenceIgnoresTheBackKeyAndEndsAfterItsLastSprite) {
  const auto sound = SoundCenter::GetInstance();
  // Music has to be started first, or the silence checked at the end would prove nothing.
  sound->BGPlaySound("sounds/bgm/rpg_19_loop", {.b_asyncFlag = false});
  ShowPopup<UISprinkledPageTutorialPopUp>();
  app->WaitFor("Sprinkled_Btn");
  const auto image = app->Find("Sprinkled_Btn")->GetComponent<Image>();
  EXPECT_EQ(image->GetSprite().Name(), "1");
  app->Back();
  // This frame gives a close that the back key might have begun a chance to show.
  app->Step();
  EXPECT_TRUE(FindOpenPopup<UISprinkledPageTutorialPopUp>());
  app->Tap("Sprinkled_Btn");
  EXPECT_EQ(image->GetSprite().Name(), "2");
  app->Tap("Sprinkled_Btn");
  // Together with the tap before it, this makes three taps from sprite "1" to the close.
  app->Tap("Sprinkled_Btn");
  app->WaitUntil([] { return !FindOpenPopup<UISprinkledPageTutorialPopUp>(); });
  EXPECT_EQ(Use<Settings>().GetInt(UISprinkledPageTutorialPopUp::KEY), 1);
  // The music stays stopped, where a popup's close would bring back what played before it.
  app->Step();
  EXPECT_FALSE(sound->IsPlayBGSnd());
}

TEST_F(TutorialPopupsTest, AnOverlayButtonHidesOnlyItsOwnPicture) {
  SceneObject::Instantiate("ui/prefab/older/UIMainTutorialOverlay");
  app->WaitFor("Hint_Reward_Btn");
  app->Tap("Hint_Reward_Btn");
  EXPECT_FALSE(app->Sees("Hint_Reward"));
  EXPECT_TRUE(app->Sees("Hint_Map"));
}

TEST_F(TutorialPopupsTest, EachGuideOpensItsRowsAddress) {
  const auto* row = Row<TutorialURLDataTable>(2);
  // The row is read through the pointer from here on, so a table without it must stop the test.
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(UITutorialMenuPopUp::GetUrl(TUTORIAL_SCENE::MonsterHunting), row->url);
  ShowPopup<UITutorialMenuPopUp>();
  app->WaitFor("몬스터 사냥하기");
  app->Tap("몬스터 사냥하기");
  // ElementsAre with one entry also fails if the tap opens the address twice.
  EXPECT_THAT(phone.browser->opened, testing::ElementsAre(row->url));
  EXPECT_TRUE(FindOpenPopup<UITutorialMenuPopUp>());
  app->Tap("Exit_Btn");
  app->WaitUntil([] { return !FindOpenPopup<UITutorialMenuPopUp>(); });
}

// Each guide's button opens the row of its tutorial's number plus one, as the downloaded table has them.
TEST_F(TutorialPopupsTest, EachGuideButtonOpensItsOwnRow) {
  ShowPopup<UITutorialMenuPopUp>();
  app->WaitFor("Exit_Btn");
  const std::pair<const char*, const char*> guides[] = {{"BottomMainMenu_Btn", "/pages/user-guide"},
                                                        {"MonsterHunting_Btn", "/pages/monster-hunting-guide"},
                                                        {"Basketball_Btn", "/pages/basketball-guide"},
                                                        {"FindingToken_Btn", "/pages/token-finding-guide"},
                                                        {"BossHunting_Btn", "/pages/boss-rules"}};
  for (const auto& [button, page] : guides) {
    app->Tap(button);
    // back() on an empty vector is undefined, so a button that opened nothing must stop the loop
    // here, with its name in the message.
    ASSERT_FALSE(phone.browser->opened.empty()) << button;
    EXPECT_THAT(phone.browser->opened.back(), testing::EndsWith(page)) << button;
  }
  // The loop looks only at the latest address; this count catches a tap that opened more than one.
  EXPECT_EQ(phone.browser->opened.size(), 5u);
}

}  // namespace
}  // namespace Trovi
