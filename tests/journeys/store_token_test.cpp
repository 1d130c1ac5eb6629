/*
 * Opens the bakery's product list from its map pin, picks another product and presses start,
 * checking at each stage both the texts on screen and the last request the server received.
 */
#include "ar_games/recognition/store_token/ui_store_token_popup.h"
#include "ar_games/recognition/store_token/ui_store_token_popup_cell.h"
#include "core/popup/ui_popup_manager.h"
#include "journeys/store_steps.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

class StoreToken : public AppTest {};

TEST_F(StoreToken, ABakerysPinListsItsProductsAndItsStartAwaitsTheCamera) {
  StartAtHome();
  HuntSteps::OnTheMap onMap(*app, phone);
  onMap.OpenFromHome();
  StoreSteps::TapTheBakerysPin(*app, phone, onMap);
  app->WaitFor("UIStoreTokenPopUp");
  // The pin was picked by distance alone, so the store number in the request is what proves the
  // right store opened.
  EXPECT_EQ(server.LastRequest("AI300").Value("st_no"), "13");
  const auto popup = FindOpenPopup<UIStoreTokenPopUp>();
  app->WaitUntil([&] { return popup->IconsLoaded(); });
  EXPECT_EQ(popup->Products().Rows().size(), 3u);
  EXPECT_TRUE(app->SeesText("상품명 : 딸기 생크림 케이크"));
  app->Wait(0.5);
  app->Shot("store-token");

  app->Tap(popup->Products().CellAt(1)->Object());
  EXPECT_TRUE(app->SeesText("상품명 : 초코칩 머핀"));
  EXPECT_TRUE(app->Sees("SelectedProduct_Img"));
  app->Shot("store-token-muffin");

  // The camera hunt is the next step; the server has started the game by then.
  app->Tap("Start_Btn");
  Confirm("아직 준비 중인 기능입니다.");
  // The muffin tapped at cell 1 goes out as product 2, so the start follows the player's choice,
  // not the cake shown at first.
  EXPECT_EQ(server.LastRequest("AI320").Value("st_prd_idx"), "2");
  app->Tap("Close_Btn");
  app->WaitUntilGone("UIStoreTokenPopUp");
  EXPECT_TRUE(FindOpenPopup<UIMapPopUp>());
}

}  // namespace
}  // namespace Trovi
