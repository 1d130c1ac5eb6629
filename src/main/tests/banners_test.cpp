/*
 * Checks how event banners travel from the server's list to the cells that show them. Offer sets
 * the list that the server hands out, Download runs a manager through it and counts its events,
 * and later tests hold a picture back or make it fail to look at the states in between. The last
 * tests cover what a tap on a banner opens and how the events list fills in.
 */
#include <gmock/gmock.h>

#include "core/path_manager.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/ui/raw_image.h"
#include "main/events/event_banner_manager.h"
#include "main/events/ui_event_banner_cell.h"
#include "main/events/ui_events_popup.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using testing::ElementsAre;

class BannersTest : public AppTest {
 protected:
  void SetUp() override { SignIn(); }

  // Offer and the IsDownloading check both build addresses here, since the manager knows a picture
  // by its full address.
  std::string Picture(const std::string& name) const { return server.Url() + "/pictures/banner/" + name + ".png"; }

  // The server's banners are these pictures, in this order; "" has none.
  void Offer(const std::vector<std::string>& pictures) {
    // Stays an array when no pictures are given, so Offer({}) serves an empty list and not a
    // missing one.
    Json banners = Json::Array();
    for (const std::string& name : pictures) {
      banners.Push(Json::Object()
                       .Set("title", "이벤트 " + name)
                       .Set("banner_image_url_v2", name.empty() ? "" : Picture(name))
                       .Set("content_url", "")
                       .Set("deep_link", "")
                       .Set("tag", Json::Object().Set("id", 1).Set("name", "이벤트")));
    }
    server.PatchState(Json::Object().Set("content", Json::Object().Set("banners", banners)).Dump());
  }

  // A scene's manager, which has been asked for the banners; `all` counts its all-pictures events.
  Ref<EventBannerManager> Download(int& lists, int& all) {
    const auto manager = SceneObject::Create("Banners")->AddComponent<EventBannerManager>();
    // The handlers write to the caller's counters by reference, so these must outlive the
    // manager's downloads. They are added before the download starts so that no event is missed.
    manager->OnCompleteDownLoadBannerData.Add(this, [&] { ++lists; });
    manager->CompleteAllTextureDownloadCallBack.Add(this, [&] { ++all; });
    manager->DownLoadBanner();
    app->WaitForIdle();
    return manager;
  }
};

TEST_F(BannersTest, TheLastPendingPictureAnnouncesAllAndSharedPicturesFillEveryBanner) {
  // Three addresses to fetch at most: the third banner has none and the fourth repeats the first.
  // One all-pictures event is due, however many pictures there are.
  Offer({"boss", "invite", "", "boss"});
  int lists = 0, all = 0;
  const auto manager = Download(lists, all);
  EXPECT_EQ(lists, 1);
  EXPECT_EQ(all, 1);
  const auto& banners = manager->BannerDataList();
  ASSERT_EQ(banners.size(), 4u);
  EXPECT_NE(banners[0].BannerTexture, nullptr);
  EXPECT_NE(banners[1].BannerTexture, nullptr);
  EXPECT_EQ(banners[2].BannerTexture, nullptr);
  // Compares the texture pointers, so both banners must hold the very same texture and not two
  // equal ones.
  EXPECT_EQ(banners[3].BannerTexture, banners[0].BannerTexture);
}

TEST_F(BannersTest, PicturesAlreadyAtHandAnnounceAllAtOnce) {
  Offer({"boss"});
  int lists = 0, all = 0;
  // The first manager is destroyed and a step passes before the second one asks, so the second
  // count comes from a manager that found the picture already fetched.
  Download(lists, all)->Object()->Destroy();
  app->Step();
  Download(lists, all);
  // One announcement from each manager; a manager that waited for a fresh download to announce
  // would leave this at 1.
  EXPECT_EQ(all, 2);
}

TEST_F(BannersTest, AFailedPictureStillCountsAndNoBannersAnnounceNoPictures) {
  Offer({"boss", "invite"});
  // The failed picture must still be counted off, or the manager would wait for it for good and
  // never announce the end.
  server.Fault("/pictures/banner/invite", "status", 4);
  int lists = 0, all = 0;
  const auto manager = Download(lists, all);
  EXPECT_EQ(all, 1);
  EXPECT_EQ(manager->BannerDataList()[1].BannerTexture, nullptr);
  // The first manager's handlers share the counters with the second one's, so it goes before they
  // are reset.
  manager->Object()->Destroy();

  Offer({});
  lists = all = 0;
  Download(lists, all);
  EXPECT_EQ(lists, 1);
  // With no picture to wait for, just the list itself is announced.
  EXPECT_EQ(all, 0);
}

