/*
 * Checks the upload of a finished post from the description to the server's answer, without
 * sending anything. OtherInfo turns the description into ordered text fields, Build puts them
 * behind the code and the two files, and Read turns the response into an Outcome. The unique name,
 * the log line for an unreadable answer and the memo check are tested on their own. The session id
 * is the one piece of shared state that a test here changes.
 */
#include <gmock/gmock.h>

#include "net/session.h"
#include "video_maker/upload/upload_request.h"

namespace Trovi {
namespace {

using testing::ElementsAre;
using testing::Pair;
namespace Upload = VideoUpload;

TEST(PostUploadRequest, TheDescriptionGoesInTheWiresOrderWithItsOddFlags) {
  // The sharing and reply flags are left at their defaults, which come out as secret N and
  // comments Y.
  const Upload::Description description{
      .memo = " #산책 오늘  ", .lng = 126.9779692, .lat = 37.566535, .width = 720, .height = 1280, .soundId = 12};
  // ElementsAre fixes the order as well as the values. Coordinates are written with eight
  // decimals, and the memo keeps its outer spaces.
  EXPECT_THAT(
      Upload::OtherInfo(description, "0302202663907408000000000"),
      ElementsAre(Pair("video_filename", "0302202663907408000000000.mp4"),
                  Pair("thumb_filename", "0302202663907408000000000.png"),
                  Pair("snapshot_filename", "0302202663907408000000000.png"), Pair("lng", "126.97796920"),
                  Pair("lat", "37.56653500"), Pair("secret_flag", "N"), Pair("comment_flag", "Y"),
                  Pair("display_flag", "Y"), Pair("memo", " #산책 오늘  "), Pair("mentions", "[]"),
                  Pair("stickers", "[]"), Pair("width", "720"), Pair("height", "1280"), Pair("sound_id", "12")));

  // Secret, no comments and no sound.
  const auto other = Upload::OtherInfo({.shared = false, .reply = false}, "x");
  using Field = std::pair<std::string, std::string>;
  // These indexes follow the order pinned above, so a field inserted earlier shifts them.
  EXPECT_EQ(other[5], Field("secret_flag", "Y"));
  EXPECT_EQ(other[6], Field("comment_flag", "N"));
  EXPECT_EQ(other[3], Field("lng", "0.00000000"));
  EXPECT_EQ(other.back(), Field("sound_id", "-1"));
}

// 2 March 2026 at noon is 63,908,049,600 seconds after the start of the year 1.
TEST(PostUploadRequest, TheUniqueNameIsTheDateThenTheTicks) {
  // The date is written month, day, year: 03022026. The ticks are tenths of a microsecond, so the
  // seconds above times 10,000,000 give the 18 digits after it.
  EXPECT_EQ(Upload::UniqueVideoName(DateTime(2026, 3, 2, 12)), "03022026639080496000000000");
  // 7 ms is 70,000 ticks, so names made within the same second still differ.
  EXPECT_EQ(Upload::UniqueVideoName(DateTime(2026, 3, 2, 12).AddMilliseconds(7)), "03022026639080496000070000");
}

TEST(PostUploadRequest, TheFilesFollowTheCodeWithTheirFixedNames) {
  // The two files get different bytes, so that a swap of video and thumbnail would show in part 3.
  const auto request = Upload::Build("http://127.0.0.1:1/api", {{"Cookie", "PHPSESSID=s"}}, "AI699", ToBytes("mp4"),
                                     ToBytes("png"), Upload::OtherInfo({.memo = "#a"}, "n"));
  EXPECT_EQ(request.method, platform::HttpRequest::Method::PostMultipart);
  EXPECT_EQ(request.timeOut, 40);
  EXPECT_TRUE(request.atMostOnce);
  // Four leading parts, which are the code, the format and two files, plus the 14 description
  // fields.
  ASSERT_EQ(request.parts.size(), 18u);
  EXPECT_EQ(request.parts[0].name, "api_code");
  EXPECT_EQ(ToText(request.parts[0].data), "AI699");
  EXPECT_EQ(ToText(request.parts[1].data), "json");
  EXPECT_EQ(request.parts[2].fileName, "fileUpload.mp4");
  EXPECT_EQ(request.parts[2].contentType, "video/mp4");
  EXPECT_EQ(request.parts[3].fileName, "thumbnailUpload.png");
  EXPECT_EQ(request.parts[3].contentType, "image/png");
  EXPECT_EQ(ToText(request.parts[3].data), "png");
  EXPECT_EQ(request.parts[17].name, "sound_id");
  // A text field carries no file name, unlike the two file parts.
  EXPECT_TRUE(request.parts[17].fileName.empty());
}

// Success depends on the result field, not on the HTTP status alone: a 200 without that field
// fails. The result is handed on in lower case, so "OK" is compared as "ok". The percent-encoded
// row would not parse as JSON unless it were decoded first.
TEST(PostUploadRequest, TheAnswerIsDecodedThenReadAndOnlyOkInAnyCaseSucceeds) {
  struct Case {
    platform::HttpResponse response;
    bool success;
    std::string message;
    std::string result;
  };
  const auto body = [](std::string text) { return platform::HttpResponse{.status = 200, .body = ToBytes(text)}; };
  const std::vector<Case> cases = {
      {body(R"({"result":"OK"})"), true, "", "ok"},
      {body("%7B%22result%22%3A%22ok%22%2C%22result_text%22%3A%22%EC%99%84%EB%A3%8C%22%7D"), true, "완료", "ok"},
      {body(R"({"result_text":"no result"})"), false, "no result", ""},
      {body(R"({"result":"login_changing","result_text":"다른 기기"})"), false, "다른 기기", "login_changing"},
      {body("<html>busy</html>"), false, "", ""},
      {{.error = "HTTP 503", .status = 503}, false, "HTTP 503", ""},
  };
  for (const Case& test : cases) {
    const Upload::Outcome outcome = Upload::Read(test.response);
    EXPECT_EQ(outcome.success, test.success) << test.response.Text();
    // An empty message in a row means it is not compared, since the HTML row gets the parser's own
    // wording.
    if (!test.message.empty()) {
      EXPECT_EQ(outcome.message, test.message) << test.response.Text();
    }
    EXPECT_EQ(outcome.result, test.result) << test.response.Text();
  }
  const Upload::Outcome unreadable = Upload::Read(body("not json"));
  EXPECT_TRUE(unreadable.unreadable);
  EXPECT_FALSE(unreadable.message.empty());  // the reading's own error
  // Valid JSON that lacks a result is a failure, yet it still counts as readable.
  EXPECT_FALSE(Upload::Read(body(R"({"result_text":"no result"})")).unreadable);
}

// The log shows the answer as it was read, decoded, and never the session it may quote.
TEST(PostUploadRequest, AnUnreadableAnswerIsLoggedDecodedWithItsSessionStarredOut) {
  // The id must be set before the log line is made, because the masking looks for the current
  // session's id in the text.
  Session::SetId("s3cr3tsess");
  const platform::HttpResponse page{.status = 200, .body = ToBytes("%3Chtml%3Ebusy s3cr3tsess%3C%2Fhtml%3E")};
  EXPECT_EQ(Upload::UnreadableAnswerLog(page, "parse error"),
            "downloadContent:<html>busy ***</html>  stackTrace:parse error");
  // The id outlives this test, so it is replaced here to keep it from reaching later ones.
  Session::SetId("");
}

// The blank check comes before the hashtag check, so three spaces get the first message. A hashtag
// further along does not help, while leading spaces do no harm and a lone # is enough. An empty
// problem means the memo is accepted.
TEST(PostUploadRequest, AMemoMustBeginWithAHashtagOnceTrimmed) {
  for (const auto& [memo, problem] :
       std::vector<std::pair<std::string, std::string>>{{"", "해시 태그 값을 입력해 주세요"},
                                                        {"   ", "해시 태그 값을 입력해 주세요"},
                                                        {"산책 #동네", "해시 태그 맨 앞에 '#' 을 입력해주세요."},
                                                        {"  #동네 산책", ""},
                                                        {"#", ""}}) {
    EXPECT_EQ(Upload::MemoProblem(memo), problem) << memo;
  }
}

}  // namespace
}  // namespace Trovi
