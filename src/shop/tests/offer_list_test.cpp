#include <gmock/gmock.h>

#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "net/images/snapshot_download_manager.h"
#include "shop/boxes/ui_ad_saving_popup.h"
#include "shop/boxes/ui_app_pang_popup.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

class OfferList : public AppTest {
 protected:
  void SetUp() override {
    SignIn();
    popup = ShowPopup<UIAppPangPopUp>();
    app->WaitForIdle();
  }
  std::vector<uint64_t> Shown() const {
    std::vector<uint64_t> ids;
    for (const auto& offer : popup->Offers()) ids.push_back(offer.ad_idx);
    return ids;
  }

  // The list again, now of one offer in `status`, whose button reads "누르기".
  void ShowOneOffer(int status) {
    popup->Close();
    app->WaitForIdle();
    server.Reply("AI213", Format(R"({{"result": "ok", "result_text": "", "ad_list": [{{"ad_idx": 7, "img": "",
    "title": "t", "description": "d", "price": 10, "ad_owner": "o", "button_text": "누르기", "ad_date": "",
    "ad_status": {0}}}]}})",
                                 status));
    popup = ShowPopup<UIAppPangPopUp>();
    app->WaitForText("누르기");
  }

  Ref<UIAppPangPopUp> popup;
};

// An offer without a link is confirmed at once; claiming it credits the points and takes it off the list.
TEST_F(OfferList, AConfirmedOfferIsClaimedOnceAndLeavesTheList) {
  EXPECT_THAT(Shown(), testing::ElementsAre(101, 102));
  EXPECT_TRUE(app->SeesText("1500TP"));
  app->Tap("알림 켜기");
  app->WaitForText("참여가 확인되었어요. 보상을 받아 주세요.");
  EXPECT_EQ(server.LastRequest("AI214").Value("ua"), phone.device->advertisingId);
  app->Tap("QuarnoMessageSingletonObj/ContentObjs/btn_ok");
  app->Tap("알림 켜기");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI215"), 1);
  app->WaitForText("300TP가 적립되었습니다");
  EXPECT_EQ(PlayerInfo::GetInstnace()->_i_haveLeafletPoint(), server.Member()["points"].AsUInt64());
  EXPECT_THAT(Shown(), testing::ElementsAre(101));
}

// The member's picture is held from the image cache while the list shows, and given back when it closes.
TEST_F(OfferList, TheMembersPictureShowsWhileTheListIsOpen) {
  const std::string url = PlayerInfo::GetInstnace()->_s_profileImageUrl();
  ASSERT_FALSE(url.empty());
  const auto picture = popup->Child("ProfileMask_Img")->GetComponentInChildren<RawImage>();
  app->WaitUntil([&] { return picture->GetTexture() != nullptr; });
  EXPECT_FALSE(picture->IsGrey());
  auto& pooled = SnapShotDownloadManager::Instance()->PullList();
  ASSERT_TRUE(pooled.contains(url));
  EXPECT_EQ(pooled.at(url).RefCount, 1);
  popup->Close();
  app->WaitForIdle();
  EXPECT_TRUE(!pooled.contains(url) || pooled.at(url).RefCount == 0);
}

// The link of a join comes from the server: a web or store address opens, a file or another handler does not.
TEST_F(OfferList, OnlyWebAndStoreLinksOfAJoinAreOpened) {
  for (const char* link : {"file:///etc/passwd", "intent://scan#Intent;end", "https://trovi.example/offers/101"}) {
    server.Reply("AI214", std::string(R"({"result": "ok", "result_text": "", "notice_msg": "", "ad_status": 2,
                                           "action_url": ")") +
                              link + R"("})");
    app->Tap("참여하기");
    app->WaitForIdle();
    if (app->Sees("QuarnoMessageSingletonObj/ContentObjs/btn_ok"))
      app->Tap("QuarnoMessageSingletonObj/ContentObjs/btn_ok");
  }
  EXPECT_THAT(phone.browser->opened, testing::ElementsAre("https://trovi.example/offers/101"));
}

// Back from the browser, the statuses the server now holds are loaded anew.
TEST_F(OfferList, AReturnToTheAppLoadsTheListAnew) {
  const int loads = server.Count("AI213");
  server.Reply("AI213", R"({"result": "ok", "result_text": "", "ad_list": [{"ad_idx": 9, "img": "", "title": "t",
    "description": "d", "price": 10, "ad_owner": "o", "button_text": "보상 받기", "ad_date": "", "ad_status": 3}]})");
  app->Pause(1);
  app->WaitForText("보상 받기");
  EXPECT_EQ(server.Count("AI213"), loads + 1);
  EXPECT_THAT(Shown(), testing::ElementsAre(9));
}

// States 1 and 2 take part in an offer; any other state, 0 and 3 among them, claims its points.
TEST_F(OfferList, EachStatusSendsTheJoinOrTheClaim) {
  for (const int status : {1, 2, 0, 3}) {
    SCOPED_TRACE(status);
    ShowOneOffer(status);
    const int joins = server.Count("AI214"), claims = server.Count("AI215");
    const bool joining = status == 1 || status == 2;
    if (joining) {
      server.Reply("AI214", R"({"result": "ok", "result_text": "", "action_url": "", "notice_msg": "참여 중",
                               "ad_status": 2})");
    } else {
      server.Reply("AI215", R"({"result": "ok", "result_text": "", "saving_price": 10, "mb_leaflet_point": 10,
                               "ad_name": "t"})");
    }
    app->Tap("누르기");
    app->WaitUntil([&] { return server.Count("AI214") + server.Count("AI215") > joins + claims; });
    EXPECT_EQ(server.Count("AI214") - joins, joining ? 1 : 0);
    EXPECT_EQ(server.Count("AI215") - claims, joining ? 0 : 1);
    app->WaitForIdle();
    if (joining) {
      app->Tap("QuarnoMessageSingletonObj/ContentObjs/btn_ok");
    } else {
      app->Tap(UIADSavingPopUp::OK_BTN);
    }
    app->WaitForIdle();
  }
}

// The action button takes the sheet's sprite named for the offer's status: 0, then 1 and 2 (join), then 3 (claim).
TEST_F(OfferList, EachStatusShowsItsButtonsSprite) {
  for (const auto& [status, sprite] :
       {std::pair{0, "list_btn"}, std::pair{1, "list_btn_2"}, std::pair{2, "list_btn_2"}, std::pair{3, "list_btn_3"}}) {
    SCOPED_TRACE(status);
    ShowOneOffer(status);
    EXPECT_EQ(app->Find("ConfirmBack_Img")->GetComponent<Image>()->GetSprite().Name(), sprite);
  }
}

}  // namespace
}  // namespace Trovi
