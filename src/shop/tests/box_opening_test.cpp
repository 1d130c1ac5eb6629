#include <gmock/gmock.h>

#include "api/game_actions.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/raw_image.h"
#include "engine/world/playable_director.h"
#include "shop/adverts/ad_network_manager.h"
#include "shop/adverts/ui_interstitial_ad_popup.h"
#include "shop/boxes/ui_entry_coupon_result_popup.h"
#include "shop/boxes/ui_random_box_open_popup.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

constexpr char kBox[] = "UIRandomBoxOpenPopUp";

class BoxOpening : public AppTest {
 protected:
  void SetUp() override {
    SignIn();
    PlayerInfo::GetInstnace()->SetHaveLeafletPoint(100);
  }

  // `product` is the reply's product record, as JSON.
  Ref<UIRandomBoxOpenPopUp> OpenWith(const std::string& product) {
    server.Reply("AI728",
                 R"({"result": "ok", "result_text": "", "id": 1, "cooltime": 3600, "product": )" + product + "}");
    return ShowPopup<UIRandomBoxOpenPopUp>({.BoxID = 1});
  }

  std::string Picture() const { return server.Url() + "/pictures/token/TP.png"; }

  template <class State>
  bool In(const UIBoxOpeningPopUp& popup) const {
    return dynamic_cast<const State*>(popup.CurrentState()) != nullptr;
  }
};

TEST_F(BoxOpening, EachPrizeIsMirroredAsTheServerStatesIt) {
  const std::string coupon = R"({"id": 77, "title": "아메리카노 Tall", "img": ""})";
  const struct {
    std::string product;
    bool won;
    uint64_t points;
    std::string qrb;
    uint64_t headCoupon;
  } cases[] = {
      // The point is the new balance, assigned and not added.
      {R"({"message": "5000 TP 당첨!", "point": 5000, "image_url": ")" + Picture() + R"("})", true, 5000, "1250.5", 0},
      {R"({"message": "꽝", "point": -1})", false, 100, "1250.5", 0},
      // A point of 0 is a prize of nothing, not an empty box.
      {R"({"message": "다음 기회에", "point": 0})", true, 100, "1250.5", 0},
      {R"({"message": "쿠폰 당첨!", "point": -1, "smartcon": )" + coupon + "}", true, 100, "1250.5", 77},
      {R"({"message": "QRB 당첨!", "point": -1, "token_data": {"symbol": "QRB", "mb_token_count": "1251.5"}})", true,
       100, "1251.5", 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.product);
    SharedGame().MyInventoryCouponList = {API::CouponData{.id = 5}};
    OpenWith(test.product);
    app->WaitFor("UIRandomBoxOpenPopUp/Result_Img");
    EXPECT_EQ(app->Sees("UIRandomBoxOpenPopUp/Success_Img"), test.won);
    EXPECT_EQ(app->Sees("UIRandomBoxOpenPopUp/Fail_Img"), !test.won);
    EXPECT_EQ(app->Sees("UIRandomBoxOpenPopUp/PresentIconEffect"), test.won);
    EXPECT_EQ(PlayerInfo::GetInstnace()->_i_haveLeafletPoint(), test.points);
    EXPECT_EQ(PlayerInfo::GetInstnace()->GetTokenCount("QRB"), test.qrb);
    EXPECT_EQ(SharedGame().MyInventoryCouponList.front().id, test.headCoupon ? test.headCoupon : 5u);
    if (test.won) {
      EXPECT_EQ(app->TextOf("UIRandomBoxOpenPopUp/Item_Text"), Json::Parse(test.product)["message"].AsString());
    }
    HidePopup<UIRandomBoxOpenPopUp>();
    app->Step();
    PlayerInfo::GetInstnace()->SetHaveLeafletPoint(100);
    PlayerInfo::GetInstnace()->SetTokenCount("QRB", "1250.5");
  }
}

