/*
 * Checks how a member's VIP grade rises from five running totals, when the celebration for it is
 * shown, and what the VIP popup displays for a grade. The manager tests sign in, write totals and
 * a grade straight into the player's info, then report one total through SetGradeUpValue and read
 * the grade back. The celebration tests add calls to Init, which stands for entering a main scene.
 * The popup tests instead seed the sandbox server before SignIn, so that the popup shows what the
 * sign-in brought.
 */
#include <gmock/gmock.h>

#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/ui/slider.h"
#include "support/app/app_test.h"
#include "wallet/vip/ui_vip_info_popup.h"
#include "wallet/vip/vip_check_manager.h"

namespace Trovi {
namespace {

using GRADE_UP_TYPE = VipCheckManager::GRADE_UP_TYPE;

class VipTest : public AppTest {
 protected:
  // The member's totals, in the order of GRADE_UP_TYPE, and grade.
  void Totals(uint64_t grade, std::array<uint32_t, 5> totals) {
    // A reference, so the writes land in the shared player info itself. They run no grade check:
    // totals that already meet a threshold raise nothing until SetGradeUpValue is called.
    auto& vip = PlayerInfo::GetInstnace()->MyInfo().vip_info;
    vip.vip_serialno = grade;
    vip.monster_hunting = totals[0];
    vip.coin_mining = totals[1];
    vip.battery_buy = totals[2];
    vip.basketball_play = totals[3];
    vip.givea_heart = totals[4];
  }

  uint64_t Grade() const { return VipCheckManager::Grade(); }

