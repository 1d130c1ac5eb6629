/*
 * Opens the store token popup in the running app and plays the server's answers to it. The fixture
 * asks for a product list (AI300) and shows the popup from the reply's callback; each test then
 * taps the popup or reads its texts, and most script the start reply (AI320) or check what it led
 * to. The popup's parameters, the battery data and the hunt's hand-off are static state shared
 * with the app, so the fixture sets the battery count itself before each test.
 */
#include <string>

#include "api/map.h"
#include "ar_games/recognition/object_recognition_scene_manager.h"
#include "ar_games/recognition/store_data_set.h"
#include "ar_games/recognition/store_token/ui_store_token_popup.h"
#include "ar_games/recognition/store_token/ui_store_token_popup_cell.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "main/battery/battery_manager.h"
#include "net/command/api_data_base.h"
#include "net/command/web_net_manager.h"
#include "net/request_cipher.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using Popup = UIStoreTokenPopUp;

// The bakery's event of the sandbox: three products, each with its own icon.
class StoreTokenPopupTest : public AppTest {
 protected:
  void SetUp() override {
    SignIn();
    // Enough for a start, which takes 3; the battery test lowers it to 2 to be turned away.
    BatteryManager::Instance()->Data().battery_quantity = 10;
  }

  // The product list of the bakery as its pin asks for it, with the products replaced when `products` is given.
  void Open(const std::string& products = {}) {
    // An empty text keeps the sandbox's own products, while "[]" is not empty and so replaces them
    // with none.
    if (!products.empty()) server.PatchReply("AI300", R"({"product_list": )" + products + "}");
    auto& api = GetApi<API::GetStoreProductList>();
    api.RequestData().st_no = 13;
    api.RequestData().evt_idx = 103;
    api.RequestData().spot_idx = 7;
    api.CompleteMsg = {this, [this](const API::GetStoreProductListResponse& reply) {
                         // The reply has to be in the shared parameters before ShowPopup is given
                         // them; setting `popup` then ends the wait below.
                         Popup::Param().StoreProductListResponse = reply;
                         popup = ShowPopup<Popup>(Popup::Param());
                       }};
    api.Request();
    // A `popup` left from an earlier Open would end this wait at once, so a test that opens a
    // second one clears it first.
    app->WaitUntil([&] { return popup != nullptr; });
  }
  void WaitForIcons() {
    app->WaitUntil([&] { return popup->IconsLoaded(); });
  }
  Ref<UIStoreTokenPopUpCell> Cell(int index) const { return popup->Products().CellAt(index); }
  // A start reply whose data carries this text, enciphered as the server does.
  void ReplyToStart(const std::string& data) {
    // The text is put between the quotes unescaped, so it must hold no quote or backslash.
    server.Reply("AI320", R"({"result": "ok", "result_text": "", "data": ")" + data + R"(", "vip_info": {}})");
  }
  // The app's own count, not the server's.
  uint32_t Batteries() const { return BatteryManager::Instance()->Data().battery_quantity; }

  Ref<Popup> popup;
};

TEST_F(StoreTokenPopupTest, ShowsTheFirstProductAndOnlyClosesOnceEveryIconWasRead) {
  Open();
  EXPECT_EQ(popup->ClickIndex(), 0);
  EXPECT_EQ(popup->Shown().st_img_dataset, StoreDataSet::NAME);
  EXPECT_TRUE(app->SeesText("상품명 : 딸기 생크림 케이크"));
  EXPECT_TRUE(app->SeesText("획득가능 토큰 : TMQ"));
  EXPECT_TRUE(app->SeesText("남은수량 : 4200"));
  // The icons come one a frame; the first product was chosen before its own arrived.
  EXPECT_FALSE(popup->IconsLoaded());
  EXPECT_EQ(app->TextOf("SelectNotice_Text"), Popup::LOADING_IMAGE_MSG);
  // Until every icon has been read, both ways out are refused: the back key's and the close
  // button's. The step after the click gives a close a frame to show itself.
  EXPECT_FALSE(popup->EscapeClose());
  popup->CloseClick();
  app->Step();
  EXPECT_TRUE(popup);

  WaitForIcons();
  EXPECT_TRUE(Cell(0)->HasIcon() && Cell(1)->HasIcon() && Cell(2)->HasIcon());
  EXPECT_TRUE(Cell(0)->IsSelected());
  // Its picture follows once it has been read.
  EXPECT_TRUE(app->Sees("SelectedProduct_Img"));
  EXPECT_FALSE(app->Sees("SelectNotice_Text"));

  // With all icons read, the picture and the texts must change with the tap itself, so no wait
  // stands between it and the checks.
  app->Tap(Cell(2)->Object());
  EXPECT_EQ(popup->ClickIndex(), 2);
  EXPECT_TRUE(app->Sees("SelectedProduct_Img"));
  EXPECT_FALSE(app->Sees("SelectNotice_Text"));
  EXPECT_TRUE(app->SeesText("상품명 : 버터 크루아상"));
  EXPECT_TRUE(Cell(2)->IsSelected());
  EXPECT_FALSE(Cell(0)->IsSelected());

  app->Back();
  app->WaitUntilGone("UIStoreTokenPopUp");
}