// A prize with a picture is mirrored as soon as the reply comes, while the box still falls and breathes; one without
// waits for its result.
TEST_F(BoxOpening, APrizeWithAPictureIsMirroredBeforeItsResult) {
  for (const bool picture : {true, false}) {
    SCOPED_TRACE(picture);
    const std::string url = picture ? Picture() : "";
    const auto popup = OpenWith(R"({"message": "5000 TP 당첨!", "point": 5000, "image_url": ")" + url + R"("})");
    app->WaitUntil([&] { return In<BoxStayState>(*popup); });
    EXPECT_EQ(PlayerInfo::GetInstnace()->_i_haveLeafletPoint(), picture ? 5000u : 100u);
    app->WaitFor("UIRandomBoxOpenPopUp/Result_Img");
    EXPECT_EQ(PlayerInfo::GetInstnace()->_i_haveLeafletPoint(), 5000u);
    HidePopup<UIRandomBoxOpenPopUp>();
    app->Step();
    PlayerInfo::GetInstnace()->SetHaveLeafletPoint(100);
  }
}

// A prize with a picture is written at the reply and again at the result: a token count tells the screens both times,
// a balance only when it moves, so only the first time.
TEST_F(BoxOpening, APrizeWithAPictureTellsTheScreensOfEachWriteThatChangesIt) {
  const std::string picture = R"(, "image_url": ")" + Picture() + R"("})";
  const struct {
    std::string product;
    int changes;
  } cases[] = {
      {R"({"message": "QRB 당첨!", "point": -1, "token_data": {"symbol": "QRB", "mb_token_count": "1251.5"})" + picture,
       2},
      {R"({"message": "5000 TP 당첨!", "point": 5000)" + picture, 1},
  };
  int changes = 0;
  PlayerInfo::GetInstnace()->ChangeValueCallBack.Add(this, [&] { ++changes; });
  for (const auto& test : cases) {
    SCOPED_TRACE(test.product);
    changes = 0;
    OpenWith(test.product);
    app->WaitFor("UIRandomBoxOpenPopUp/Result_Img");
    EXPECT_EQ(changes, test.changes);
    HidePopup<UIRandomBoxOpenPopUp>();
    app->Step();
    PlayerInfo::GetInstnace()->SetHaveLeafletPoint(100);
    PlayerInfo::GetInstnace()->SetTokenCount("QRB", "1250.5");
  }
}

// A prize picture that fails, or comes as no picture, is logged with what went wrong, and the box opens on its prize
// without one.
TEST_F(BoxOpening, APrizePictureThatFailsIsLoggedAndTheBoxOpensWithoutIt) {
  const struct {
    std::string url;
    const char* fault;
    const char* flags;
  } cases[] = {
      // Nothing listens on that port: no answer at all.
      {"http://127.0.0.1:1/pictures/token/TP.png", nullptr, "isNetworkingError :True isHttpError:False"},
      {Picture(), "status", "isNetworkingError :False isHttpError:True"},
      {Picture(), "html", "isNetworkingError :False isHttpError:False"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.flags);
    if (test.fault) server.Fault("/pictures/token/", test.fault, 1, Json::Parse(R"({"status": 404})"));
    const auto popup = OpenWith(R"({"message": "5000 TP 당첨!", "point": 5000, "image_url": ")" + test.url + R"("})");
    app->WaitFor("UIRandomBoxOpenPopUp/Success_Img");
    EXPECT_TRUE(app->Logged(std::string("StoreListItem>StartLoadLogoImg exception ! ") + test.flags));
    EXPECT_EQ(popup->DownTexture(), nullptr);
    EXPECT_EQ(popup->Child("PresentIconEffect")->GetComponentInChildren<RawImage>()->GetTexture(), nullptr);
    EXPECT_EQ(PlayerInfo::GetInstnace()->_i_haveLeafletPoint(), 5000u);
    HidePopup<UIRandomBoxOpenPopUp>();
    app->Step();
    PlayerInfo::GetInstnace()->SetHaveLeafletPoint(100);
  }
}

