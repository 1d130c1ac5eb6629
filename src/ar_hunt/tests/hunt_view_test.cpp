#include <gmock/gmock.h>

#include "ar_hunt/boss_event/ui_boss_ranking_cell.h"
#include "ar_hunt/boss_event/ui_boss_start_popup.h"
#include "ar_hunt/daily/ui_mileage_popup.h"
#include "ar_hunt/results/ui_ar_view_boss_result_popup.h"
#include "ar_hunt/view/street_panorama.h"
#include "ar_hunt/view/ui_ar_view.h"
#include "core/util/util.h"
#include "engine/ui/text.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

TEST(HuntViewRules, TheClockShowsWholeSecondsAndNothingForZero) {
  const std::vector<std::pair<float, std::string>> cases = {
      {0.4f, ""}, {0.5f, "1"}, {9.6f, "10"}, {2.5f, "3"}, {30, "30"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(UIARView::SecondsText(seconds), text) << seconds;
}

TEST(HuntViewRules, TheBountyChipIsTheFirstTierItReaches) {
  const std::vector<std::pair<uint64_t, uint64_t>> cases = {{0, 10},      {9, 10},      {10, 10},     {150, 100},
                                                            {1000, 1000}, {4999, 1000}, {5000, 5000}, {99999, 10000}};
  for (const auto& [lp, tier] : cases) EXPECT_EQ(UIARView::ChipTier(lp), tier) << lp;
}

TEST(HuntViewRules, TheStreetSlidesAScreenForAFieldOfView) {
  // A 720 × 1440 view with a vertical field of 60° sees 2·atan(tan 30° / 2) ≈ 32.2° across.
  const Vector2 plane{720, 1440};
  EXPECT_NEAR(StreetPanorama::SlideOf(32.2f, 0, plane, 60).x, -720, 1);
  EXPECT_NEAR(StreetPanorama::SlideOf(360 - 32.2f, 0, plane, 60).x, 720, 1);
  EXPECT_NEAR(StreetPanorama::SlideOf(0, 30, plane, 60).y, 720, 0.01);
  EXPECT_EQ(StreetPanorama::SlideOf(10, 10, {}, 60), Vector2());
}

TEST(HuntViewRules, TheBossSheetGroupsDigitsAndBracketsOnlyWhatCounts) {
  EXPECT_EQ(UIARViewBossResultPopUp::TimeScoreText(0, 100), "시간 보너스 : +0");
  EXPECT_EQ(UIARViewBossResultPopUp::TimeScoreText(25, 1200), "시간 보너스 : +30,000(25X1,200)");
  EXPECT_EQ(UIARViewBossResultPopUp::CatchingText(0, 500), "성공 보너스 : +0");
  EXPECT_EQ(UIARViewBossResultPopUp::CatchingText(3, 500), "성공 보너스 : +1,500(3X500)");
  EXPECT_EQ(UIARViewBossResultPopUp::BestScoreText(1234567, 1), R"(1,234,567<color="#01b74d">(NEW)</color>)");
  EXPECT_EQ(UIARViewBossResultPopUp::BestScoreText(0, 0), "0");
  EXPECT_EQ(UIARViewBossResultPopUp::RankArrowName(-1), "ico_arrowUp");
  EXPECT_EQ(UIARViewBossResultPopUp::RankArrowName(1), "ico_arrowDown");
  EXPECT_EQ(UIARViewBossResultPopUp::RankArrowName(2), "");
}

TEST(HuntViewRules, TheBossTopListTakesRanksOneToThreeInTheServersOrder) {
  using Row = UIBossStartPopUp::RankData;
  const auto ranks = [](const std::vector<Row>& rows) {
    std::vector<uint64_t> out;
    for (const Row& row : rows) out.push_back(row.ranking);
    return out;
  };
  const std::vector<Row> ties = {{.ranking = 1}, {.ranking = 2}, {.ranking = 2}, {.ranking = 3}};
  EXPECT_EQ(ranks(UIBossStartPopUp::TopRows(ties)), (std::vector<uint64_t>{1, 2, 2}));
  EXPECT_TRUE(UIBossStartPopUp::TopRows({{.ranking = 4}, {.ranking = 0}}).empty());
  EXPECT_EQ(UIBossRankingCell::ScoreText(0), "");
  EXPECT_EQ(UIBossRankingCell::ScoreText(1234567), "1,234,567");
}

TEST(HuntViewRules, TheMileageResetFollowsTheDay) {
  const DateTime now(2026, 12, 28, 10, 0, 0);
  // A reset that has passed is the next day's, however long ago it was.
  EXPECT_EQ(UIMileagePopUp::NextReset(DateTime(2026, 12, 28, 4), now), DateTime(2026, 12, 29, 4));
  EXPECT_EQ(UIMileagePopUp::NextReset(DateTime(2026, 12, 25, 4), now), DateTime(2026, 12, 29, 4));
  EXPECT_EQ(UIMileagePopUp::NextReset(DateTime(2026, 12, 29, 4), now), DateTime(2026, 12, 29, 4));
  EXPECT_EQ(UIMileagePopUp::TimerText(DateTime(2026, 12, 29, 4) - now), "18:0:0");
  EXPECT_EQ(UIMileagePopUp::TimerText(TimeSpan::FromSeconds(3725)), "1:2:5");
}

// The display on its own, under a holder that stays inactive until `Wake` so that a test can change the tree first.
class HuntViewScreen : public AppTest {
 protected:
  void SetUp() override {
    holder = SceneObject::Create("Holder");
    holder->SetActive(false);
    canvas = SceneObject::Instantiate("ui/prefab/arview/UIARView", holder);
  }
  void Wake() {
    holder->SetActive(true);
    ASSERT_TRUE(canvas->GetComponent<UIARView>());
  }

  Ref<SceneObject> holder;
  Ref<SceneObject> canvas;
};

// Until the search names its tip, the tip line says nothing of its own.
TEST_F(HuntViewScreen, TheTipLineWaitsForTheSearchToSayIt) {
  Wake();
  EXPECT_EQ(Util::GetChildObject<Text>(canvas, "Tip_Text")->Value(), "");
}

// The screen takes the element right below it before a like-named one deeper down an earlier branch: here a second
// "NoticePanel" inside the search's panel, which the screen must leave alone when it hides its notice.
TEST_F(HuntViewScreen, TakesItsOwnElementBeforeALikeNamedOneDeeperDown) {
  const Ref<SceneObject> decoy = SceneObject::Create("NoticePanel", canvas->Child("FindingMonsterPanel"));
  Wake();
  const auto& children = canvas->Children();
  const auto notice = std::ranges::find_if(children, [](const auto& child) { return child->Name() == "NoticePanel"; });
  ASSERT_NE(notice, children.end());
  EXPECT_FALSE((*notice)->ActiveSelf());
  EXPECT_TRUE(decoy->ActiveSelf());
}

}  // namespace
}  // namespace Trovi
