/*
 * Checks the mileage panel of the collect page and the monster gauge against a player whose
 * mileage and day flags are set directly. SetMileage writes both values to the shared PlayerInfo
 * and then fires its change callback, which is how the open views learn of them. Expected numbers
 * come from the sandbox's monster table where possible, so most checks follow its thresholds.
 */
#include <gmock/gmock.h>

#include "ar_hunt/mileage/ui_mileage_panel.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "main/battery/ui_battery_using_notice_popup.h"
#include "map/collect/collect_page.h"
#include "map/collect/registration.h"
#include "net/command/web_net.h"
#include "net/tables/data_table_manager.h"
#include "records/tables/daily_tables.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

// The panel of the collect page, for a member whose day flags the test sets.
class MileagePanel : public AppTest {
 protected:
  // Signing in comes first, since the page shows the signed-in member's data.
  void SetUp() override {
    SignIn();
    page = OpenCollectPage();
    panel = page->Object()->GetComponentInChildren<UIMileagePanel>();
  }
  // The flags mark, level by level, which monsters were already fought today. The callback goes
  // last, so that the views redraw with the new flags and the new mileage together.
  void SetMileage(int mileage, std::vector<uint8_t> flags = {0, 0, 0, 0}) {
    auto& player = *PlayerInfo::GetInstnace();
    player.DailyMonsterActiveArray() = std::move(flags);
    player.SetCurMileage(mileage);
    player.ChangeValueCallBack();
  }
  uint32_t Threshold(int level) const {
    return Rows<DailyMonsterDataTable>()[static_cast<size_t>(level)].mileage_point;
  }

  Ref<CollectPage> page;
  Ref<UIMileagePanel> panel;
};

TEST_F(MileagePanel, EachLevelShowsWhatIsStillMissingUntilItIsReached) {
  SetMileage(0);
  for (int level = 0; level < 4; ++level) {
    const auto& button = panel->Level(level);
    // With no mileage the whole threshold is missing, so the slider is full: it shows the missing
    // share, not the progress.
    EXPECT_FLOAT_EQ(button.MileageSlider()->Value(), 1) << level;
    EXPECT_EQ(button.MileageText()->Value(), std::to_string(Threshold(level))) << level;
    EXPECT_TRUE(button.MonsterImg()->IsGrey()) << level;
  }
  // Exactly at the second threshold, half-way to nothing else.
  SetMileage(static_cast<int>(Threshold(1)), {1, 0, 0, 0});
  EXPECT_FALSE(panel->Level(1).MileageSlider()->Object()->ActiveSelf());
  EXPECT_FALSE(panel->Level(1).MonsterImg()->IsGrey());
  // A monster that is reached and not yet fought gets the ring; level 0, whose flag is set, shows
  // the check box instead.
  EXPECT_TRUE(panel->Level(1).RingEffect()->ActiveSelf());
  EXPECT_TRUE(panel->Level(0).CheckBox()->ActiveSelf());
  EXPECT_FALSE(panel->Level(0).RingEffect()->ActiveSelf());
  // With thresholds 30 and 60, a mileage of 30 leaves 30 missing, so the slider stands at 30 / 60
  // = 0.5.
  const uint32_t missing = Threshold(2) - Threshold(1);
  EXPECT_EQ(panel->Level(2).MileageText()->Value(), std::to_string(missing));
  EXPECT_FLOAT_EQ(panel->Level(2).MileageSlider()->Value(),
                  static_cast<float>(missing) / static_cast<float>(Threshold(2)));
}

TEST_F(MileagePanel, TheGoldPibboCallsAtFullMileageUntilItWasFoughtToday) {
  SetMileage(UIMileagePanel::MAX_MILEAGE);
  EXPECT_TRUE(panel->GoldPibboAnimates());
  SetMileage(UIMileagePanel::MAX_MILEAGE, {0, 0, 0, 1});
  EXPECT_FALSE(panel->GoldPibboAnimates());
  SetMileage(UIMileagePanel::MAX_MILEAGE - 1);
  EXPECT_FALSE(panel->GoldPibboAnimates());
}

