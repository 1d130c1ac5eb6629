/*
 * Opens the point history, promotion code and probability popups in the running app and checks
 * them against a test server whose data and replies each test sets. The history tests seed entries
 * before signing in, open the popup, then work its filters, rows and barcode panel; the end
 * cursors of the AI607 requests show which pages were asked for and in what order. The promotion
 * tests send several codes through one open popup, and each notice must be confirmed before the
 * next step. The probability tests change the table on the server before signing in.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "api/points.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "net/command/web_net.h"
#include "net/command/web_net_manager.h"
#include "platform/files.h"
#include "shop/boxes/ui_lp_usage_history_popup.h"
#include "shop/boxes/ui_probability_popup.h"
#include "shop/boxes/ui_promotion_code_popup.h"
#include "support/app/app_test.h"
#include "support/temp_folder.h"

namespace Trovi {
namespace {

using testing::ElementsAre;

// LP becomes TP, keeping its case, where no Latin letter touches it: the "lp" in "help" follows an
// e and the one in "LPG" precedes a G, so both stay. The longer Korean name is replaced with or
// without its inner space, and both spellings end in the same text.
TEST(PointHistoryTerms, OnlyTheRetiredNamesOfThePointsAreRenamed) {
  const std::pair<std::string, std::string> cases[] = {
      {"LP 적립", "TP 적립"},
      {"보너스lp", "보너스tp"},  // a Hangul syllable is no Latin letter
      {"LP.", "TP."},
      {"help", "help"},
      {"HELP LP", "HELP TP"},
      {"LPG 충전", "LPG 충전"},
      {"리플렛 포인트 적립", "QRB Pay 포인트 적립"},
      {"리플렛포인트 사용", "QRB Pay 포인트 사용"},
  };
  for (const auto& [contents, shown] : cases) EXPECT_EQ(UILPUsageHistoryPopUp::RenameTerms(contents), shown);
}

class PointHistory : public AppTest {
 protected:
  // `count` plain entries an hour apart, newest last, then the given ones.
  void SeedHistory(int count, const std::string& more = "") {
    std::string entries;
    for (int i = 0; i < count; ++i) {
      // With a count of 25, the first entry lies 25 hours back with amount 10 and the last one
      // hour back with amount 250. The number in the reason lets a test tell which row it sees.
      entries += Format(R"({{"at": {0}, "amount": {1}, "reason": "몬스터 사냥 {2}"}},)",
                        server.Now() - (count - i) * 3600, 10 * (i + 1), i + 1);
    }
    entries += more;
    // Each plain entry ends in a comma, which JSON does not allow before the closing bracket. The
    // check for empty comes first because back() must not be called on an empty string, as with a
    // count of 0 and nothing more.
    if (!entries.empty() && entries.back() == ',') entries.pop_back();
    server.SeedMember(R"({"point_history": [)" + entries + "]}");
  }

  void Open() {
    SignIn();
    ShowPopup<UILPUsageHistoryPopUp>();
    app->WaitForIdle();
  }

  // Looked up anew on each call, so it turns null once the popup has closed; tests wait for that
  // to see it go.
  Ref<UILPUsageHistoryPopUp> popup() const { return FindOpenPopup<UILPUsageHistoryPopUp>(); }
  Ref<RecyclingList> List() const { return app->Find("UILPUsageHistoryPopUp/ScrollView")->Require<RecyclingList>(); }
  // One cursor for each request, in the order sent, so the list gives both the number of pages
  // asked for and where each began. A first page has an empty cursor.
  std::vector<std::string> Cursors() const {
    std::vector<std::string> cursors;
    for (const SeenRequest& request : server.Requests("AI607")) cursors.push_back(request.Value("end_cursor"));
    return cursors;
  }
};

TEST_F(PointHistory, AmountsShowTheirSignInTheirColourAndZeroShowsNoDigits) {
  server.SeedMember(R"({"points": 0})");
  SeedHistory(0, Format(R"({{"at": {0}, "amount": 1500, "reason": "a"}}, {{"at": {0}, "amount": -1500, "reason": "b"}},
                           {{"at": {0}, "amount": 0, "reason": "c"}})",
                        server.Now() - 60));
  Open();
  EXPECT_EQ(app->TextOf("UILPUsageHistoryPopUp/LPPoint_Text"), "TP");
  const auto cells = List()->VisibleCells<UILPUsageHistoryCell>();
  ASSERT_EQ(cells.size(), 3u);
  // The three entries share one time and come out in the reverse of their seeding: c, b, a. Zero
  // keeps the plus sign and its colour but has no digits, just as the balance of 0 above reads
  // "TP".
  const std::pair<std::string, Color> shown[] = {{"+", UILPUsageHistoryCell::_plusColor},
                                                 {"-1,500", UILPUsageHistoryCell::_minusColor},
                                                 {"+1,500", UILPUsageHistoryCell::_plusColor}};
  for (size_t i = 0; i < cells.size(); ++i) {
    const auto amount = cells[i]->Object()->Child<Text>("UsageLP_Text");
    EXPECT_EQ(amount->Value(), shown[i].first);
    EXPECT_EQ(amount->GetColor(), shown[i].second);
  }
}

TEST_F(PointHistory, PagesOfTenFollowAsTheLastRowComesIntoView) {
  SeedHistory(25);
  Open();
  EXPECT_THAT(Cursors(), ElementsAre(""));
  EXPECT_EQ(server.LastRequest("AI607").Value("limit"), "10");
  EXPECT_EQ(server.LastRequest("AI607").Value("period"), "30");
  // These are the last rows of the three pages of 10, 10 and 5. Row 9 brings the request with
  // cursor 15, row 19 the one with cursor 5, and row 24 brings none, as the history ends there.
  for (const int last : {9, 19, 24}) {
    List()->JumpTo(last);
    app->WaitForIdle();
  }
  EXPECT_THAT(Cursors(), ElementsAre("", "15", "5"));
  EXPECT_EQ(popup()->Transactions().size(), 25u);
  EXPECT_EQ(popup()->Transactions().front().contents, "몬스터 사냥 25");
}

// The empty text stands alone, and only while the kind in force has no entries.
TEST_F(PointHistory, TheEmptyTextShowsExactlyWhenTheListIsEmpty) {
  SeedHistory(2);
  Open();
  static constexpr char kEmpty[] = "이 기간의 TP 내역이 없어요";
  EXPECT_FALSE(app->SeesText(kEmpty));
  // Both seeded amounts are positive, so the filter for spent points has nothing to show while the
  // one for earned points has two rows.
  app->Tap("사용");
  app->WaitUntil([this] { return app->SeesText(kEmpty); });
  EXPECT_TRUE(popup()->Transactions().empty());
  EXPECT_FALSE(app->SeesText("기간이나 종류를 바꿔 보세요."));
  app->Tap("적립");
  app->WaitUntil([this] { return popup()->Transactions().size() == 2; });
  app->WaitForIdle();
  EXPECT_FALSE(app->SeesText(kEmpty));
}

// A refused page leaves the rows as they were and asks for no further page until a reply comes good.
TEST_F(PointHistory, AFailedPageKeepsTheRowsAndStopsThePaging) {
  SeedHistory(25);
  Open();
  server.Refuse("AI607", "error", "잠시 후 다시 시도해 주세요.");
  List()->JumpTo(9);
  Confirm("잠시 후 다시 시도해 주세요.");
  EXPECT_EQ(popup()->Transactions().size(), 10u);
  // Leaving the last row and coming back brings it into view again, which would normally ask for
  // the next page. The count stays at 2: the first page and the refused one.
  List()->JumpTo(0);
  app->WaitForIdle();
  List()->JumpTo(9);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI607"), 2);

  // A new period starts from the first page, and its good reply lets paging go on. The cursor 15
  // is therefore sent twice, once refused and once answered.
  app->Tap("UILPUsageHistoryPopUp/PeriodDropdown");
  app->Tap("2개월");
  app->WaitUntil([this] { return popup()->Transactions().size() == 10; });
  List()->JumpTo(9);
  app->WaitUntil([this] { return popup()->Transactions().size() == 20; });
  EXPECT_THAT(Cursors(), ElementsAre("", "15", "", "15"));
}

// The spinner stands only while a first page is on its way: a refused one ends it, and claims no empty history.
TEST_F(PointHistory, ARefusedFirstPageEndsTheSpinnerWithoutTheEmptyText) {
  SeedHistory(3);
  server.Refuse("AI607", "error", "잠시 후 다시 시도해 주세요.");
  // The half second holds the refusal back long enough for the spinner to be seen. Open() is not
  // used here because it waits until the app is idle, by which time the spinner would be gone.
  server.Delay("AI607", 500);
  SignIn();
  ShowPopup<UILPUsageHistoryPopUp>();
  app->WaitFor("UILPUsageHistoryPopUp/ListLoading");
  Confirm("잠시 후 다시 시도해 주세요.");
  app->WaitForIdle();
  EXPECT_FALSE(app->Sees("UILPUsageHistoryPopUp/ListLoading"));
  EXPECT_FALSE(app->SeesText("이 기간의 TP 내역이 없어요"));
  EXPECT_TRUE(popup()->Transactions().empty());
}

// A new filter forgets the old one's cursor: its first page is asked for from the start, and nothing else.
TEST_F(PointHistory, AFilterOrAPeriodStartsAgainFromTheFirstPage) {
  SeedHistory(25);
  Open();
  app->Tap("적립");
  app->WaitForIdle();
  // Gives a stray follow-up page time to be sent, so that the exact list of two empty cursors
  // means something.
  app->Wait(0.5);
  EXPECT_THAT(Cursors(), ElementsAre("", ""));
  EXPECT_EQ(server.LastRequest("AI607").Value("list_type"), "2");
  // Choosing the filter already in force sends nothing, so the count stays at 2.
  app->Tap("적립");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI607"), 2);

  app->Tap("UILPUsageHistoryPopUp/PeriodDropdown");
  app->Tap("3개월");
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI607").Value("period"), "90");
  EXPECT_EQ(server.LastRequest("AI607").Value("end_cursor"), "");
}

// While another command is out, the popup asks for nothing and closes instead, whether opening or filtering.
TEST_F(PointHistory, AnyRequestDueWhileTheClientIsBusyClosesThePopup) {
  SeedHistory(3);
  Open();
  // Holds another command's reply back for 1.5 seconds and returns once the client reports it as
  // being sent, so the step after it must come at once, while that command is still out.
  const auto busy = [this] {
    server.Delay("AI608", 1500);
    GetApi<API::GetMyLeafletPoint>().Request();
    app->WaitUntil([] { return TroviWebNet::Instance()->Send(); });
  };
  busy();
  app->Find("UILPUsageHistoryPopUp/Acquire_Toggle")->Require<Toggle>()->SetIsOn(true);
  app->WaitUntil([this] { return !popup(); });
  app->WaitForIdle();
  // The one request is the first page from Open(); neither the filter here nor the second opening
  // below adds to it.
  EXPECT_EQ(server.Count("AI607"), 1);

  busy();
  ShowPopup<UILPUsageHistoryPopUp>();
  app->WaitUntil([this] { return !popup(); });
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI607"), 1);
}

TEST_F(PointHistory, APaymentShowsItsCancelBarcodeAndClosingItRefreshesTheBalance) {
  SeedHistory(3, Format(R"({{"at": {0}, "amount": -4100, "reason": "아메리카노 결제", "cancel_code": "CX20270001"}})",
                        server.Now() - 60));
  Open();
  app->Tap("결제");
  app->WaitForIdle();
  app->Tap("아메리카노 결제");
  app->WaitFor("UILPUsageHistoryPopUp/BarcodePanel");

  // The bars are checked by reading them back: the texture is saved as a PNG and handed to the
  // zbarimg program, which must be installed where the tests run. It prints the kind of barcode, a
  // colon, the content and a line break.
  const TempFolder folder;
  const TexturePtr shown = app->Find("UILPUsageHistoryPopUp/Barcode_Img")->Require<RawImage>()->GetTexture();
  ASSERT_TRUE(shown);
  Files::Write(folder / "bars.png", shown->EncodePng());
  ASSERT_EQ(std::system(("cd " + folder.Path() + " && zbarimg --quiet --nodbus bars.png > read.txt").c_str()), 0);
  EXPECT_EQ(Files::ReadText(folder / "read.txt"), "CODE-128:CX20270001\n");

  server.ClearLog();
  // Only the server learns of the new balance, so 23,456TP can appear only if closing the panel
  // asks for it. The log is cleared first so that the count covers that request alone.
  server.SeedMember(R"({"points": 23456})");  // the payment was cancelled at the till
  app->Tap("닫기");
  app->WaitForIdle();
  EXPECT_FALSE(app->Sees("UILPUsageHistoryPopUp/BarcodePanel"));
  EXPECT_EQ(server.Count("AI608"), 1);
  EXPECT_EQ(app->TextOf("UILPUsageHistoryPopUp/LPPoint_Text"), "23,456TP");
}

TEST_F(PointHistory, ABarcodeThatCannotBeDecipheredShowsANoticeAndNoPanel) {
  // Plain text stands where the client expects an enciphered code, so tapping the row has nothing
  // to draw and must end in the notice.
  server.PatchReply("AI607", R"({"transactions": [{"tr_id": 1, "contents": "편의점 결제", "leaflet_point": -100,
                                 "date": "2027.01.01 10:00", "barcode": "not enciphered"}]})");
  Open();
  app->Tap("편의점 결제");
  Confirm("결제 취소 바코드를 만들 수 없습니다.\n잠시 후 다시 시도해 주세요.");
  EXPECT_FALSE(app->Sees("UILPUsageHistoryPopUp/BarcodePanel"));
}

class PromotionCode : public AppTest {
 protected:
  void SetUp() override {
    SignIn();
    ShowPopup<UIPromotionCodePopUp>();
  }
  // Leaves the resulting notice open; the caller has to confirm it before charging again.
  void Charge(const std::string& code) {
    app->Type("Code_InputField", code);
    app->Tap("TP 충전하기");
  }
};

TEST_F(PromotionCode, ACodeIsSentAsTypedEscapedOnceAndPaysOnce) {
  Charge("TP&GIFT=1000");
  Confirm("1,000TP가 \n 충전되었습니다.");
  const SeenRequest sent = server.LastRequest("AI609");
  EXPECT_EQ(sent.Value("code"), "TP&GIFT=1000");
  // The raw body is checked as well as the decoded value: escaping twice would turn the %26 into
  // %2526.
  EXPECT_THAT(sent.body, testing::HasSubstr("code=TP%26GIFT%3D1000"));
  EXPECT_EQ(PlayerInfo::GetInstnace()->_i_haveLeafletPoint(), server.Member()["points"].AsUInt64());
  EXPECT_TRUE(app->Sees("UIPromotionCodePopUp"));
  EXPECT_EQ(app->TextOf("Code_InputField"), "TP&GIFT=1000");

  // The field still holds the code, so this second press sends the same one again and the server
  // refuses it as used.
  app->Tap("TP 충전하기");
  Confirm("이미 사용한 프로모션 코드입니다.");
  Charge("");
  Confirm("등록되지 않은 프로모션 코드입니다.");
  // An empty code is sent too, and the server judges it. Had the client held it back, the last
  // request would still carry the earlier code.
  EXPECT_EQ(server.LastRequest("AI609").Value("code"), "");
}

// Each charge shows its own notice; a balance that is no decimal number leaves the player's balance as it was.
TEST_F(PromotionCode, EachChargeShowsItsNoticeAndOnlyADecimalBalanceIsTaken) {
  // Both numbers travel as strings in the reply, which is what lets a malformed balance be sent at
  // all.
  const auto charged = [](std::string_view points, std::string_view balance) {
    return std::string(R"({"result": "ok", "result_text": "", "charged_leaflet_point": ")") + std::string(points) +
           R"(", "my_leaflet_point": ")" + std::string(balance) + R"("})";
  };
  server.Reply("AI609", charged("300", "1300"));
  Charge("A");
  Confirm("300TP가 \n 충전되었습니다.");
  server.Reply("AI609", charged("200", "1500"));
  Charge("B");
  Confirm("200TP가 \n 충전되었습니다.");
  EXPECT_EQ(PlayerInfo::GetInstnace()->_i_haveLeafletPoint(), 1500u);

  // A grouping comma, a minus sign, no digits, and twenty nines, which exceed the largest 64-bit
  // number of about 1.8 times 10 to the 19th. The charge's notice still appears for each, while
  // the balance stays at 1500.
  for (const char* balance : {"1,700", "-1", "", "99999999999999999999"}) {
    SCOPED_TRACE(balance);
    server.Reply("AI609", charged("100", balance));
    Charge("C");
    Confirm("100TP가 \n 충전되었습니다.");
    EXPECT_EQ(PlayerInfo::GetInstnace()->_i_haveLeafletPoint(), 1500u);
  }
  EXPECT_TRUE(app->Sees("UIPromotionCodePopUp"));
}

// The fifth unknown code locks the member's codes, and the notice says for how long; a good code waits it out too.
TEST_F(PromotionCode, FiveUnknownCodesLockTheMembersCodesForTenMinutes) {
  const uint64_t points = PlayerInfo::GetInstnace()->_i_haveLeafletPoint();
  for (int wrong = 0; wrong < 4; ++wrong) {
    Charge("GUESS" + std::to_string(wrong));
    Confirm("등록되지 않은 프로모션 코드입니다.");
  }
  Charge("GUESS4");
  Confirm("프로모션 코드를 5회 잘못 입력했습니다.");
  // This code pays 1,000 points when no lock is in force, so the refusal comes from the lock and
  // not from the code.
  Charge("TP&GIFT=1000");
  Confirm("10분 후에 다시 시도해 주세요.");
  EXPECT_EQ(server.Member()["points"].AsUInt64(), points);
  EXPECT_TRUE(app->Sees("UIPromotionCodePopUp"));
}

TEST_F(AppTest, TheProbabilitiesShowSerialsOneToTheirCountInOrder) {
  // The serials are out of order on purpose: 3, 1, 5, 2. With four rows, serials 1 to 4 are looked
  // for and three of them are found.
  server.PatchState(R"({"content": {"tables/RandomBoxProbabilityDataTable": {"randombox_prob_info_version": 2,
      "randombox_prob_info_data": [{"serialno": 3, "prob_name": "셋", "prob_text": "10%"},
                                   {"serialno": 1, "prob_name": "하나", "prob_text": "50%"},
                                   {"serialno": 5, "prob_name": "다섯", "prob_text": "1%"},
                                   {"serialno": 2, "prob_name": "둘", "prob_text": "39%"}]}}})");
  SignIn();
  std::vector<std::string> names;
  for (const auto& row : UIProbabilityPopUp::ShownRows()) names.push_back(row.prob_name + " " + row.prob_text);
  // Four rows: serial 4 is missing, and 5 lies above the count.
  EXPECT_THAT(names, ElementsAre("하나 50%", "둘 39%", "셋 10%"));
  // Each opening lists the rows once.
  for (int opening = 0; opening < 2; ++opening) {
    ShowPopup<UIProbabilityPopUp>();
    app->WaitFor("UIProbabilityPopUp");
    EXPECT_TRUE(app->SeesText("둘"));
    // The second opening must count 3 as well; rows added to those of the first would make it 6.
    EXPECT_EQ(app->Find("ScrollView")->Require<RecyclingList>()->Count(), 3);
    app->Tap("확인");
    app->WaitUntilGone("UIProbabilityPopUp");
  }
}

// With no rows the range of serials is empty, and the popup must still open.
TEST_F(AppTest, AnEmptyProbabilityTableShowsAnEmptyList) {
  server.PatchState(R"({"content": {"tables/RandomBoxProbabilityDataTable": {"randombox_prob_info_version": 2,
      "randombox_prob_info_data": []}}})");
  SignIn();
  ShowPopup<UIProbabilityPopUp>();
  app->WaitFor("UIProbabilityPopUp");
  EXPECT_EQ(app->Find("ScrollView")->Require<RecyclingList>()->Count(), 0);
}

}  // namespace
}  // namespace Trovi