TEST_F(StoreTokenPopupTest, APictureNameThatIsNoFileNameOrIsSharedLeavesTheIconOutButNotTheWayOut) {
  // Separators, a colon and a leading path each rule a name out: "muffin:x" has no slash and is
  // still refused. The folder name of the two-part form is held to the same rule.
  for (const char* name : {"../../config/sandbox", "http://127.0.0.1:1/x", "/etc/hostname", "a\\b", "", "muffin:x"})
    EXPECT_TRUE(StoreDataSet::IconPath(name).empty()) << name;
  EXPECT_EQ(StoreDataSet::IconPath("choco_muffin"), "Icon/TroviStoreProducts/choco_muffin.jpg");
  EXPECT_EQ(StoreDataSet::IconPath("Spring", "choco_muffin"), "Icon/Spring/choco_muffin.jpg");
  EXPECT_TRUE(StoreDataSet::IconPath("../Spring", "choco_muffin").empty());

  // Two names that are refused, two products sharing one picture, and a last name of its own.
  // IconsLoaded must still turn true with cells left bare, or the close button would stay refused
  // for good.
  Open(R"([{"tk_prd_idx": 1, "st_prd_idx": 1, "st_prd_name": "a", "st_prd_img_name": "../../../config/sandbox"},
           {"tk_prd_idx": 2, "st_prd_idx": 2, "st_prd_name": "b", "st_prd_img_name": "file:///etc/hostname"},
           {"tk_prd_idx": 3, "st_prd_idx": 3, "st_prd_name": "c", "st_prd_img_name": "croissant"},
           {"tk_prd_idx": 4, "st_prd_idx": 4, "st_prd_name": "d", "st_prd_img_name": "croissant"},
           {"tk_prd_idx": 5, "st_prd_idx": 5, "st_prd_name": "e", "st_prd_img_name": "no_such_picture"}])");
  WaitForIcons();
  EXPECT_FALSE(Cell(0)->HasIcon());
  EXPECT_FALSE(Cell(1)->HasIcon());
  EXPECT_TRUE(Cell(2)->HasIcon());
  EXPECT_TRUE(Cell(3)->HasIcon());
  app->Tap("Close_Btn");
  app->WaitUntilGone("UIStoreTokenPopUp");
}

TEST_F(StoreTokenPopupTest, TheBalanceGroupsItsDigitsAndShowsNothingForNone) {
  PlayerInfo::GetInstnace()->SetHaveLeafletPoint(1234567);
  Open();
  // Below the fold of the test's small window.
  const auto balance = popup->Child<Text>("LPPoint_Text");
  EXPECT_EQ(balance->Value(), "1,234,567");
  EXPECT_EQ(popup->Child<Text>("BatteryCount_Text")->Value(), Format("X {0}", Batteries()));
  EXPECT_EQ(app->TextOf("BatteryUsage_Text"), "( --3)");
  PlayerInfo::GetInstnace()->SetHaveLeafletPoint(0);
  // Redraws the open popup from the new balance; 0 gives an empty text, not "0".
  popup->UpdateLPPointNBatteryCount();
  EXPECT_EQ(balance->Value(), "");
}

TEST_F(StoreTokenPopupTest, StartingAsksFirstForAProductThenForBatteries) {
  // Nothing can be chosen from an empty list, and the ten batteries would do, so only the missing
  // product stops this start.
  Open("[]");
  WaitForIcons();
  app->Tap("Start_Btn");
  Confirm(Popup::SELECT_PRODUCT_MSG);
  EXPECT_EQ(server.Count("AI320"), 0);

  HidePopup<Popup>();
  popup = nullptr;
  // One short of the cost. The full list chooses its first product by itself, so the start gets
  // past the product check and stops at the batteries.
  BatteryManager::Instance()->Data().battery_quantity = 2;
  Open();
  app->Tap("Start_Btn");
  app->WaitFor("UINoticePopUp");
  EXPECT_EQ(server.Count("AI320"), 0);
}

