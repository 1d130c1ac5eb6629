#include <algorithm>

#include <gmock/gmock.h>

#include "api/game_actions.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/text.h"
#include "main/tutorial/play_tutorial_manager.h"
#include "net/images/url_picture.h"
#include "net/tables/data_table_manager.h"
#include "shop/adverts/ui_interstitial_ad_popup.h"
#include "shop/boxes/ui_entry_coupon_result_popup.h"
#include "shop/mall/ui_leaflet_mall_coupon_detail_popup.h"
#include "shop/mall/ui_leaflet_mall_coupon_list_popup.h"
#include "shop/mall/ui_shop_detail_popup.h"
#include "support/app/app_test.h"
#include "wallet/vip/ui_vip_info_popup.h"

namespace Trovi {
namespace {

using Popup = UILeafletMallCouponDetailPopUp;

// Against the sandbox's mall: 103 (반반 치킨 + 콜라, 21,000 points, raffle 210) has one coupon in stock this month, and
// the ready member's grade grants two purchases a month.
class CouponDetail : public AppTest {
 protected:
  void SetUp() override {
    server.SeedMember(R"({"points": 50000})");
    if (inTutorial) {
      StartAtHome();  // the tutorial's manager lives in the main scene
    } else {
      SignIn();
    }
    PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.main = inTutorial ? 0 : 1;
  }

  void Open(uint64_t couponId, bool enableBuy) {
    auto& param = Popup::Param();
    param = {};
    for (const auto& sub : Row<LeafletMallDataTable>(1)->subCategory) {
      for (const auto& coupon : sub.couponList) {
        if (coupon.id == couponId) param.Data = coupon;
      }
    }
    param.Texture = param.Data.img;  // as both openers hand it
    param.EnableBuy = enableBuy;
    param.Parent = {this, [this](const Popup::CouponData& coupon) { removed.push_back(coupon.id); }};
    param.Cell = {this, [this](uint32_t left) { remaining.push_back(left); }};
    ShowPopup<Popup>(param);
    app->WaitForIdle();
  }

  void AgreeToBuy() {
    app->WaitFor("정말 구매하시겠습니까?\n(가격 : 21000 TP)");
    app->Tap("예");
  }

