/*
 * Plays basketball games for coupon pieces and trades full sets of pieces for mobile coupons or
 * points. Play yields the id of a finished game, Piece asks for that game's piece, and Claim
 * spends a complete set. Tests that are not about winning skip the games and write the pieces
 * straight into the member through Control. Between steps they read the member back, to see that a
 * refusal took nothing and a success was booked once.
 */
#include "pictures/easel.h"
#include "tests/fixture.h"

namespace sandbox {
namespace {

class CouponBooks : public SandboxTest {
 protected:
  Json Book() { return Send("AI501").at("couponList"); }
  // The kind is CP for the mobile coupon or LP for points instead, which are refused while coupons
  // are in stock.
  Json Claim(int idx, const std::string& kind) {
    return Send("AI503", {{"ib_idx", std::to_string(idx)}, {"request_type", kind}});
  }
  // A basketball game started, played through and reported as the app does, under the session its start gave; 100
  // wins it.
  std::string Play(int64_t score) {
    const std::string game = Send("AI307", {{"tutorial_flag", "0"}}).at("game_session_id");
    // The clock is frozen, so without this the game would end in the very second it began.
    Wait(60);
    const Json result = {
        {"game_session_id", game}, {"score", score}, {"ball_count", 10}, {"current_time", "2026-03-02 12:00:00"}};
    // An EXPECT, since ASSERT cannot be used in a function that returns a value; the id is
    // returned even if the report is refused.
    EXPECT_EQ(Result("AI308", {{"result", Enciphered(result)}}), "ok");
    return game;
  }
  Json Piece(const std::string& game) { return Send("AI502", {{"game_session_id", game}}); }
  // Empties the book and sets, rather than adds, what the games need: for 13 games, 39 batteries,
  // 13 chances and 13 plays left today.
  void GiveGames(int count) {
    Control("member", {{"coupon_book", nullptr},
                       {"batteries", 3 * count},
                       {"basketball_chances", count},
                       {"daily", {{"basketball_plays_left", count}}}});
  }
};

TEST_F(CouponBooks, EveryWonGameGivesOneNewPieceOnce) {
  // Twelve wins fill the book, and the thirteenth shows what a win brings once it is full.
  GiveGames(13);
  std::set<std::pair<int, int>> won;
  std::string first;
  for (int game = 0; game < 12; ++game) {
    // This local holds a game's id and hides the fixture's login session, which Play goes on
    // using.
    const std::string session = Play(100);
    if (first.empty()) first = session;
    const Json reply = Piece(session);
    ASSERT_EQ(reply.at("result"), "ok") << reply;
    // A set refuses a pair it already holds, so a repeated piece of the same coupon fails here.
    EXPECT_TRUE(won.emplace(reply.at("coupon_data").at("idx"), reply.at("ib_piece_no")).second);
  }
  // The book is full by now, yet the answer is about the used game: that check comes before the
  // one for a full book.
  EXPECT_EQ(Piece(first).at("result_text"), "이미 조각을 받은 게임입니다.");
  EXPECT_EQ(Piece(Play(100)).at("result_text"), "모든 조각을 모았습니다.");
  for (const Json& coupon : Book()) {
    for (const Json& piece : coupon.at("pieces")) EXPECT_EQ(piece.at("aquired"), 1);
  }
  const Easel easel;
  for (const Json& coupon : Book()) {
    for (const Json& picture : {coupon.at("thumbnail"), coupon.at("pieces").back().at("thumbnail")}) {
      const std::string url = picture;
      // Get takes a path, so the host in front of it is cut off.
      EXPECT_EQ(Get(url.substr(url.find("/pictures/"))).status, 200) << url;
    }
  }
}

// A piece needs a game that this member won under the server's session: not a made-up id, a game lost, one still
// open, or another member's win.
TEST_F(CouponBooks, AGameThatTheMemberDidNotWinGivesNoPiece) {
  GiveGames(3);
  // One point short of the 100 that wins.
  const std::string lost = Play(99);
  const std::string open = Send("AI307", {{"tutorial_flag", "0"}}).at("game_session_id");
  Control("member", {{"id", "other@trovi.example"},
                     {"password", "other1234!"},
                     {"batteries", 3},
                     {"daily", {{"basketball_plays_left", 1}}}});
  // A successful LogIn replaces session, so the first member's is kept and put back before the
  // pieces are asked for.
  const std::string mine = session;
  ASSERT_EQ(LogIn("other@trovi.example", "other1234!").at("result"), "ok");
  const std::string theirs = Play(120);
  session = mine;
  for (const std::string& game : {std::string("BB1abcd"), lost, open, theirs}) {
    const Json refused = Piece(game);
    EXPECT_EQ(refused.at("result"), "not_won") << game;
    EXPECT_EQ(refused.at("result_text"), "이긴 농구 게임에만 조각을 드립니다.");
  }
  // GiveGames removed the book, and refused requests must not even create an empty one.
  EXPECT_FALSE(Read("member").contains("coupon_book"));
}

TEST_F(CouponBooks, ACompleteBookBecomesOneMobileCouponOrPointsOnceSoldOut) {
  Control("member", {{"coupon_book", nullptr}});
  EXPECT_EQ(Claim(11, "CP").at("result"), "error");  // no pieces yet
  // A book maps a coupon's idx to the numbers of the pieces held, in whatever order: both sets are
  // complete, and the two chances cover the two claims that succeed below.
  Control("member", {{"coupon_book", {{"11", {0, 1, 2, 3}}, {"12", {3, 2, 1, 0}}}}, {"basketball_chances", 2}});
  EXPECT_EQ(Claim(11, "LP").at("result"), "error");  // there is stock left

  const Json issued = Claim(11, "CP");
  EXPECT_EQ(issued.at("result"), "ok");
  EXPECT_EQ(issued.at("exchange_lp"), 0);
  EXPECT_EQ(issued.at("coupon_count"), 19);
  EXPECT_EQ(issued.at("coupon_total_count_msg"), "19개");
  EXPECT_EQ(issued.at("available_quantity"), 1);
  const Json coupon = Read("member").at("coupons").back();
  EXPECT_EQ(coupon.at("title"), "꼬꼬마을 순살치킨");
  EXPECT_EQ(coupon.at("used"), "N");
  EXPECT_EQ(Book()[0].at("pieces")[0].at("aquired"), 0);  // the book starts over
  EXPECT_EQ(Claim(11, "CP").at("result"), "error");

  // Being sold out must leave the pieces in place, because the claim for points that follows
  // spends the same set.
  EXPECT_EQ(Claim(12, "CP").at("result"), "sold_out");
  const int64_t points = Read("member").at("points");
  const Json exchanged = Claim(12, "LP");
  EXPECT_EQ(exchanged.at("exchange_lp"), 2500);
  EXPECT_EQ(Read("member").at("points"), points + 2500);
  EXPECT_EQ(Read("member").at("basketball_chances"), 0);
}

TEST_F(CouponBooks, AStatusTellsStockChancesAndTheirPoints) {
  const Json status = Send("AI500", {{"ib_idx", "12"}});
  EXPECT_EQ(status.at("game_status"), 1);
  EXPECT_EQ(status.at("coupon_quantity"), 0);
  EXPECT_EQ(status.at("exchange_lp"), 2500);
  // No coupon has this idx, so there is no status to tell.
  EXPECT_EQ(Result("AI500", {{"ib_idx", "99"}}), "error");
}

TEST_F(CouponBooks, AMobileCouponIsUsedOnce) {
  Control("member", {{"coupon_book", {{"13", {0, 1, 2, 3}}}}});
  ASSERT_EQ(Claim(13, "CP").at("result"), "ok");
  const std::string code = Read("member").at("coupons").back().at("couponCode");
  EXPECT_EQ(Result("AI305", {{"coupon_code", code}}), "ok");
  // A used coupon stays in the member's list, marked, which is how a second use can be told from
  // an unknown code.
  EXPECT_EQ(Read("member").at("coupons").back().at("used"), "Y");
  EXPECT_EQ(Result("AI305", {{"coupon_code", code}}), "error");
  EXPECT_EQ(Result("AI305", {{"coupon_code", "nope"}}), "error");
}

}  // namespace
}  // namespace sandbox
