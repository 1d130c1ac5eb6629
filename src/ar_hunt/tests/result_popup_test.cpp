#include "ar_hunt/game/hand_off.h"
#include "ar_hunt/mileage/ui_mileage_panel.h"
#include "ar_hunt/results/ui_ar_tutorial_popups.h"
#include "ar_hunt/results/ui_ar_view_boss_result_popup.h"
#include "ar_hunt/results/ui_ar_view_result_popup.h"
#include "ar_hunt/tests/hunt_test.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "core/util/util.h"
#include "engine/base/per_run.h"
#include "engine/scene/scenes.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "main/home/ui_home_page.h"
#include "platform/settings.h"
#include "records/hunt.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using MONSTER_TYPE = HuntHandOff::MONSTER_TYPE;
using REWARD_TYPE = HuntResultParam::REWARD_TYPE;

PlayerInfo& Player() { return *PlayerInfo::GetInstnace(); }

class ResultPopup : public AppTest {
 protected:
  void SetUp() override { SignIn(); }
  Ref<UIARViewResultPopUp> Show(MONSTER_TYPE type, const HuntResultParam& param) {
    CurrentHunt().CurMonsterType = type;
    ShowPopup<UIARViewResultPopUp>(param);
    app->WaitFor(param.Success ? "SuccessExit_Btn" : "FailExit_Btn");
    return FindOpenPopup<UIARViewResultPopUp>();
  }
};

// A store monster's hunt shows what the result's reply granted when it won, and its bounty when it was lost; every
// other hunt shows its bounty. Only a win adds to the balance the header shows.
TEST_F(ResultPopup, ShowsThePointsThatTheHuntsKindGrants) {
  struct Case {
    MONSTER_TYPE type;
    bool success;
    std::string shown;
    uint64_t gained;
  };
  const std::vector<Case> cases = {
      {MONSTER_TYPE::Noraml, true, "30", 30},
      {MONSTER_TYPE::Mileage, true, "30", 30},
      {MONSTER_TYPE::Noraml | MONSTER_TYPE::Fix, true, "250", 250},
      {MONSTER_TYPE::Noraml | MONSTER_TYPE::Fix, false, "30", 0},
  };
  for (const Case& each : cases) {
    const uint64_t before = Player()._i_haveLeafletPoint();
    const Ref<UIARViewResultPopUp> popup =
        Show(each.type, {.Success = each.success, .LP = 30, .RewardType = REWARD_TYPE::LP, .FixedMonsterLP = 250});
    const Ref<SceneObject> panel = popup->Child(each.success ? "Win_Panel" : "Defeat_Panel");
    EXPECT_EQ(Util::GetChildObject<Text>(panel, "LP_Text")->Value(), each.shown) << static_cast<int>(each.type);
    EXPECT_EQ(Player()._i_haveLeafletPoint(), before + each.gained) << static_cast<int>(each.type);
    popup->Close();
    app->Wait(0.5);
  }
}

// The way out shows only once the title's animation has settled in its idle state.
TEST_F(ResultPopup, TheWayOutWaitsForTheTitleToSettle) {
  CurrentHunt().CurMonsterType = MONSTER_TYPE::Noraml;
  ShowPopup<UIARViewResultPopUp>({.Success = true, .LP = 30, .RewardType = REWARD_TYPE::LP});
  const Ref<UIARViewResultPopUp> popup = FindOpenPopup<UIARViewResultPopUp>();
  const Ref<Animator> title = popup->Child("Win_Panel")->Child("FontPanel")->GetComponent<Animator>();
  ASSERT_TRUE(title);
  EXPECT_FALSE(app->Sees("SuccessExit_Btn"));
  app->WaitFor("SuccessExit_Btn");
  EXPECT_EQ(title->CurrentState(), UIARViewResultPopUp::TITLE_IDLE);
}

// A store's coupon win waits for the coupon's picture however slowly it comes, and shows it in the coupon panel.
TEST_F(ResultPopup, AStoresCouponWinWaitsForItsPicture) {
  server.Delay("/pictures/store/cafe.png", 6000);
  CurrentHunt().CurMonsterType = MONSTER_TYPE::Noraml | MONSTER_TYPE::Fix;
  HuntResultParam param{.Success = true, .LP = 30, .RewardType = REWARD_TYPE::Coupon, .IsCoupon = 1};
  param.CouponData.cp_image = server.Url() + "/pictures/store/cafe.png";
  ShowPopup<UIARViewResultPopUp>(param);
  app->WaitFor("SuccessExit_Btn", 20);
  const Ref<SceneObject> panel = FindOpenPopup<UIARViewResultPopUp>()->Child("Win_Panel");
  EXPECT_TRUE(panel->Child("CouponReward_Panel")->ActiveSelf());
  EXPECT_FALSE(panel->Child("LpReward_Panel")->ActiveSelf());
  EXPECT_TRUE(panel->Child("CouponReward_Panel")->GetComponentInChildren<RawImage>()->GetTexture());
}

