/*
 * Checks the sector page and the auction pop-up against a test server whose list answer, code
 * AI802, can be delayed, refused or replaced. A test sets up that answer before it opens anything,
 * because entering the page or showing the pop-up sends the request. The page keeps a good list,
 * asks for its pictures by address, and makes cells for only part of a long list. The tests
 * therefore find a row by its title among the cells that exist at that moment.
 */
#include <gmock/gmock.h>

#include "core/popup/ui_popup_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "map/collect/registration.h"
#include "map/sector/erect_page.h"
#include "map/sector/ui_estimated_actuin_area_popup.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

class SectorPage : public AppTest {
 protected:
  // Only signs in; opening the page is left to each test, which may first have to change the
  // server's answer.
  void SetUp() override { SignIn(); }
};

// The list is fetched once and kept; the period is the server's two dates as they stand.
TEST_F(SectorPage, TheFirstEntryFetchesTheListAndLaterOnesKeepIt) {
  // Holds the answer back, so that the notice can be seen empty before the list comes.
  server.Delay("AI802", 500);
  const auto page = OpenBarPage("Erect_Page")->Require<ErectPage>();
  page->Enter();
  const auto notice = page->Child<Text>("Notice_Text");
  EXPECT_EQ(notice->Value(), "");
  app->WaitForIdle();
  // The list is dereferenced from here on, so the test stops if there is none.
  ASSERT_TRUE(page->Held());
  EXPECT_EQ(notice->Value(), page->Held()->notice_text);
  const auto& first = page->Held()->datas.front();
  EXPECT_TRUE(app->SeesText(first.st_evt_start_date + " ~ " + first.st_evt_end_date));
  const auto cells = page->Object()->GetComponentsInChildren<UIErectPageCell>(false);
  ASSERT_FALSE(cells.empty());
  // The cell's latitude is the server's text read as a number, in double precision.
  EXPECT_DOUBLE_EQ(*cells.front()->Lat(), std::stod(cells.front()->Data().st_spot_lat));

  page->Exit();
  page->Enter();
  app->WaitForIdle();
  // Still one request after two entries: the second entry showed the held list.
  EXPECT_EQ(server.Count("AI802"), 1);
  EXPECT_EQ(notice->Value(), page->Held()->notice_text);
}

// A refusal leaves nothing held, and that is what makes the next entry ask again. The refusal set
// up here covers one request, so the second gets the usual list.
TEST_F(SectorPage, AFailedListIsAskedForAgainOnTheNextEntry) {
  server.Refuse("AI802", "fail", "섹터 목록을 불러오지 못했습니다.");
  const auto page = OpenBarPage("Erect_Page")->Require<ErectPage>();
  page->Enter();
  app->WaitForText("섹터 목록을 불러오지 못했습니다.");
  // Closes the notice before the page is left and entered again.
  app->Tap("확인");
  EXPECT_FALSE(page->Held());
  page->Exit();
  page->Enter();
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI802"), 2);
  EXPECT_TRUE(page->Held());
}

// The pictures of all the sectors are asked for with the answer, each address once, not only those of the rows in view.
TEST_F(SectorPage, ThePicturesOfEverySectorAreAskedForWithTheList) {
  // Twenty sectors share ten addresses, as the number is taken modulo 10: sectors 3 and 13 both
  // ask for sector_3.png.
  constexpr int kSectors = 20;
  std::string datas;
  for (int i = 0; i < kSectors; ++i) {
    datas += std::string(i ? "," : "") + R"({"st_evt_title": "섹터 )" + std::to_string(i) + R"(", "sector_image": ")" +
             server.Url() + "/pictures/store/sector_" + std::to_string(i % (kSectors / 2)) + R"(.png"})";
  }
  server.Reply("AI802", R"({"result": "ok", "result_text": "", "notice_text": "", "datas": [)" + datas + "]}");
  const auto page = OpenBarPage("Erect_Page")->Require<ErectPage>();
  page->Enter();
  // The count is by the start of the path, so it adds up the requests for all ten addresses.
  app->WaitUntil([&] { return server.Count("/pictures/store/sector_") >= kSectors / 2; });
  // Ten requests have been seen; waiting on gives a repeated one time to show in the exact count
  // below.
  app->WaitForIdle();
  const auto cells = page->Object()->GetComponentsInChildren<UIErectPageCell>(false);
  // Fewer cells than sectors, so some sectors have no row that could have asked for their picture.
  EXPECT_LT(cells.size(), size_t{kSectors});
  EXPECT_EQ(server.Count("/pictures/store/sector_"), kSectors / 2);
  // These sectors have no place: a row keeps none, and nothing is said of a map pin.
  ASSERT_FALSE(cells.empty());
  EXPECT_FALSE(cells.front()->Lat());
  EXPECT_FALSE(app->Logged("map pin"));
}

