#include <gmock/gmock.h>

#include "core/popup/ui_popup_manager.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raw_image.h"
#include "feed/comments/ui_comment_cell.h"
#include "feed/comments/ui_comment_popup.h"
#include "feed/tests/feed_fixture.h"
#include "social/invite/friend_page/ui_friend_info_popup.h"

namespace Trovi {
namespace {

using testing::ElementsAre;

constexpr char kTwoComments[] = R"({"result": "ok", "result_text": "", "comments": [
  {"id": 1, "mb_no": 9005, "content": "첫 댓글", "created_at": "", "user": {"mb_nick": "바다", "profile_img_url": "", "is_following": "false"}},
  {"id": 2, "mb_no": 9008, "content": "둘째 댓글", "created_at": "", "user": {"mb_nick": "야식", "profile_img_url": "", "is_following": "false"}}]})";

class CommentPopup : public FeedTest {
 protected:
  Ref<UICommentPopUp> Open() {
    server.Reply("AI725", kTwoComments);
    server.Reply("AI724", R"({"result": "ok", "result_text": "", "comment_id": 9})", Sandbox::kAlways);
    const auto popup = UICommentPopUp::Open(46);
    popup->CommentCountChanged.Add(this, [this](uint64_t video, uint64_t count) { counts.push_back({video, count}); });
    app->WaitForIdle();
    return popup;
  }

  std::vector<std::string> Shown(const Ref<UICommentPopUp>& popup) const {
    std::vector<std::string> contents;
    for (const auto& comment : popup->Comments()) contents.push_back(comment.content);
    return contents;
  }

  std::string Typed() const { return app->Find("InputField")->Require<InputField>()->Text(); }

  std::vector<std::pair<uint64_t, uint64_t>> counts;
};

// What the member types reaches the server as typed, escaped once on the way, and shows at once as the last row.
TEST_F(CommentPopup, APostedCommentArrivesAsTypedAndShowsAtOnce) {
  const auto popup = Open();
  EXPECT_EQ(server.LastRequest("AI725").Value("video_idx"), "46");
  EXPECT_THAT(Shown(popup), ElementsAre("첫 댓글", "둘째 댓글"));

  const std::string typed = "  A&B+C=100% 좋아요 😍 &api_code=AI101";
  app->Type("InputField", typed);
  app->Tap("Send_Btn");
  app->WaitForIdle();
  ASSERT_EQ(server.Count("AI724"), 1);
  EXPECT_EQ(server.LastRequest("AI724").Value("content"), typed);
  EXPECT_EQ(server.LastRequest("AI724").Value("video_idx"), "46");
  EXPECT_EQ(server.LastRequest("AI724").code, "AI724");
  EXPECT_THAT(Shown(popup), ElementsAre("첫 댓글", "둘째 댓글", typed));
  EXPECT_EQ(popup->Comments().back().mb_no, Me());
  EXPECT_THAT(counts, ElementsAre(std::pair<uint64_t, uint64_t>{46, 3}));
  EXPECT_EQ(Typed(), "");

  // Spaces only send nothing.
  app->Type("InputField", "   ");
  app->Tap("Send_Btn");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI724"), 1);
}

// Closing the keyboard sends the comment; the send button then has nothing left to send.
TEST_F(CommentPopup, EndingTheEditSendsOnce) {
  const auto popup = Open();
  const auto field = app->Find("InputField")->Require<InputField>();
  app->Type("InputField", "키보드를 닫으면 가요");
  field->Focus();
  field->Unfocus();
  app->WaitForIdle();
  ASSERT_EQ(server.Count("AI724"), 1);
  EXPECT_EQ(server.LastRequest("AI724").Value("content"), "키보드를 닫으면 가요");
  app->Tap("Send_Btn");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI724"), 1);
  EXPECT_THAT(Shown(popup), ElementsAre("첫 댓글", "둘째 댓글", "키보드를 닫으면 가요"));
}

// A refused comment leaves the list, and the count goes back.
TEST_F(CommentPopup, ARefusedCommentIsTakenBack) {
  const auto popup = Open();
  server.ClearFaults();
  server.Refuse("AI724", "error", "댓글을 달 수 없는 영상입니다.");
  app->Type("InputField", "거절될 댓글");
  app->Tap("Send_Btn");
  Confirm("댓글을 달 수 없는 영상입니다.");
  EXPECT_THAT(Shown(popup), ElementsAre("첫 댓글", "둘째 댓글"));
  EXPECT_THAT(counts, ElementsAre(std::pair<uint64_t, uint64_t>{46, 3}, std::pair<uint64_t, uint64_t>{46, 2}));
}