  Ref<VipCheckManager> vip = VipCheckManager::Instance();
};

// Grade 3 asks for 40 hunts, 20 minings, 1 battery bought, 6 basketball plays and 10 hearts.
TEST_F(VipTest, AGradeComesWhenEveryTotalReachesItsThreshold) {
  SignIn();
  int changes = 0;
  PlayerInfo::GetInstnace()->ChangeValueCallBack.Add(this, [&] { ++changes; });
  Totals(2, {40, 20, 1, 6, 0});
  // The value is the new total, not an amount to add: 9 and then 10 leave givea_heart at 10, not
  // 19. Nine hearts miss the threshold of 10, so neither the grade nor the change count moves.
  vip->SetGradeUpValue(GRADE_UP_TYPE::HEART, 9, true);
  EXPECT_EQ(Grade(), 2u);
  EXPECT_EQ(changes, 0);
  vip->SetGradeUpValue(GRADE_UP_TYPE::HEART, 10, true);
  EXPECT_EQ(Grade(), 3u);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(PlayerInfo::GetInstnace()->MyInfo().vip_info.givea_heart, 10u);
}

// Totals far above several thresholds still climb one grade a call, 2 to 3 and then 3 to 4, and a
// call at grade 13 leaves it there.
TEST_F(VipTest, OneReplyRaisesOneGradeAndTheTopGradeStays) {
  SignIn();
  Totals(2, {100000, 100000, 100000, 100000, 100000});
  vip->SetGradeUpValue(GRADE_UP_TYPE::MONSTER_HUNTING, 100000, false);
  EXPECT_EQ(Grade(), 3u);
  vip->SetGradeUpValue(GRADE_UP_TYPE::COIN_MINING, 100000, false);
  EXPECT_EQ(Grade(), 4u);
  Totals(13, {100000, 100000, 100000, 100000, 100000});
  vip->SetGradeUpValue(GRADE_UP_TYPE::HEART, 100000, true);
  EXPECT_EQ(Grade(), 13u);
}

// With false as the last argument the grade rises at once, but its effect is held until the next
// Init puts it under the anchor object.
TEST_F(VipTest, ADeferredCelebrationWaitsForTheNextMainScene) {
  SignIn();
  const auto anchor = SceneObject::Create(VipCheckManager::EFFECT_DUMMY_OBJECT_NAME);
  vip->Init();
  Totals(2, {40, 20, 1, 6, 10});
  vip->SetGradeUpValue(GRADE_UP_TYPE::MONSTER_HUNTING, 40, false);
  EXPECT_EQ(Grade(), 3u);
  EXPECT_EQ(anchor->ChildCount(), 0);
  vip->Init();
  ASSERT_EQ(anchor->ChildCount(), 1);
  EXPECT_EQ(app->TextOf(VipCheckManager::TEXT_DUMMY), "3");
  // The held celebration is used up by the Init before, so this one must leave nothing behind: the
  // anchor is empty six seconds later.
  vip->Init();
  app->Skip(6);
  EXPECT_EQ(anchor->ChildCount(), 0);
}

// A main scene without the anchor still takes the grade, and drops the held celebration rather than keep it for later.
TEST_F(VipTest, WithoutTheAnchorAHeldCelebrationIsDropped) {
  SignIn();
  vip->Init();
  Totals(2, {40, 20, 1, 6, 10});
  vip->SetGradeUpValue(GRADE_UP_TYPE::MONSTER_HUNTING, 40, false);
  EXPECT_EQ(Grade(), 3u);
  vip->Init();
  // The anchor comes only after an Init that had nowhere to put the effect, so the Init below
  // would reveal a celebration that was still held.
  const auto anchor = SceneObject::Create(VipCheckManager::EFFECT_DUMMY_OBJECT_NAME);
  vip->Init();
  EXPECT_EQ(anchor->ChildCount(), 0);
}

// The table is extended to 14 grades, so 14 is a real top grade with texts but no picture, while
// 13 has one.
TEST_F(VipTest, AGradeBeyondTheLastPictureShowsItsTextsAndNoImage) {
  Json grades = Json::Array();
  for (int grade = 1; grade <= 14; ++grade) {
    grades.Push(Json::Object()
                    .Set("serialno", grade)
                    .Set("monster_hunting", grade * 10)
                    .Set("benefit_description", Format("{0}단계 혜택", grade))
                    .Set("icon", Format("level_{0}", grade)));
  }
  server.PatchState(
      Json::Object()
          .Set("content",
               Json::Object().Set("tables/VipDataTable", Json::Object().Set("vip_version", 9).Set("vip_data", grades)))
          .Dump());
  server.SeedMember(R"({"vip_info": {"vip_serialno": 14}})");
  SignIn();
  ShowPopup<UIVipInfoPopUp>();
  app->WaitFor("CurLevel_Text");
  EXPECT_EQ(app->TextOf("CurLevel_Text"), "Lv.14 최고 등급");
  EXPECT_EQ(app->TextOf("BenefitDesc_Text"), "14단계 혜택");
  EXPECT_FALSE(app->Sees("VIP_Img"));
  EXPECT_FALSE(app->Sees("Next_Btn"));
  EXPECT_EQ(app->TextOf("Gauge_Group"), "");
  // The two name arrays run in parallel: index i names the title and the gauge of the same total.
  // With no next grade to reach, each title is locked and each gauge is empty.
  for (size_t i = 0; i < UIVipInfoPopUp::_titleNameArray.size(); ++i) {
    EXPECT_TRUE(app->Sees(std::string(UIVipInfoPopUp::_titleNameArray[i]) + "/Lock_Img")) << i;
    EXPECT_EQ(app->Find(UIVipInfoPopUp::_gaugeNameArray[i])->Require<Slider>()->Value(), 0) << i;
  }
  app->Tap("Prev_Btn");
  EXPECT_EQ(app->TextOf("BenefitTitle_Text"), "Lv.13 등급혜택");
  EXPECT_TRUE(app->Sees("VIP_Img"));
  EXPECT_TRUE(app->Sees("Next_Btn"));
}

// The sandbox's table has 13 grades.
TEST_F(VipTest, AGradeAboveTheTableIsShownAsTheTopGrade) {
  server.SeedMember(R"({"vip_info": {"vip_serialno": 14}})");
  SignIn();
  ShowPopup<UIVipInfoPopUp>();
  app->WaitFor("CurLevel_Text");
  EXPECT_EQ(app->TextOf("CurLevel_Text"), "Lv.14 최고 등급");
  EXPECT_FALSE(app->Sees("Next_Btn"));
}

// The text gives the raw total against the threshold of grade 3, even past it (48/40), while the
// slider stops at 1; 10 of 20 fills it to 0.5.
TEST_F(VipTest, TheGaugesShowTheWayToTheNextGrade) {
  server.SeedMember(
      R"({"vip_info": {"vip_serialno": 2, "monster_hunting": 48, "coin_mining": 10, "battery_buy": 0, "basketball_play": 6, "givea_heart": 0}})");
  SignIn();
  ShowPopup<UIVipInfoPopUp>();
  app->WaitFor("CurLevel_Text");
  EXPECT_EQ(app->TextOf("CurLevel_Text"), "Lv.2 누적 기준 조건 달성 시 Lv.3 레벨업");
  EXPECT_EQ(app->TextOf("Gauge_Group"), "48/40\n10/20\n0/1\n6/6\n0/10");
  const std::array<float, 5> filled = {1, 0.5, 0, 1, 0};  // 48 of 40 is full
  for (size_t i = 0; i < filled.size(); ++i) {
    EXPECT_FALSE(app->Sees(std::string(UIVipInfoPopUp::_titleNameArray[i]) + "/Lock_Img")) << i;
    EXPECT_FLOAT_EQ(app->Find(UIVipInfoPopUp::_gaugeNameArray[i])->Require<Slider>()->Value(), filled[i]) << i;
  }
  // Fails only if the button for the previous grade is visible while grade 1, which has none
  // before it, is on show.
  EXPECT_FALSE(app->Sees("Prev_Btn") && app->TextOf("BenefitTitle_Text") == "Lv.1 등급혜택");
}

}  // namespace
}  // namespace Trovi
