// Whatever a player sends, the state keeps a bounded amount of it.

#include "tests/fixture.h"

namespace sandbox {
namespace {

class Bounds : public SandboxTest {
 protected:
  Response DebugSlot(const Form& form) {
    Request request{.method = "POST",
                    .path = "/temp/ffmpeg/ffmpeg_command.php",
                    .headers = {{"Cookie", "PHPSESSID=" + session}, {"DeviceID", device}}};
    for (const auto& [key, value] : form) request.fields.push_back({key, value});
    return server->Handle(request);
  }
  size_t StateSize() { return Dump(Read("state")).size(); }
};

// A text that the state keeps is refused past its length, and a request past what any command takes is refused
// whole, so neither reaches the state.
TEST_F(Bounds, TextsThatTheStateKeepsAreBounded) {
  const std::string huge(2 << 20, 'x');
  const size_t before = StateSize();
  const struct {
    const char* code;
    const char* key;
    std::string value;
  } refused[] = {
      {"AI411", "profile", std::string(41, 'a')},
      {"AI411", "profile", huge},
      {"AI904", "push_token", std::string(4097, 'a')},
      {"AI904", "push_token", huge},
      {"AI203", "wallet_address", std::string(129, 'a')},
      {"AI203", "wallet_address", huge},
      {"AI103", "id", huge},
  };
  for (const auto& [code, key, value] : refused) {
    EXPECT_EQ(Result(code, {{key, value}, {"passwd", "wrong"}}), "bad_request") << code << " " << value.size();
  }
  EXPECT_EQ(Result("AI411", {{"profile", "소개는 마흔 글자까지: " + std::string(27, 'a')}}), "ok");
  EXPECT_LT(StateSize(), before + 1000);

  Form many;
  for (int i = 0; i < 400; ++i) many["f" + std::to_string(i)] = "1";
  EXPECT_EQ(Post("AI002", many).status, 413);
}

// Wrong logins are counted for any text up to a login's length, and forgotten once they count nothing.
TEST_F(Bounds, GuessTalliesExpire) {
  EXPECT_EQ(Result("AI103", {{"id", std::string(301, 'a')}, {"passwd", "x"}}), "bad_request");
  for (int i = 0; i < 50; ++i) LogIn("nobody" + std::to_string(i) + "@trovi.example", "wrong");
  EXPECT_EQ(Read("state").at("guesses").size(), 50);
  Wait(3601);
  LogIn("late@trovi.example", "wrong");
  EXPECT_EQ(Read("state").at("guesses").size(), 1);
}

// Codes sent to any number of phones are forgotten a day after they ran out, and the outbox keeps the latest hundred.
TEST_F(Bounds, TextsToPhonesAreForgotten) {
  const auto ask = [&](int number) {
    return Result("AI108", {{"receiver_hp", "0105555" + std::to_string(1000 + number)}, {"cert_no", ""}});
  };
  for (int i = 0; i < 120; ++i) ASSERT_EQ(ask(i), "ok") << i;
  EXPECT_EQ(Read("sms").size(), 100);
  Wait(86400 + 181);
  EXPECT_EQ(ask(0), "ok");
  EXPECT_EQ(Read("state").at("sms_codes").size(), 1);
}

// One member's comments on one video are bounded in number, as each is in length.
TEST_F(Bounds, AMemberLeavesABoundedNumberOfComments) {
  for (int i = 0; i < 100; ++i) ASSERT_EQ(Result("AI724", {{"video_idx", "64"}, {"content", "hi"}}), "ok") << i;
  EXPECT_EQ(Result("AI724", {{"video_idx", "64"}, {"content", "hi"}}), "error");
}

// The video maker's debug slot takes a command line from a member's session, keeps one for each member, and reads
// back only that member's.
TEST_F(Bounds, TheMakersDebugSlotIsEachMembersOwn) {
  EXPECT_EQ(DebugSlot({{"api", "upload"}, {"sendContent", "ffmpeg -i a.mp4 b.mp4"}}).body, "saved");
  EXPECT_EQ(DebugSlot({{"api", "upload"}, {"sendContent", std::string(17 << 10, 'a')}}).status, 413);
  EXPECT_EQ(DebugSlot({{"api", "download"}}).body, "ffmpeg -i a.mp4 b.mp4");

  const std::string mine = session;
  session = "";
  EXPECT_EQ(DebugSlot({{"api", "upload"}, {"sendContent", "rm"}}).status, 401);
  EXPECT_EQ(DebugSlot({{"api", "download"}}).status, 401);
  Control("member", {{"id", "other@trovi.example"}, {"password", "other1234!"}});
  LogIn("other@trovi.example", "other1234!");
  EXPECT_EQ(DebugSlot({{"api", "download"}}).body, "");
  session = mine;
  EXPECT_EQ(DebugSlot({{"api", "download"}}).body, "ffmpeg -i a.mp4 b.mp4");
}

// The log keeps the start of a long body or value, and no more.
TEST_F(Bounds, TheLogKeepsTheStartOfWhatIsLong) {
  const std::string log(60 << 10, 'l');
  Request request{"POST", "/api/qv_api.php", {}, {{"api_code", "AI900"}, {"log_content", log}}};
  request.body = "api_code=AI900&log_content=" + log;
  ASSERT_EQ(Json::parse(server->Handle(request).body).at("result"), "ok");
  const Json entry = Read("log").back();
  EXPECT_EQ(entry.at("values").at("log_content"), log.substr(0, 16 << 10));
  EXPECT_EQ(entry.at("body").get<std::string>().size(), 16 << 10);
}

}  // namespace
}  // namespace sandbox