// The strips' cell is a grey card with a spinner while its picture is on its way, and without one after a failure.
TEST_F(BannersTest, AStripCellTurnsItsSpinnerUntilItsPictureHasCome) {
  Offer({"boss", "invite"});
  // The delay keeps the first picture on its way while the second fails, so one run shows both the
  // waiting and the failed state.
  server.Delay("/pictures/banner/boss", 1500);
  server.Fault("/pictures/banner/invite", "status", 4);
  const auto manager = SceneObject::Create("Banners")->AddComponent<EventBannerManager>();
  EXPECT_FALSE(manager->HasBannerList());
  manager->DownLoadBanner();
  // Waits for the list alone, so that the cells are made while the delayed picture is still
  // missing.
  app->WaitUntil([&] { return manager->HasBannerList(); });

  std::vector<Ref<UIEventBannerCell>> cells;
  for (const auto& banner : manager->BannerDataList()) {
    cells.push_back(SceneObject::Instantiate(PathManager::UI_MAINPAGE_CELL_PREAFAB_PATH + "UIQRBPayBannerCell")
                        ->GetComponent<UIEventBannerCell>());
    cells.back()->SetData(banner);
    // Each cell is told of every picture that comes, along with its address, which is what lets a
    // cell tell its own picture from another's.
    manager->CompleteDownLoadTextureCallBack.Add(
        this, [cell = cells.back()](const std::string& url, TexturePtr t) { cell->SetTexture(std::move(t), url); });
  }
  const auto spinning = [](const Ref<UIEventBannerCell>& cell) {
    return cell->Object()->Find("Banner_Loading")->ActiveSelf();
  };
  const auto tint = [](const Ref<UIEventBannerCell>& cell) {
    return cell->Object()->GetComponentInChildren<RawImage>()->GetColor();
  };
  EXPECT_TRUE(spinning(cells[0]));
  // A failed download leaves no texture to wait for, so the end of the download is the sign to
  // look at the cell.
  app->WaitUntil([&] { return !manager->IsDownloading(Picture("invite")); });
  EXPECT_FALSE(spinning(cells[1]));
  // Still tinted: the spinner stops on a failure, but the grey card stays in the picture's place.
  EXPECT_NE(tint(cells[1]), Color::White());

  app->WaitUntil([&] { return manager->BannerDataList()[0].BannerTexture != nullptr; });
  EXPECT_FALSE(spinning(cells[0]));
  EXPECT_EQ(tint(cells[0]), Color::White());
}

TEST_F(BannersTest, ATapOpensOnlyAWebPage) {
  const auto cell =
      app->Show(
             R"(TapArea { script: "UIEventBannerCell"; width: 200; height: 100; Picture { objectName: "Banner_Img" } })")
          ->GetComponent<UIEventBannerCell>();
  // Two web addresses among script, file and intent ones. All five are clicked on the same cell,
  // and the phone's browser records what it was asked to open, in order.
  for (const std::string address : {"https://trovi.example/event", "javascript:alert(1)", "file:///etc/passwd",
                                    "intent://scan#Intent;end", "http://trovi.example/news"}) {
    EventBannerManager::BannerData banner;
    banner.MyBannerData.content_url = address;
    cell->SetData(banner);
    // Calls the handler directly, so the result depends on the address and not on where a tap
    // lands.
    cell->BannerClick();
  }
  EXPECT_THAT(phone.browser->opened, ElementsAre("https://trovi.example/event", "http://trovi.example/news"));
}

TEST_F(BannersTest, TheEventsListLeadsAboveItselfOrToThePayPage) {
  StartAtHome();
  ShowPopup<UIEventsPopUp>();
  app->WaitFor("걸을수록 커지는 13단계 등급 혜택");
  app->Tap("걸을수록 커지는 13단계 등급 혜택");
  app->WaitFor("UIVipInfoPopUp");
  // The grade popup opens on top of the events list, which must still be there once it is closed;
  // the pay page below replaces the list instead.
  EXPECT_TRUE(app->Sees("UIEventsPopUp"));
  app->Tap("UIVipInfoPopUp/Close_Btn");
  app->WaitUntilGone("UIVipInfoPopUp");

  app->ScrollTo("UIEventsPopUp", "모은 포인트로 커피 한 잔 어때요?");
  app->Tap("모은 포인트로 커피 한 잔 어때요?");
  app->WaitUntilGone("UIEventsPopUp");
  app->WaitFor("QRBPay_Page");
}

// Opened before the scene's banners have come, the events list fills in with them, and then with their pictures.
TEST_F(BannersTest, TheEventsListFillsInAsTheBannersAndTheirPicturesCome) {
  Offer({"boss"});
  server.Delay("/pictures/banner/boss", 1000);
  const auto manager = SceneObject::Create("Banners")->AddComponent<EventBannerManager>();
  ShowPopup<UIEventsPopUp>();
  app->WaitForIdle();
  const auto cells = [] { return SceneObject::FindAllAnywhere<UIEventsCell>(); };
  // The popup is open and idle with nothing to show, because the manager exists but has not been
  // asked for its banners yet.
  EXPECT_TRUE(cells().empty());

  manager->DownLoadBanner();
  app->WaitFor("이벤트 boss");
  ASSERT_EQ(cells().size(), 1u);
  // The same image is kept through the wait below, so the picture has to arrive in the existing
  // cell and not in a rebuilt one.
  const auto image = cells()[0]->Object()->GetComponentInChildren<RawImage>();
  EXPECT_EQ(image->GetTexture(), nullptr);
  app->WaitUntil([&] { return image->GetTexture() != nullptr; });
  EXPECT_EQ(image->GetTexture(), manager->BannerDataList()[0].BannerTexture);
}

// The strips grey a banner without its picture; the events list leaves it untinted.
TEST_F(BannersTest, TheEventsListLeavesABannerWithoutItsPictureUntinted) {
  Offer({""});
  StartAtHome();
  ShowPopup<UIEventsPopUp>();
  // Also makes sure that there is a cell to check: the loop below would pass on an empty list.
  app->WaitUntil([] { return !SceneObject::FindAllAnywhere<UIEventsCell>().empty(); });
  for (const auto& cell : SceneObject::FindAllAnywhere<UIEventsCell>()) {
    EXPECT_EQ(cell->Object()->GetComponentInChildren<RawImage>()->GetColor(), Color::White());
  }
}

}  // namespace
}  // namespace Trovi