TEST_F(StoreTokenPopupTest, TheStartSendsTheChosenProductAndAnUnreadableSessionSpendsNothing) {
  Open();
  WaitForIcons();
  app->Tap(Cell(1)->Object());
  const uint32_t batteries = Batteries();
  const std::string scene = Scenes::CurrentName();
  ReplyToStart("bm90IGEgY2lwaGVy");
  app->Tap("Start_Btn");
  app->WaitForText(Popup::START_FAILED_MSG);
  const SeenRequest start = server.LastRequest("AI320");
  // These three are the values Open put in the list request; the popup carries them over to the
  // start.
  EXPECT_EQ(start.Value("st_no"), "13");
  EXPECT_EQ(start.Value("evt_idx"), "103");
  EXPECT_EQ(start.Value("spot_idx"), "7");
  // The tap on Cell(1) chose the second product, so both indices are 2 and not the first
  // product's.
  EXPECT_EQ(start.Value("tk_prd_idx"), "2");
  EXPECT_EQ(start.Value("st_prd_idx"), "2");
  app->WaitUntilGone("UIStoreTokenPopUp");
  // The reply said "ok", yet without a readable session neither the batteries nor the scene may
  // change.
  EXPECT_EQ(Batteries(), batteries);
  EXPECT_EQ(Scenes::CurrentName(), scene);

  // Deciphered, but not a session.
  popup = nullptr;
  // Dismisses the first failure's notice; left open, it would satisfy the second wait for the same
  // words too early.
  Confirm(Popup::START_FAILED_MSG);
  Open();
  WaitForIcons();
  // Well-formed JSON, but an array with no mining_session_id to take.
  ReplyToStart(RequestCipher::EncryptedString("[1, 2]"));
  app->Tap("Start_Btn");
  app->WaitForText(Popup::START_FAILED_MSG);
  app->WaitUntilGone("UIStoreTokenPopUp");
  EXPECT_EQ(Batteries(), batteries);
}

// The server names a data set of its own, which the hunt never uses.
TEST_F(StoreTokenPopupTest, AReadableStartHandsItsSessionToTheHuntAndSpendsThreeBatteries) {
  server.PatchReply("AI300", R"({"st_img_dataset": "OtherStoreSet"})");
  Open();
  WaitForIcons();
  const uint32_t batteries = Batteries();
  ReplyToStart(RequestCipher::EncryptedString(R"({"mining_session_id":"77"})"));
  app->Tap("Start_Btn");
  // The hunt's manager exists only once its scene is up, so the hand-off is read after this wait.
  app->WaitUntil([] { return ObjectRecognitionSceneManager::Instance() != nullptr; });
  const ObjectRecognitionSceneManager::HandOff& handOff = ObjectRecognitionSceneManager::Statics();
  EXPECT_EQ(handOff.MiningSessionID, "77");
  EXPECT_EQ(handOff.PlayTime, 60);
  EXPECT_EQ(handOff.DataSetName, StoreDataSet::NAME);
  // No cell was tapped, so the first product is the one handed over.
  EXPECT_EQ(handOff.ProductData.st_prd_img_name, "strawberry_cake");
  EXPECT_EQ(Batteries(), batteries - 3);
}

TEST_F(StoreTokenPopupTest, ARefusedStartClosesThePopupAfterTheServersWords) {
  Open();
  WaitForIcons();
  const uint32_t batteries = Batteries();
  server.Refuse("AI320", "no_token", "남은 토큰이 없습니다.");
  app->Tap("Start_Btn");
  Confirm("남은 토큰이 없습니다.");
  app->WaitUntilGone("UIStoreTokenPopUp");
  EXPECT_EQ(Batteries(), batteries);
}

// The server may have started the hunt when its answer is lost on the way: the player is told to look, and can then
// close the popup or start again.
TEST_F(StoreTokenPopupTest, AStartWhoseAnswerIsLostGivesTheButtonsBack) {
  Open();
  WaitForIcons();
  // With "perform" set the sandbox carries out the start and still answers 503, which the app
  // cannot tell from a start that never happened.
  server.Fault("AI320", "status", 1, Json::Object({{"status", 503}, {"perform", true}}));
  app->Tap("Start_Btn");
  Confirm(ApiDataBase::START_UNSURE);
  // A single request: the app does not repeat the start by itself, as that could begin a second
  // hunt.
  EXPECT_EQ(server.Count("AI320"), 1);
  // Unlike a refused start, this one leaves the popup open, with its buttons working.
  EXPECT_TRUE(popup->Child<Button>("Start_Btn")->Interactable());
  app->Tap("Close_Btn");
  app->WaitUntilGone("UIStoreTokenPopUp");
}

}  // namespace
}  // namespace Trovi