TEST_F(BoxOpening, TheBoxBreathesAtLeastASecondAndClosesOnlyTwoSecondsIntoTheResult) {
  const auto popup = OpenWith(R"({"message": "10 TP 당첨!", "point": 110})");
  app->WaitUntil([&] { return In<BoxStayState>(*popup); });
  app->Wait(0.9);
  EXPECT_TRUE(In<BoxStayState>(*popup));
  app->Wait(0.2);
  EXPECT_TRUE(In<BoxOpenState>(*popup));

  app->WaitFor("UIRandomBoxOpenPopUp/Result_Img");
  app->Back();
  app->Tap("UIRandomBoxOpenPopUp/Result_Img");
  app->Step();
  EXPECT_TRUE(app->Sees(kBox));
  EXPECT_FALSE(app->Sees("UIRandomBoxOpenPopUp/Close_Img"));
  server.ClearLog();
  app->Wait(2);
  app->Tap("UIRandomBoxOpenPopUp/Result_Img");
  app->WaitUntilGone(kBox);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI727"), 1);
}

TEST_F(BoxOpening, ARefusalClosesTheBoxAndAsksForTheBoxesAgain) {
  server.Refuse("AI728", "error", "아직 랜덤 박스를 열 수 없습니다.");
  ShowPopup<UIRandomBoxOpenPopUp>({.BoxID = 1});
  Confirm("아직 랜덤 박스를 열 수 없습니다.");
  app->WaitUntilGone(kBox);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI727"), 1);
}

// An unreadable reply still ends the box with a way out: the player is told, and the box closes. (A dropped one, or a
// failed status, is not sent again, since the server may have opened the box.) A reply of the wrong shape is told
// without quitting the app, so only the box's own close takes it off the screen.
TEST_F(BoxOpening, ASpoiledReplyStillEndsTheBox) {
  for (const char* kind : {"empty", "cut", "html", "wrong shape"}) {
    if (std::string(kind) == "wrong shape") {
      server.Reply("AI728", R"({"result": "ok", "result_text": "", "id": 1, "product": {"point": "many"}})");
    } else {
      server.Fault("AI728", kind);
    }
    ShowPopup<UIRandomBoxOpenPopUp>({.BoxID = 1});
    app->WaitForIdle();
    for (int notices = 0; notices < 3 && app->Sees("UINoticePopUp"); ++notices) {
      app->Tap("UINoticePopUp/Yes_Btn");
      app->WaitForIdle();
    }
    app->Wait(3);
    EXPECT_FALSE(app->Sees(kBox)) << kind;
    if (app->Sees(kBox)) HidePopup<UIRandomBoxOpenPopUp>();
    app->WaitForIdle();
  }
}

// The whole draw against the sandbox: the prize it drew is the one the member now holds.
TEST_F(BoxOpening, TheSandboxDrawsAPublishedPrizeOnceACoolDown) {
  server.SeedDice(7);
  const int64_t before = server.Member()["points"].AsInt64();
  ShowPopup<UIRandomBoxOpenPopUp>({.BoxID = 1});
  app->WaitFor("UIRandomBoxOpenPopUp/Result_Img");
  const std::string message = app->TextOf("UIRandomBoxOpenPopUp/Item_Text");
  const Json member = server.Member();
  const bool pointPrize = member["points"].AsInt64() > before;
  EXPECT_EQ(PlayerInfo::GetInstnace()->_i_haveLeafletPoint(), pointPrize ? member["points"].AsUInt64() : 100u);
  EXPECT_THAT(message, testing::EndsWith("당첨!"));
  EXPECT_GT(member["box_ready_at"].AsInt64(), server.Now());

  HidePopup<UIRandomBoxOpenPopUp>();
  ShowPopup<UIRandomBoxOpenPopUp>({.BoxID = 1});
  Confirm("아직 랜덤 박스를 열 수 없습니다.");
}