// A lost coupon hunt shows the picture its caller passed in the defeat's coupon panel; shown again without one, the
// open popup shows no picture rather than the last one.
TEST_F(ResultPopup, ALostCouponHuntShowsThePictureItWasGiven) {
  const TexturePtr given = Texture::Create(32, 32);
  for (const TexturePtr& picture : {given, TexturePtr{}}) {
    const Ref<UIARViewResultPopUp> popup =
        Show(MONSTER_TYPE::Noraml | MONSTER_TYPE::Fix,
             {.Success = false, .LP = 30, .RewardType = REWARD_TYPE::Coupon, .FailCouponTexture = picture});
    const Ref<SceneObject> panel = popup->Child("Defeat_Panel");
    EXPECT_TRUE(panel->Child("CouponReward_Panel")->ActiveSelf());
    EXPECT_FALSE(panel->Child("LpReward_Panel")->ActiveSelf());
    EXPECT_EQ(panel->Child("CouponReward_Panel")->GetComponentInChildren<RawImage>()->GetTexture(), picture);
  }
}

// Each tap turns to the next numbered picture; a tap on the last one notes the tutorial as seen and closes it.
TEST_F(ResultPopup, ATutorialPagesThroughItsPicturesAndIsNotedOnceSeen) {
  const auto pageThrough = [&]<class Popup>(const char* key) {
    ShowPopup<Popup>();
    const Ref<Popup> popup = FindOpenPopup<Popup>();
    EXPECT_EQ(popup->Page(), 1);
    app->Back();
    EXPECT_TRUE(FindOpenPopup<Popup>()) << key;
    for (int page = 2; page <= 3; ++page) {
      app->Tap("Page_Btn");
      EXPECT_EQ(popup->Page(), page) << key;
    }
    EXPECT_EQ(Use<platform::Settings>().GetInt(key), 0);
    app->Tap("Page_Btn");
    EXPECT_EQ(Use<platform::Settings>().GetInt(key), 1);
    app->WaitUntil([&] { return !FindOpenPopup<Popup>(); });
  };
  pageThrough.operator()<UIARViewTutorialPopUp>("AR_VIEW_SCENE_TUTORIAL");
  pageThrough.operator()<UIARBossTutorialPopUp>("AR_BOSS_SCENE_TUTORIAL");
}

// Leaving a hunt on the map animates the daily monsters' gauge on the way back, unless the mileage is full; a daily
// monster's own hunt does not.
TEST_F(ResultPopup, TheWayBackAnimatesTheMileageGaugeAfterAHuntOnTheMap) {
  struct Case {
    MONSTER_TYPE type;
    int mileage;
    bool animated;
  };
  const std::vector<Case> cases = {
      {MONSTER_TYPE::Noraml, 40, true},
      {MONSTER_TYPE::Noraml | MONSTER_TYPE::Fix, 40, true},
      {MONSTER_TYPE::Noraml, 300, false},
      {MONSTER_TYPE::Mileage, 40, false},
  };
  for (const Case& each : cases) {
    // Each from a run of its own, since the way back leaves for the main scene.
    Restart();
    SignIn();
    Player().SetCurMileage(each.mileage);
    Show(each.type, {.Success = true, .LP = 30, .RewardType = REWARD_TYPE::LP});
    app->Tap("SuccessExit_Btn");
    EXPECT_EQ(UIMileagePanel::EnableMileageEffect(), each.animated)
        << static_cast<int>(each.type) << " at " << each.mileage;
    EXPECT_TRUE(std::exchange(UIHomePage::OpenMapPopUp(), false));
    app->WaitUntil([] { return Scenes::CurrentName() == "MainScene"; }, 20);
  }
}

// The rule that every way out of a hunt applies: only a summoned monster, normal or boss, loses its pin, and only a
// hunt begun on the map fills the mileage panel.
TEST_F(ResultPopup, LeavingAHuntMarksOnlyASummonedMonsterAndFillsTheGaugeOnlyForTheMap) {
  const auto cache = std::make_shared<CachedSummons>();
  Provide<SummonedMonsterCache>(cache);
  struct Case {
    MONSTER_TYPE type;
    bool marked;
    bool filled;
  };
  const std::vector<Case> cases = {
      {MONSTER_TYPE::Noraml, true, true},
      {MONSTER_TYPE::Boss | MONSTER_TYPE::Random, true, true},
      {MONSTER_TYPE::Noraml | MONSTER_TYPE::Fix, false, true},
      {MONSTER_TYPE::Boss | MONSTER_TYPE::Fix, false, true},
      {MONSTER_TYPE::Mileage, false, false},
      {MONSTER_TYPE::Boss | MONSTER_TYPE::Mileage, false, false},
      {MONSTER_TYPE::Boss | MONSTER_TYPE::Tutorial, false, false},
      {MONSTER_TYPE::Tutorial, false, false},
  };
  Player().SetCurMileage(40);
  for (const Case& each : cases) {
    cache->monsters.summon_random_monster.assign(2, {});
    UIMileagePanel::EnableMileageEffect() = false;
    HuntHandOff& hunt = CurrentHunt();
    hunt.CurMonsterType = each.type;
    hunt.MonsterIdx = 1;
    ApplyLeavingRule();
    EXPECT_EQ(cache->monsters.summon_random_monster[1].is_status, each.marked ? 1 : 0) << static_cast<int>(each.type);
    EXPECT_EQ(cache->monsters.summon_random_monster[0].is_status, 0) << static_cast<int>(each.type);
    EXPECT_EQ(UIMileagePanel::EnableMileageEffect(), each.filled) << static_cast<int>(each.type);
  }
  // A position that the cached list does not hold, left over from an earlier hunt, marks nothing.
  CurrentHunt().CurMonsterType = MONSTER_TYPE::Noraml;
  CurrentHunt().MonsterIdx = 5;
  ApplyLeavingRule();
  EXPECT_EQ(cache->monsters.summon_random_monster[1].is_status, 0);
}

}  // namespace
}  // namespace Trovi