TEST_F(MileagePanel, AReachedMonsterAsksBeforeItStartsAndNotWhileARequestIsOut) {
  SetMileage(UIMileagePanel::MAX_MILEAGE);
  server.Delay("AI216", 1500);
  // Send is repeated until it reports success, so the delayed request is certainly out when the
  // level is clicked.
  app->WaitUntil([] { return TroviWebNet::Instance()->Send(); });
  panel->Level(0).Click();
  EXPECT_FALSE(FindOpenPopup<UIBatteryUsingNoticePopUp>());
  // Once the request is finished, the same click must open the popup, which shows that the first
  // one was turned down because of the request alone.
  app->WaitForIdle();
  panel->Level(0).Click();
  EXPECT_TRUE(FindOpenPopup<UIBatteryUsingNoticePopUp>());
  EXPECT_EQ(UIBatteryUsingNoticePopUp::Param().FixMonsterLP, Rows<DailyMonsterDataTable>()[0].lp_description);
}

// Back from a hunt, three Pibbos fly from the panel to the charge button, each leaving a spark under it; the flight
// plays once.
TEST_F(MileagePanel, AfterAHuntThreeGhostsFlyToTheChargeButtonOnce) {
  // The accessor returns a reference to a shared flag. It is set before the panel is switched off
  // and on, because the flight starts when the panel becomes active.
  UIMileagePanel::EnableMileageEffect() = true;
  panel->Object()->SetActive(false);
  panel->Object()->SetActive(true);
  const auto sparks = [&] {
    int shown = 0;
    for (const auto& child : panel->Object()->Children())
      shown += child->Name() == "Lobby_Spark01" && child->ActiveSelf();
    return shown;
  };
  app->WaitUntil([&] { return sparks() == 3; }, 10);
  const Ref<SceneObject> charge = panel->Child(UIMileagePanel::CHARGE_MILEAGE_BUTTON);
  for (const auto& child : panel->Object()->Children()) {
    if (child->Name() == "Lobby_Ghost01") {
      EXPECT_FALSE(child->ActiveSelf());
    }
    // The sparks are matched by name among all the panel's children, and each must sit 40 below
    // the charge button's centre line.
    if (child->Name() != "Lobby_Spark01") continue;
    EXPECT_NEAR(child->LocalPosition().x, charge->LocalPosition().x, 0.01);
    EXPECT_NEAR(child->LocalPosition().y, charge->LocalPosition().y - 40, 0.01);
  }
  // The panel clears the flag itself, so a later activation does not repeat the flight.
  app->WaitUntil([] { return !UIMileagePanel::EnableMileageEffect(); });
  panel->Object()->SetActive(false);
  EXPECT_EQ(sparks(), 0);
}

TEST_F(MileagePanel, TheGaugeTargetsTheFirstUnreachedMonsterAndDotsAWaitingOne) {
  struct Case {
    int mileage;
    std::vector<uint8_t> flags;
    const char* gauge;
    bool dot;
  };
  // The sandbox's thresholds are 10, 30, 60 and 100.
  const Case cases[] = {
      {0, {0, 0, 0, 0}, "0/10", false},      {10, {0, 0, 0, 0}, "10/30", true},    {10, {1, 0, 0, 0}, "10/30", false},
      {300, {1, 1, 1, 1}, "300/100", false}, {300, {1, 1, 0, 1}, "300/100", true}, {45, {}, "45/60", true},
      {-5, {0, 0, 0, 0}, "0/10", false},
  };
  const auto gauge = OpenBarPage("uipagecell/UIMileageMonsterGauge");
  // The gauge shows the first threshold above the mileage: 10 gives "10/30", and 300 stays at the
  // last, 100. The dot needs a reached monster whose flag is not set, so {1, 1, 0, 1} at 300 shows
  // it. Empty flags count as not fought, and -5 is shown as 0.
  for (const Case& each : cases) {
    SetMileage(each.mileage, each.flags);
    EXPECT_EQ(gauge->Child<Text>("Gauge_Text")->Value(), each.gauge);
    EXPECT_EQ(gauge->Child("RedDot_Img")->ActiveSelf(), each.dot) << each.gauge;
  }
}

}  // namespace
}  // namespace Trovi