class EntryResult : public BoxOpening {
 protected:
  void SetUp() override {
    SignIn();
    SceneObject::Create("AdNetworkManager")->AddComponent<AdNetworkManager>();
  }

  Ref<UIEntryCouponResultPopUp> Draw(const std::string& result, const std::string& logo) {
    API::EntryCouponResponse reply;
    reply.entry_result = result;
    reply.coupon_data.img = logo;
    return ShowPopup<UIEntryCouponResultPopUp>({.Response = reply});
  }
};

// Only "success" is a win, since that is the one result for which the coupon is granted.
TEST_F(EntryResult, OnlySuccessShowsAWinAndItsAdvert) {
  const std::string logo = server.Url() + "/pictures/coupon/coffee.png";
  for (const auto& [result, won] : {std::pair{"success", true}, {"failed", false}, {"won", false}, {"", false}}) {
    SCOPED_TRACE(result);
    const auto popup = Draw(result, logo);
    app->WaitFor("UIEntryCouponResultPopUp/Result_Img");
    EXPECT_EQ(app->Sees("UIEntryCouponResultPopUp/Success_Img"), won);
    EXPECT_EQ(app->Sees("UIEntryCouponResultPopUp/Fail_Img"), !won);
    EXPECT_EQ(app->Sees("UIEntryCouponResultPopUp/PresentIconEffect"), won);
    EXPECT_EQ(popup->Object()->Find("Result_Lose")->ActiveSelf(), !won);
    // The logo is fetched for anything but "failed", although only a win shows it.
    EXPECT_EQ(popup->DownTexture() != nullptr, std::string(result) != "failed");
    app->Wait(2.1);
    EXPECT_EQ(app->Sees("UIInterstitialADPopUp"), won);
    HidePopup<UIInterstitialADPopUp>();
    HidePopup<UIEntryCouponResultPopUp>();
    app->Step();
  }
}

TEST_F(EntryResult, ALostDrawBreathesExactlyOneSecondWithoutALogo) {
  const auto popup = Draw("failed", server.Url() + "/pictures/coupon/coffee.png");
  app->WaitUntil([&] { return In<BoxStayState>(*popup); });
  app->Wait(0.95);
  EXPECT_TRUE(In<BoxStayState>(*popup));
  app->Wait(0.1);
  EXPECT_TRUE(In<BoxOpenState>(*popup));
  EXPECT_EQ(server.Count("/pictures/coupon/"), 0);
}

// A win whose coupon names no logo keeps a lost draw's timing, yet plays and shows as a win, with no picture in the
// logo, and is followed by its advert.
TEST_F(EntryResult, AWinWithoutALogoAddressKeepsTheLostTimingButShowsAsAWin) {
  const auto popup = Draw("success", "");
  EXPECT_EQ(popup->CurNetworkState(), UIBoxOpeningPopUp::NETWORK_STATE::RECIEVE_STATE);
  app->WaitUntil([&] { return In<BoxStayState>(*popup); });
  app->Wait(0.95);
  EXPECT_TRUE(In<BoxStayState>(*popup));
  app->Wait(0.1);
  ASSERT_TRUE(In<BoxOpenState>(*popup));
  const auto director = popup->Object()->GetComponentInChildren<PlayableDirector>();
  EXPECT_FALSE(director->IsMuted(UIEntryCouponResultPopUp::TIMELINE_OPEN_SUCCESS_EFFECT));
  EXPECT_TRUE(director->IsMuted(UIEntryCouponResultPopUp::TIMELINE_OPEN_FAIL_EFFECT));
  app->WaitFor("UIEntryCouponResultPopUp/Success_Img");
  const auto logo = popup->Child("PresentIconEffect")->GetComponentInChildren<RawImage>();
  EXPECT_TRUE(logo->Object()->ActiveInHierarchy());
  EXPECT_EQ(logo->GetTexture(), nullptr);
  EXPECT_FALSE(app->Sees("UIInterstitialADPopUp"));
  app->WaitFor("UIInterstitialADPopUp");
  EXPECT_EQ(server.Count("/pictures/coupon/"), 0);
}