// A video without comments opens on the list's empty look, which the member's first comment takes the place of.
TEST_F(CommentPopup, AVideoWithoutCommentsShowsItsEmptyLookUntilTheFirstOne) {
  server.Reply("AI725", R"({"result": "ok", "result_text": "", "comments": []})");
  server.Reply("AI724", R"({"result": "ok", "result_text": "", "comment_id": 9})");
  const auto popup = UICommentPopUp::Open(47);
  app->WaitForIdle();
  EXPECT_TRUE(popup->Comments().empty());
  EXPECT_TRUE(app->Sees("ScrollView/ListEmpty"));
  EXPECT_FALSE(app->Sees("ScrollView/ListLoading"));

  app->Type("InputField", "첫 댓글");
  app->Tap("Send_Btn");
  app->WaitForIdle();
  EXPECT_THAT(Shown(popup), ElementsAre("첫 댓글"));
  EXPECT_FALSE(app->Sees("ScrollView/ListEmpty"));
}

// Four lines fit, by line breaks or by wrapping; a fifth puts the last accepted text back. Longer rows grow by a line.
TEST_F(CommentPopup, AFifthLineIsRefused) {
  const auto popup = Open();
  app->Type("InputField", "1\n2\n3\n4");
  EXPECT_EQ(Typed(), "1\n2\n3\n4");
  app->Type("InputField", "1\n2\n3\n4\n5");
  EXPECT_EQ(Typed(), "1\n2\n3\n4");
  app->Type("InputField", "\n\n\n\n");
  EXPECT_EQ(Typed(), "1\n2\n3\n4");
  app->Type("InputField", "1\n2\n" + std::string(400, 'w'));
  EXPECT_EQ(Typed(), "1\n2\n3\n4");

  auto& list = *popup->Child<RecyclingList>("ScrollView");
  const float twoLines = popup->GetCellViewSize(list, 0);
  app->Tap("Send_Btn");
  app->WaitForIdle();
  EXPECT_GT(popup->GetCellViewSize(list, 2), twoLines);
  EXPECT_EQ(server.LastRequest("AI724").Value("content"), "1\n2\n3\n4");
}

// One and two lines keep the row's own height; every line past two adds the same step.
TEST_F(CommentPopup, RowsGrowByOneStepPerLinePastTwo) {
  const auto popup = Open();
  for (const char* text : {"1", "1\n2", "1\n2\n3", "1\n2\n3\n4"}) {
    app->Type("InputField", text);
    app->Tap("Send_Btn");
    app->WaitForIdle();
  }
  auto& list = *popup->Child<RecyclingList>("ScrollView");
  const auto height = [&](int lines) { return popup->GetCellViewSize(list, 1 + lines); };
  EXPECT_EQ(height(1), height(2));
  const float step = height(3) - height(2);
  EXPECT_GT(step, 0);
  EXPECT_FLOAT_EQ(height(4) - height(3), step);
}

// Pressing a commenter's picture opens that member's page, closes the comments and pauses the video they belong to.
TEST_F(CommentPopup, ACommentersPictureOpensTheirPageAndPausesTheOpener) {
  server.Reply("AI725", kTwoComments);
  std::vector<bool> paused;
  const auto popup = UICommentPopUp::Open(46, {this, [&](bool pause) { paused.push_back(pause); }});
  app->WaitUntil([&] { return popup->Child<RecyclingList>("ScrollView")->CellAt<UICommentCell>(1) != nullptr; });
  app->Tap(popup->Child<RecyclingList>("ScrollView")->CellAt<UICommentCell>(1)->Child("Profile_Btn"));
  app->WaitForIdle();
  EXPECT_TRUE(UIFriendInfoPopup::IsActive());
  EXPECT_EQ(UIFriendInfoPopup::GetInstance()->_s_mbNo(), "9008");
  EXPECT_EQ(FindOpenPopup<UICommentPopUp>(), nullptr);
  EXPECT_THAT(paused, ElementsAre(true));
}

// A commenter's picture not yet in the cache shows grey until it arrives; a commenter without one stays grey.
TEST_F(CommentPopup, ARowsPictureIsGreyUntilItArrives) {
  const std::string late = server.Url() + "/pictures/avatar/dog.png";
  server.Delay("/pictures/avatar/dog.png", 1500);
  server.Reply("AI725", Format(R"({{"result": "ok", "result_text": "", "comments": [
    {{"id": 1, "mb_no": 9005, "content": "그림 있는 댓글", "created_at": "",
      "user": {{"mb_nick": "바다", "profile_img_url": "{0}", "is_following": "false"}}}},
    {{"id": 2, "mb_no": 9008, "content": "그림 없는 댓글", "created_at": "",
      "user": {{"mb_nick": "야식", "profile_img_url": "", "is_following": "false"}}}}]}})",
                               late));
  const auto popup = UICommentPopUp::Open(46);
  const auto picture = [&](int row) -> Ref<RawImage> {
    const auto cell = popup->Child<RecyclingList>("ScrollView")->CellAt<UICommentCell>(row);
    return cell ? cell->Child<RawImage>("Profile_RawImg") : nullptr;
  };
  app->WaitUntil([&] { return picture(0) && picture(1); });
  EXPECT_TRUE(picture(0)->IsGrey());
  EXPECT_TRUE(picture(1)->IsGrey());
  app->WaitUntil([&] { return picture(0)->GetTexture() != nullptr; });
  EXPECT_FALSE(picture(0)->IsGrey());
  EXPECT_TRUE(picture(1)->IsGrey());
}

}  // namespace
}  // namespace Trovi
