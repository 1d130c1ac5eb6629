/*
 * Drives the My Page token section from JSON documents and checks which of its three popups opens,
 * what history and amounts it shows, how it moves in and out, and what it sends to the server.
 * Document builds the JSON, the fixture's Opened launches the holder with it and tells which popup
 * stands open, and the tests then read, tap or type through the app and look at the requests the
 * test server recorded. Opened hides all three popups before each launch, so a test reads a popup
 * only after opening it.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "core/view_list/list_init_motion.h"
#include "core/view_list/quarno_view_list.h"
#include "engine/base/format.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "support/app/app_test.h"
#include "wallet/my_page_tokens/ui_my_page_token_popups.h"

namespace Trovi {
namespace {

using testing::ElementsAre;

// The section's document as the token history answers it.
Json Document(const std::string& address, const std::string& status, const std::string& rows = "") {
  // Format reads doubled braces as literal ones. The rows go in as an argument, so their own
  // braces stay single; left empty, they give an empty "data" array.
  return Json::Parse(Format(R"({{"wallet_info": {{"wallet_address": "{0}", "token_count": "1250",
    "withdraw_token_status": "{1}", "withdraw_token_count": "300"}}, "data": [{2}]}})",
                            address, status, rows));
}

class MyPageTokens : public AppTest {
 protected:
  void SetUp() override {
    SignIn();
    section = SceneObject::Instantiate("ui/prefab/popup/UIMyPageTokenHistory/UIMyPageTokenHistory");
    holder = section->Require<UIMyPage_tokenHistory>();
    holder->Init();
  }

  Ref<UIMyPage_tokenPopupBase> Popup(int number) const {
    return section->Child("tokenPopup" + std::to_string(number))->Require<UIMyPage_tokenPopupBase>();
  }

  // Which popup the document opens, or -1.
  int Opened(const Json& document) {
    // All three are hidden first, so a popup left open by an earlier launch can't be taken for the
    // new one, and -1 means that this launch opened none.
    for (int number = 0; number < 3; ++number) Popup(number)->Object()->SetActive(false);
    holder->LaunchPanel(true, document);
    app->Wait(1);
    for (int number = 0; number < 3; ++number) {
      if (Popup(number)->Object()->ActiveSelf()) return number;
    }
    return -1;
  }

  // The amounts as the rows hold them, such as "1500", not as the list shows them, "+1,500QRB".
  std::vector<std::string> Amounts(int number) const {
    std::vector<std::string> amounts;
    for (const auto& row : Popup(number)->Rows()) amounts.push_back(row.s_amount);
    return amounts;
  }

  Ref<SceneObject> section;
  Ref<UIMyPage_tokenHistory> holder;
};

TEST_F(MyPageTokens, TheWalletStateChoosesThePopup) {
  // Without an address the status makes no difference here: "1" and "7" both open popup 0. With
  // one, "0" opens popup 1, "1" opens popup 2 and "2" opens none, as does a document that lacks
  // the status or is an array.
  EXPECT_EQ(Opened(Document("", "1")), 0);
  EXPECT_EQ(Opened(Document("", "7")), 0);
  EXPECT_EQ(Opened(Document("0xabc", "0")), 1);
  EXPECT_EQ(Opened(Document("0xabc", "1")), 2);
  EXPECT_EQ(Opened(Document("0xabc", "2")), -1);
  EXPECT_EQ(Opened(Json::Parse(R"({"wallet_info": {"wallet_address": "0xabc"}})")), -1);
  EXPECT_EQ(Opened(Json::Parse(R"({"wallet_info": {"wallet_address": "", "token_count": "many"}})")), -1);
  EXPECT_EQ(Opened(Json::Parse(R"([1, 2])")), -1);

  // The documents just before left all three popups hidden, so popup 2 is opened again for its
  // texts. Value keeps the colour tag that TextOf leaves out.
  EXPECT_EQ(Opened(Document("0xabc", "1")), 2);
  EXPECT_EQ(app->Find("label_callPaymentStatus")->Require<Text>()->Value(),
            "QRB  <color='#fe5e8e'>300 </color>출금요청중");
  EXPECT_EQ(app->TextOf("label_callPaymentStatus"), "QRB  300 출금요청중");
  EXPECT_EQ(app->Find("tokenPopup2/label_point")->Require<Text>()->Value(), "1,250");
}

// Each opening shows the rows of its own document; the amounts are signed, grouped and coloured by their sign.
TEST_F(MyPageTokens, EveryOpeningShowsItsOwnHistory) {
  const std::string first = R"({"date": "d1", "token_status": "1", "contents": "찾기", "token_count": "1500"},
                               {"date": "d2", "token_status": "3", "contents": "교환", "token_count": "0"})";
  ASSERT_EQ(Opened(Document("", "0", first)), 0);
  EXPECT_THAT(Amounts(0), ElementsAre("1500", "0"));
  EXPECT_TRUE(app->SeesText("+1,500QRB"));
  const auto zero = app->Find("0QRB")->Require<Text>();
  // Zero takes the minus colour, though it shows no sign.
  EXPECT_EQ(zero->GetColor(), UIMyPage_tokenHistoryListItem::c_minusPoint);
  EXPECT_EQ(app->Find("+1,500QRB")->Require<Text>()->GetColor(), UIMyPage_tokenHistoryListItem::c_plusPoint);

  app->Tap("tokenPopup0/btn_exit");
  app->Wait(1);
  EXPECT_FALSE(holder->Object()->ActiveSelf());
  ASSERT_EQ(
      Opened(Document("", "0", R"({"date": "d3", "token_status": "4", "contents": "취소", "token_count": "-20"})")), 0);
  // A single element proves that the two rows of the first opening are gone.
  EXPECT_THAT(Amounts(0), ElementsAre("-20"));
  EXPECT_TRUE(app->SeesText("-20QRB"));

  // A broken row keeps the rows before it and says what was missing.
  ASSERT_EQ(Opened(Document("", "0", R"({"date": "d4", "token_status": "1", "contents": "a", "token_count": "5"},
                                         {"date": "d5"})")),
            0);
  app->WaitForText("'token_status' 값을 읽을 수 없습니다.");
  EXPECT_THAT(Amounts(0), ElementsAre("5"));
}

// The history comes in with the list's opening motion 0.2 s after the popup begins to grow, and takes taps after it.
TEST_F(MyPageTokens, TheHistorySlidesInAfterThePopupBeginsToGrow) {
  using State = QuarnoViewListInitMotionUGUI::SLIDE_STATE;
  const auto list = Popup(0)->Object()->Find("list_history")->Require<QuarnoViewListUGUI>();
  // Opened would wait a second and miss the motion, so the panel is launched directly and the list
  // is looked at before any wait.
  holder->LaunchPanel(true, Document("", "0", R"({"date": "d1", "token_status": "1", "contents": "찾기",
                                                  "token_count": "7"})"));
  EXPECT_FALSE(list->Object()->ActiveSelf());
  app->WaitUntil([&] { return list->listInitMotion->_slideState() == State::START_MOTION; });
  EXPECT_FALSE(list->_b_enabled());
  app->WaitUntil([&] { return list->_b_enabled(); });
  EXPECT_EQ(list->listInitMotion->_slideState(), State::STAY);
  EXPECT_TRUE(app->SeesText("+7QRB"));
}

// Closing shrinks the popup from its full size, through the overshoot below nothing, and never grows it first.
TEST_F(MyPageTokens, ClosingShrinksThePopupAway) {
  ASSERT_EQ(Opened(Document("", "0")), 0);
  const Ref<SceneObject> content = Popup(0)->Object()->Child("content");
  ASSERT_FLOAT_EQ(content->LocalScale().x, 1);
  app->Tap("tokenPopup0/btn_exit");
  std::vector<float> scales;
  app->WaitUntil([&] {
    // The popup's state is checked before the scale is taken, so the samples cover only the time
    // in which it is still active.
    if (!Popup(0)->Object()->ActiveSelf()) return true;
    scales.push_back(content->LocalScale().x);
    return false;
  });
  ASSERT_GT(scales.size(), 3u);
  EXPECT_GT(scales.front(), 0.7f) << "the closing starts from the popup as it stood";
  EXPECT_LE(std::ranges::max(scales), 1.0f);
  EXPECT_LT(std::ranges::min(scales), 0.0f) << "the overshoot";
  EXPECT_FALSE(holder->Object()->ActiveSelf());
}

// The address is one form value however it is typed: "&" and "=" add no fields.
TEST_F(MyPageTokens, TheAddressAndTheAmountTravelAsTyped) {
  ASSERT_EQ(Opened(Document("", "0")), 0);
  app->Type("input_walletAddress", "   ");
  app->Tap("등록하기");
  app->WaitForText("지갑 주소를 입력하세요");
  app->Tap("OK");
  EXPECT_EQ(server.Count("AI203"), 0);

  // Cut at its "&" and "=", this address would bring in further fields. It has to arrive whole,
  // without the spaces typed round it, in a request of exactly three keys.
  const std::string address = "0xab&wallet_address=0xevil&api_code=AI204";
  app->Type("input_walletAddress", "  " + address + " ");
  app->Tap("등록하기");
  app->WaitForText("지갑 주소가 등록되었습니다.");
  ASSERT_EQ(server.Count("AI203"), 1);
  EXPECT_EQ(server.LastRequest("AI203").Value("wallet_address"), address);
  EXPECT_THAT(server.LastRequest("AI203").keys, ElementsAre("api_code", "return_type", "wallet_address"));
  app->Tap("OK");

  ASSERT_EQ(Opened(Document(address, "0")), 1);
  app->Tap("출금 신청");
  app->WaitForText("출금 금액을 입력하세요 !");
  app->Tap("OK");
  // The label drops the leading zero and shows "120", while the request carries "0120" as typed.
  app->Type("input_callPayment", "0120");
  EXPECT_EQ(app->Find("label_convertInput")->Require<Text>()->Value(), "120");
  app->Tap("출금 신청");
  app->WaitForText("출금 요청이 접수되었습니다.");
  EXPECT_EQ(server.LastRequest("AI204").Value("token_count"), "0120");
  app->Tap("확인");
  app->Wait(1);
  EXPECT_FALSE(holder->Object()->ActiveSelf());
}

}  // namespace
}  // namespace Trovi