// A win waits for its logo: the box goes on breathing past its second until the download has ended. The second and a
// half passes in two long frames, so that on a busy machine too it is over well before the held logo comes.
TEST_F(EntryResult, AWinBreathesUntilItsLogoHasCome) {
  server.Delay("/pictures/coupon/", 2500);
  const auto popup = Draw("success", server.Url() + "/pictures/coupon/coffee.png");
  app->WaitUntil([&] { return In<BoxStayState>(*popup); });
  app->Skip(1.5);
  EXPECT_TRUE(In<BoxStayState>(*popup));
  EXPECT_EQ(popup->CurNetworkState(), UIBoxOpeningPopUp::NETWORK_STATE::MAX_STATE);
  app->WaitUntil([&] { return In<BoxOpenState>(*popup); });
  EXPECT_EQ(popup->CurNetworkState(), UIBoxOpeningPopUp::NETWORK_STATE::RECIEVE_STATE);
}

// A logo that has not come within three seconds is given up with a log line: the box opens as a win with no picture.
TEST_F(EntryResult, ALogoLaterThanThreeSecondsIsGivenUp) {
  server.Delay("/pictures/coupon/", 8000);
  const auto popup = Draw("success", server.Url() + "/pictures/coupon/coffee.png");
  app->WaitUntil([&] { return In<BoxOpenState>(*popup); }, 7);
  EXPECT_EQ(popup->DownTexture(), nullptr);
  EXPECT_TRUE(app->Logged("StartLoadLogoImg exception ! isNetworkingError :True isHttpError:False"));
  app->WaitFor("UIEntryCouponResultPopUp/Success_Img");
}

// Neither the back key nor an early tap closes the result; the tap does once its way out shows. Outside the first-run
// tutorial it only closes, and inside it with no tutorial in the scene it still closes.
TEST_F(EntryResult, TheResultClosesOnlyByItsTapOnceItsWayOutShows) {
  for (const uint8_t main : {1, 0}) {
    SCOPED_TRACE(static_cast<int>(main));
    PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.main = main;
    Draw("failed", "");
    app->WaitFor("UIEntryCouponResultPopUp/Result_Img");
    app->Back();
    app->Tap("UIEntryCouponResultPopUp/Result_Img");
    app->Step();
    EXPECT_TRUE(app->Sees("UIEntryCouponResultPopUp"));
    app->WaitFor("UIEntryCouponResultPopUp/Close_Img");
    app->Tap("UIEntryCouponResultPopUp/Result_Img");
    app->WaitUntilGone("UIEntryCouponResultPopUp");
    EXPECT_FALSE(app->Sees("UIInterstitialADPopUp"));
  }
}

// A draw shown again on the open popup waits for its own logo, not for the one that an earlier draw had ended on.
TEST_F(EntryResult, ADrawShownAgainWaitsForItsOwnLogo) {
  const auto popup = Draw("failed", "");
  EXPECT_EQ(popup->CurNetworkState(), UIBoxOpeningPopUp::NETWORK_STATE::RECIEVE_STATE);
  server.Delay("/pictures/coupon/", 2500);
  EXPECT_EQ(Draw("success", server.Url() + "/pictures/coupon/coffee.png"), popup);
  EXPECT_EQ(popup->CurNetworkState(), UIBoxOpeningPopUp::NETWORK_STATE::MAX_STATE);
  app->WaitUntil([&] { return popup->CurNetworkState() == UIBoxOpeningPopUp::NETWORK_STATE::RECIEVE_STATE; });
  EXPECT_NE(popup->DownTexture(), nullptr);
}

}  // namespace
}  // namespace Trovi