// Rows 0 and 2 share a picture that comes at once; row 1's comes late and changes row 1 alone.
TEST_F(SectorPage, APictureThatComesLateFillsOnlyTheRowsOfItsAddress) {
  std::string datas;
  for (int i = 0; i < 3; ++i) {
    datas += std::string(i ? "," : "") + R"({"st_evt_title": "섹터 )" + std::to_string(i) + R"(", "sector_image": ")" +
             server.Url() + (i == 1 ? "/pictures/store/bakery.png" : "/pictures/store/cafe.png") + R"("})";
  }
  server.Reply("AI802", R"({"result": "ok", "result_text": "", "notice_text": "", "datas": [)" + datas + "]}");
  server.Delay("/pictures/store/bakery.png", 1500);
  const auto page = OpenBarPage("Erect_Page")->Require<ErectPage>();
  page->Enter();
  // The texture on the row with this title, or null when the row has no cell or no picture yet.
  const auto picture = [&](const std::string& title) {
    for (const auto& cell : page->Object()->GetComponentsInChildren<UIErectPageCell>(false)) {
      if (cell->Data().st_evt_title == title) return cell->ThumImg->GetSprite().GetTexture();
    }
    return TexturePtr();
  };
  app->WaitUntil([&] { return picture("섹터 0") && picture("섹터 2"); });
  EXPECT_EQ(picture("섹터 0"), picture("섹터 2"));
  // Row 1's answer is still held back here, so the pictures of rows 0 and 2 must not have spilled
  // onto it.
  EXPECT_FALSE(picture("섹터 1"));
  const TexturePtr shared = picture("섹터 0");
  app->WaitUntil([&] { return picture("섹터 1") != nullptr; });
  EXPECT_NE(picture("섹터 1"), shared);
  // The late picture must leave the earlier rows as they were.
  EXPECT_EQ(picture("섹터 0"), shared);
}

// A row that first comes into view after its picture has come takes it from the page's sprites.
TEST_F(SectorPage, ARowScrolledIntoViewShowsThePictureThatCameBefore) {
  std::string datas;
  for (int i = 0; i < 12; ++i) {
    datas += std::string(i ? "," : "") + R"({"st_evt_title": "섹터 )" + std::to_string(i) + R"(", "sector_image": ")" +
             server.Url() + R"(/pictures/store/cafe.png"})";
  }
  server.Reply("AI802", R"({"result": "ok", "result_text": "", "notice_text": "", "datas": [)" + datas + "]}");
  const auto page = OpenBarPage("Erect_Page")->Require<ErectPage>();
  page->Enter();
  // Looked up afresh on each call, and null while the row has no cell.
  const auto cellOf = [&](const std::string& title) {
    for (const auto& cell : page->Object()->GetComponentsInChildren<UIErectPageCell>(false)) {
      if (cell->Data().st_evt_title == title) return cell;
    }
    return Ref<UIErectPageCell>();
  };
  app->WaitUntil([&] { return cellOf("섹터 0") && cellOf("섹터 0")->ThumImg->GetSprite().GetTexture(); });
  const TexturePtr cafe = cellOf("섹터 0")->ThumImg->GetSprite().GetTexture();
  // Row 11 must have no cell yet, or the scroll would prove nothing.
  ASSERT_FALSE(cellOf("섹터 11"));
  app->ScrollTo("Sector_List", "섹터 11");
  // Checked straight after the scroll with no wait for a download, so the texture has to be the
  // one already held.
  EXPECT_EQ(cellOf("섹터 11")->ThumImg->GetSprite().GetTexture(), cafe);
}

// The first twelve of the held sectors, in their order; the back button closes it.
TEST_F(SectorPage, TheAuctionPopUpShowsTheFirstTwelveSectors) {
  std::string datas;
  // Two more than the pop-up shows: sectors 0 to 11 stay, 12 and 13 are left out.
  for (int i = 0; i < 14; ++i) {
    datas += std::string(i ? "," : "") + R"({"st_evt_title": "섹터 )" + std::to_string(i) +
             R"(", "st_spot_lat": "37.5665", "st_spot_lng": "126.978"})";
  }
  server.Reply("AI802", R"({"result": "ok", "result_text": "", "notice_text": "", "datas": [)" + datas + "]}");
  // No sector page is opened first, so the list has to be fetched for the pop-up itself.
  const auto popup = ShowPopup<UIEstimatedActuinAreaPopUp>();
  app->WaitForIdle();
  // Stops the test on a wrong count, since front() and back() need a row to read.
  ASSERT_EQ(popup->Rows().size(), UIEstimatedActuinAreaPopUp::ACTION_COUNT);
  EXPECT_EQ(popup->Rows().front().st_evt_title, "섹터 0");
  EXPECT_EQ(popup->Rows().back().st_evt_title, "섹터 11");
  EXPECT_TRUE(app->SeesText("섹터 0"));
  app->Tap("Back_Btn");
  app->WaitUntilGone("UIEstimatedActuinAreaPopUp");
}

}  // namespace
}  // namespace Trovi
