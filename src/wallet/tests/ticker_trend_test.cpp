#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/app/app_test.h"
#include "wallet/ticker/ui_coin_quote_component.h"

namespace Trovi {
namespace {

TEST(TickerTrend, ComparesThePricesAsNumbers) {
  const struct {
    const char* current;
    const char* previous;
    const char* arrow;  // empty for none
  } cases[] = {
      {"128.5", "121", "ico_arrowUp"}, {"42.1", "44.8", "ico_arrowDown"}, {"860", "860", "ico_draw"},
      {"860", "860.0", "ico_draw"},    {"10.0", "10", "ico_draw"},        {"9.99", "10", "ico_arrowDown"},
      {"100", "99.5", "ico_arrowUp"},  {"시세 없음", "10", ""},           {"", "", "ico_draw"},
      {"1,200", "1,100", ""},
  };
  for (const auto& [current, previous, arrow] : cases) {
    const auto trend = UICoinQuoteComponent::Trend({.current_price = current, .prev_closing_price = previous});
    EXPECT_EQ(trend.value_or(""), arrow) << current << " against " << previous;
  }
}

class Ticker : public AppTest {
 protected:
  void SetUp() override {
    ticker = SceneObject::Instantiate(app->Template(R"(Panel {
      script: "UICoinQuoteComponent"
      TapArea { objectName: "CoinQuote_Btn"; width: 300; height: 60
        Row { objectName: "Parent"
          Label { objectName: "Title_Text" } Label { objectName: "Value_Text" } Picture { objectName: "ValueMark_Img" } } }
    })"))
                 ->GetComponent<UICoinQuoteComponent>();
    app->WaitForIdle();  // the sandbox's own prices first
  }

  static API::GetTokenKRWResponse Prices(std::initializer_list<const char*> names) {
    API::GetTokenKRWResponse response;
    for (const char* name : names) response.lists.push_back({.current_price = "1", .symbol_name_kr = name});
    return response;
  }
  std::string Shown() const { return ticker->Child<Text>("Title_Text")->Value(); }

  Ref<UICoinQuoteComponent> ticker;
};

// Prices turn every ten seconds; fresh prices, the first ones too, start from their first token at the next turn.
TEST_F(Ticker, TurnsThroughTheTokensAndStartsAgainAfterARefresh) {
  EXPECT_EQ(Shown(), UICoinQuoteComponent::DEFAULT_TITLE) << "the sandbox's prices wait for the next turn";
  ticker->CompleteGetTokenKRWCallBack(Prices({"하나", "둘", "셋"}));
  app->Wait(10);
  EXPECT_EQ(Shown(), "하나");
  app->Wait(10);
  EXPECT_EQ(Shown(), "둘");
  ticker->CompleteGetTokenKRWCallBack(Prices({"가", "나", "다"}));
  EXPECT_EQ(Shown(), "둘");
  app->Wait(10);
  EXPECT_EQ(Shown(), "가");
}

// Each turn shows a row's name, price and arrow, from the first row again after the last; an empty answer shows the
// loading look again, with no arrow sprite.
TEST_F(Ticker, EachTurnShowsARowWithItsArrowAndAnEmptyAnswerShowsLoading) {
  API::GetTokenKRWResponse response;
  response.lists = {{"128.5", "큐알비", "121"}, {"42.1", "티엠큐", "44.8"}};
  ticker->CompleteGetTokenKRWCallBack(response);
  const auto mark = ticker->Child<Image>("ValueMark_Img");
  for (const auto& [name, price, arrow] : {std::tuple{"큐알비", "128.5", "ico_arrowUp"},
                                           {"티엠큐", "42.1", "ico_arrowDown"},
                                           {"큐알비", "128.5", "ico_arrowUp"}}) {
    app->Wait(10);
    EXPECT_EQ(Shown(), name);
    EXPECT_EQ(ticker->Child<Text>("Value_Text")->Value(), price);
    EXPECT_EQ(mark->GetSprite().Name(), arrow);
  }
  ticker->CompleteGetTokenKRWCallBack({});
  app->Wait(10);
  EXPECT_EQ(Shown(), UICoinQuoteComponent::DEFAULT_TITLE);
  EXPECT_EQ(ticker->Child<Text>("Value_Text")->Value(), "");
  EXPECT_FALSE(mark->GetSprite());
}

// Prices are asked for again 600 s after each answer. While hidden the ticker neither turns nor asks; shown again, it
// turns to the next token at once and waits a full 600 s before it asks.
TEST_F(Ticker, ShowingItAgainTurnsAtOnceAndPutsTheNextRequestAFullWaitAway) {
  ticker->CompleteGetTokenKRWCallBack(Prices({"하나", "둘", "셋"}));
  app->Wait(10);
  ASSERT_EQ(Shown(), "하나");
  const int asked = server.Count("AI610");

  ticker->Object()->SetActive(false);
  app->Skip(590);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI610"), asked);
  ticker->Object()->SetActive(true);
  app->Step();
  EXPECT_EQ(Shown(), "둘");

  app->Skip(599);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI610"), asked) << "the wait started again at the showing";
  app->Skip(2);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI610"), asked + 1);
}

// An answer takes the place of a refresh wait that is running, so that the ticker never comes to ask twice as often.
TEST_F(Ticker, AnAnswerTakesThePlaceOfTheWaitingRefresh) {
  const int asked = server.Count("AI610");
  ticker->CompleteGetTokenKRWCallBack(Prices({"하나"}));
  ticker->CompleteGetTokenKRWCallBack(Prices({"하나"}));
  app->Skip(601);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI610"), asked + 1);
}

// A refused request shows the server's words and makes no new refresh: the prices in hand keep turning, and nothing
// asks again by itself.
TEST_F(Ticker, ARefusedRequestKeepsThePricesTurningAndAsksNoMore) {
  server.Refuse("AI610", "fail", "시세를 불러오지 못했습니다.");
  ticker->CompleteGetTokenKRWCallBack(Prices({"하나", "둘"}));
  const int asked = server.Count("AI610");
  app->Skip(601);
  app->WaitForText("시세를 불러오지 못했습니다.");
  EXPECT_EQ(server.Count("AI610"), asked + 1);
  app->Tap("확인");
  app->Skip(1201);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI610"), asked + 1);
  const std::string before = Shown();
  EXPECT_TRUE(before == "하나" || before == "둘") << before;
  app->Wait(10);
  EXPECT_NE(Shown(), before);
}

}  // namespace
}  // namespace Trovi