  bool inTutorial = false;
  std::vector<uint64_t> removed;
  std::vector<uint32_t> remaining;
};

// The coupon's own words and the two prices, each button's price in yellow; the popup adds no words of its own.
TEST_F(CouponDetail, ShowsTheCouponAndEachButtonsPriceInYellow) {
  Open(103, true);
  const auto popup = FindOpenPopup<Popup>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->Child<Text>(Popup::ENTRY_TEXT)->Value(), "응모하기 <color=#ffd400>(210)</color>");
  EXPECT_EQ(popup->Child<Text>(Popup::BUY_TEXT)->Value(), "구매하기 <color=#ffd400>(21000)</color>");
  EXPECT_EQ(app->TextOf("UILeafletMallCouponDetailPopUp"),
            "반반 치킨 + 콜라\n구매일로부터 30일\n21000 TP\n전국 꼬꼬마을 매장에서 사용할 수 있습니다.\n"
            "응모하기 (210)\n구매하기 (21000)");
  EXPECT_EQ(popup->Child<UrlPicture>(Popup::ICON_IMG)->Url(), server.Url() + "/pictures/coupon/chicken.png");
}

TEST_F(CouponDetail, APurchaseMovesBalanceRightsStockAndInventoryOnceAndTheNextFindsItSoldOut) {
  Open(103, true);
  app->Tap("구매하기 (21000)");
  AgreeToBuy();
  Confirm("반반 치킨 + 콜라\n 구매 성공!");
  const auto player = PlayerInfo::GetInstnace();
  EXPECT_EQ(player->_i_haveLeafletPoint(), 29000u);
  EXPECT_EQ(player->MyInfo().monthly_buy_coupon_count, 1u);
  EXPECT_EQ(player->PurchaseCouponDic.at(103), 0u);
  ASSERT_FALSE(SharedGame().MyInventoryCouponList.empty());
  EXPECT_EQ(SharedGame().MyInventoryCouponList.front().title, "반반 치킨 + 콜라");
  EXPECT_THAT(remaining, testing::ElementsAre(0u));
  EXPECT_EQ(server.Member()["points"].AsInt(), 29000);
  EXPECT_EQ(server.Count("AI304"), 1);

  // The popup still says it may be bought; the server knows better.
  app->Tap("구매하기 (21000)");
  AgreeToBuy();
  Confirm("판매가 모두 완료된 상품입니다.");
  EXPECT_THAT(removed, testing::ElementsAre(103u));
  EXPECT_EQ(player->_i_haveLeafletPoint(), 29000u);
}

// The month's rights spent elsewhere: the server's notice, and the coupon counts as gone for the member, here and on
// the opener's cell. Any other refusal leaves the stock as it was.
TEST_F(CouponDetail, ARefusalForTheMonthsRightsZeroesOnlyThatStock) {
  PlayerInfo::GetInstnace()->PurchaseCouponDic[103] = 1;
  Open(103, true);
  server.Refuse("AI304", "error", "잠시 후 다시 시도해 주세요.");
  app->Tap("구매하기 (21000)");
  AgreeToBuy();
  Confirm("잠시 후 다시 시도해 주세요.");
  EXPECT_EQ(PlayerInfo::GetInstnace()->PurchaseCouponDic.at(103), 1u);
  EXPECT_THAT(remaining, testing::IsEmpty());

  server.Refuse("AI304", Popup::SERVER_ERROR, "이번 달 구매권을 모두 사용했습니다.");
  app->Tap("구매하기 (21000)");
  AgreeToBuy();
  Confirm("이번 달 구매권을 모두 사용했습니다.");
  EXPECT_EQ(PlayerInfo::GetInstnace()->PurchaseCouponDic.at(103), 0u);
  EXPECT_THAT(remaining, testing::ElementsAre(0u));
  EXPECT_THAT(removed, testing::IsEmpty());
}

// Refused here, with nothing sent: no stock for the member, short points, no rights left.
TEST_F(CouponDetail, LocalRefusalsSendNothing) {
  Open(103, false);
  app->Tap("구매하기 (21000)");
  Confirm(Popup::SOLD_OUT_ERROR);
  app->Tap("Close_Btn");

  PlayerInfo::GetInstnace()->SetHaveLeafletPoint(20999);
  Open(103, true);
  app->Tap("구매하기 (21000)");
  Confirm(Popup::LP_ERROR);

  PlayerInfo::GetInstnace()->SetHaveLeafletPoint(50000);
  PlayerInfo::GetInstnace()->MyInfo().monthly_buy_coupon_count = 9;
  app->Tap("구매하기 (21000)");
  app->WaitFor(Popup::MONTHLY_BUY_COUNT_ERROR);
  app->Tap("레벨업 안내");
  app->WaitForIdle();
  EXPECT_TRUE(FindOpenPopup<UIVipInfoPopUp>() != nullptr);
  EXPECT_EQ(server.Count("AI304"), 0);
}

// A raffle entry needs neither stock nor rights; win or lose it costs the entry price, and only a win fills the box.
// During the main tutorial it is sent without asking.
TEST_F(CouponDetail, ARaffleEntryCostsItsPriceAndOnlyAWinReachesTheInventory) {
  server.SeedDice(3);
  PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.main = 0;
  PlayerInfo::GetInstnace()->MyInfo().monthly_buy_coupon_count = 9;
  Open(103, false);
  uint64_t points = 50000;
  for (int round = 0; round < 6; ++round) {
    const size_t held = SharedGame().MyInventoryCouponList.size();
    const size_t serverHeld = server.Member()["coupons"].Size();
    app->Tap("응모하기 (210)");
    // The draw plays as the box opening, which shows a win only for "success".
    app->WaitFor("UIEntryCouponResultPopUp/Result_Img");
    points -= 210;
    EXPECT_EQ(PlayerInfo::GetInstnace()->_i_haveLeafletPoint(), points);
    const bool won = server.Member()["coupons"].Size() > serverHeld;
    EXPECT_EQ(SharedGame().MyInventoryCouponList.size(), held + (won ? 1 : 0));
    EXPECT_EQ(app->Sees("UIEntryCouponResultPopUp/Success_Img"), won);
    EXPECT_EQ(app->Sees("UIEntryCouponResultPopUp/Fail_Img"), !won);
    app->Wait(2.1);
    HidePopup<UIInterstitialADPopUp>();
    HidePopup<UIEntryCouponResultPopUp>();
    app->WaitForIdle();
    if (won) break;  // the one coupon in stock is gone
  }
}

// In the main tutorial the entry goes without asking, and the tutorial's skip button stays away while the draw plays;
// closing the result brings it back.
class TutorialCouponDetail : public CouponDetail {
 protected:
  TutorialCouponDetail() { inTutorial = true; }
};

TEST_F(TutorialCouponDetail, AnEntryHidesTheSkipButtonWhileTheDrawPlays) {
  const auto tutorial = PlayTutorialManager::Instance();
  ASSERT_TRUE(tutorial);
  ASSERT_TRUE(tutorial->OpenTutorialCanvas("MainSceneTutorialCanvas", 17));
  tutorial->SetSkipButton(true);
  const auto skip = app->Find("TutorialPanel/Skip_Btn");
  ASSERT_TRUE(skip);
  Open(103, false);
  app->Tap("응모하기 (210)");
  app->WaitFor("UIEntryCouponResultPopUp/Result_Img");
  EXPECT_FALSE(skip->ActiveSelf());
  FindOpenPopup<UIEntryCouponResultPopUp>()->CloseClick();
  app->WaitUntil([&] { return skip->ActiveSelf(); }, 5);
  EXPECT_TRUE(FindOpenPopup<Popup>());
}

// The shop detail popup acts at once: its button names the raffle entry and its price in the entry type, and sends the
// entry; in the buy type it buys. The entry label names the entry price in both. A short balance sends nothing.
TEST_F(CouponDetail, TheShopDetailPopupLabelsItsActionAndSendsItWithoutAsking) {
  const auto* chicken = Row<LeafletMallDataTable>(1);
  const auto& coupon = chicken->subCategory[0].couponList[0];  // 황금 후라이드 치킨, 18,000 points, raffle 180
  using Type = UIShopDetailPopUp::POPUP_TYPE;
  ShowPopup<UIShopDetailPopUp>({.PopUpType = Type::APPLYING_TYPE, .Data = coupon});
  app->WaitForIdle();
  EXPECT_EQ(app->TextOf("LP_Text"), "180");
  EXPECT_EQ(app->TextOf("Entry_Text"), "응모하기 180");
  EXPECT_EQ(app->TextOf("Buy_Btn"), "응모하기 180");
  app->Tap("Buy_Btn");
  app->WaitFor("UIEntryCouponResultPopUp/Result_Img");
  EXPECT_EQ(server.Count("AI309"), 1);
  EXPECT_EQ(server.Count("AI304"), 0);
  EXPECT_FALSE(app->Sees("UIShopDetailPopUp"));
  EXPECT_EQ(PlayerInfo::GetInstnace()->_i_haveLeafletPoint(), 50000u - 180);
  app->Wait(2.1);
  HidePopup<UIInterstitialADPopUp>();
  HidePopup<UIEntryCouponResultPopUp>();
  app->WaitForIdle();

  ShowPopup<UIShopDetailPopUp>({.PopUpType = Type::BUY_TYPE, .Data = coupon});
  app->WaitForIdle();
  EXPECT_EQ(app->TextOf("LP_Text"), "18,000");
  EXPECT_EQ(app->TextOf("Entry_Text"), "응모하기 180");
  app->Tap("구매하기 18000");
  Confirm("황금 후라이드 치킨\n 구매 성공!");
  EXPECT_EQ(server.Count("AI304"), 1);
  EXPECT_EQ(server.Member()["points"].AsInt(), 50000 - 180 - 18000);

  PlayerInfo::GetInstnace()->SetHaveLeafletPoint(17999);
  ShowPopup<UIShopDetailPopUp>({.PopUpType = Type::BUY_TYPE, .Data = coupon});
  app->Tap("구매하기 18000");
  Confirm("LP가 부족 합니다.");
  EXPECT_EQ(server.Count("AI304"), 1);
}

// An advertiser's offer shows its own fields with "참여하기" and only the picture it is given; its button sends
// nothing.
TEST_F(CouponDetail, TheShopDetailPopupShowsAnOfferWhoseButtonDoesNothing) {
  using Type = UIShopDetailPopUp::POPUP_TYPE;
  const UIShopDetailPopUp::ADData offer{.img = server.Url() + "/pictures/avatar/cat.png",
                                        .title = "앱 설치하기",
                                        .description = "설치 후 실행",
                                        .ad_date = "~ 12.31"};
  const auto popup = ShowPopup<UIShopDetailPopUp>({.PopUpType = Type::AD_PRATICIPATION_TYPE, .Data = offer});
  app->WaitForIdle();
  EXPECT_EQ(app->TextOf("Title_Text"), "참여하기");
  EXPECT_EQ(app->TextOf("ItemTitle_Text"), "앱 설치하기");
  EXPECT_EQ(app->TextOf("Day_Text"), "~ 12.31");
  EXPECT_EQ(popup->Child<Text>("LP_Text")->Value(), "");  // a price of 0 prints nothing
  EXPECT_EQ(popup->Child<UrlPicture>("Icon_Img")->Url(), "");
  const auto before = server.Codes().size();
  app->Tap("참여하기");
  app->WaitForIdle();
  EXPECT_EQ(server.Codes().size(), before);
  EXPECT_TRUE(app->Sees("UIShopDetailPopUp"));
  app->Tap("Close_Btn");
  app->WaitUntilGone("UIShopDetailPopUp");

  // A type past the three titles opens the popup untitled, with a button that sends nothing.
  ShowPopup<UIShopDetailPopUp>({.PopUpType = Type::MAX_TYPE});
  app->WaitForIdle();
  EXPECT_EQ(app->TextOf("Title_Text"), "");
  app->Tap("Buy_Btn");
  app->WaitForIdle();
  EXPECT_EQ(server.Codes().size(), before);
}

// Sold out at the server, the coupon leaves the list popup that opened the detail; a purchase before leaves it there.
TEST_F(CouponDetail, TheShopDetailPopupsSoldOutReplyTakesTheCouponOutOfItsOpener) {
  const auto list = ShowPopup<UILeafletMallCouponListPopUp>({.CategoryType = 1});
  app->WaitForIdle();
  const auto is103 = [](const UIShopDetailPopUp::CouponData& coupon) { return coupon.id == 103; };
  const auto listed = [&] { return std::ranges::any_of(list->Shown(), is103); };
  ASSERT_TRUE(listed());
  const auto coupon = *std::ranges::find_if(list->Shown(), is103);
  using Type = UIShopDetailPopUp::POPUP_TYPE;
  ShowPopup<UIShopDetailPopUp>({.PopUpType = Type::BUY_TYPE, .Parent = list, .Data = coupon});
  app->Tap("구매하기 21000");
  Confirm("반반 치킨 + 콜라\n 구매 성공!");
  EXPECT_TRUE(listed());

  ShowPopup<UIShopDetailPopUp>({.PopUpType = Type::BUY_TYPE, .Parent = list, .Data = coupon});
  app->Tap("구매하기 21000");
  Confirm("판매가 모두 완료된 상품입니다.");
  EXPECT_FALSE(listed());
  EXPECT_FALSE(app->Sees("UIShopDetailPopUp"));
  EXPECT_EQ(PlayerInfo::GetInstnace()->_i_haveLeafletPoint(), 29000u);
  EXPECT_EQ(server.Count("AI304"), 2);
}

}  // namespace
}  // namespace Trovi
