#include <set>

#include "api/tests/api_test.h"
#include "api/tests/command_table.h"
#include "api/tests/samples.h"
#include "core/popup/ui_popup_manager.h"
#include "net/command/ui_progress_bar_popup.h"
#include "net/command/web_net.h"
#include "net/session.h"

namespace Trovi::API {
namespace {

using enum CommandCase::Manner;
using testing::IsEmpty;

constexpr char kOk[] = R"({"result": "ok"})";

bool IsBusy() { return FindOpenPopup<UIProgressBarPopUp>() != nullptr; }

// A record may hold members that its reply does not send, and in any order.
void ExpectHolds(const Json& record, const Json& sent, const std::string& path = "reply") {
  if (sent.IsObject()) {
    for (const auto& [key, value] : sent.Members()) ExpectHolds(record[key], value, path + "." + key);
  } else if (sent.IsArray()) {
    EXPECT_EQ(record.Size(), sent.Size()) << path;
    for (size_t i = 0; i < sent.Size(); ++i) ExpectHolds(record[i], sent[i], path + "[]");
  } else {
    EXPECT_EQ(record.Dump(), sent.Dump()) << path;
  }
}

// An order's outcome is unknown to the app when its answer is lost, so the player is sent to look at what it changed.
bool IsOrder(const CommandCase& row) { return row.manner == Order || row.manner == Start; }
const char* UnsureNotice(const CommandCase& row) { return row.unsureNotice ? row.unsureNotice : kOrderUnsureNotice; }

Json SampleAnswer(const CommandCase& row) { return SampleObject(row.reply).Set("result", "ok"); }

class EveryCommandTest : public ApiTest {
 protected:
  EveryCommandTest() {
    // The sample reply to the version check names a host that does not exist.
    for (const CommandCase& row : CommandTable()) row.fill().FixUrl = server.Url() + "/api/qv_api.php";
    Log::SetPrintLevel(Log::Level::Fault);  // a sweep logs an error for every command
  }
  ~EveryCommandTest() override { Log::SetPrintLevel(Log::Level::Warning); }

  // Sends the command with sample values and steps until it has ended.
  void SendSample(const CommandCase& row) {
    ApiDataBase& command = row.fill();
    heard.reset();
    failed = false;
    if (row.listen) row.listen({this, [this](const Json& reply) { heard = reply; }});
    Session::SetId(kSampleMark);

    command.Request({this, [this] { failed = true; }});
    EXPECT_EQ(IsBusy(), row.manner != Quiet && row.manner != QuietSpends);
    app->WaitUntil([] { return !TroviWebNet::Instance()->Send(); });
    EXPECT_FALSE(command.IsInFlight());
    EXPECT_FALSE(IsBusy());
  }

  // Runs `check` for each row, under the row's code.
  template <class Check>
  void ForEachRow(Check check) {
    for (const CommandCase& row : CommandTable()) {
      SCOPED_TRACE(row.code);
      check(row);
      Scene();
    }
    EXPECT_FALSE(app->Logged(kSampleMark));
  }

  std::optional<Json> heard;
  bool failed = false;
};

void ExpectPosted(const SeenRequest& seen, const CommandCase& row) {
  if (row.code == "AI-001") {
    EXPECT_EQ(seen.method, "GET");
    EXPECT_THAT(seen.keys, IsEmpty());
    return;
  }
  std::vector<std::string> keys{"api_code", "return_type"};
  const Json form = SampleObject(row.keys);
  for (const auto& [key, value] : form.Members()) {
    if (value.IsObject()) {
      EXPECT_EQ(seen.entry["parts"][keys.size()]["size"], value["size"]) << key;
    } else {
      EXPECT_EQ(seen.Value(key), value.AsString());
    }
    keys.push_back(key);
  }
  EXPECT_EQ(seen.keys, keys);
  EXPECT_EQ(seen.Value("api_code"), row.code);
  EXPECT_EQ(seen.Value("return_type"), "json");
}

TEST_F(EveryCommandTest, TheTableCoversTheRegistry) {
  std::set<API_TYPE> types;
  for (const CommandCase& row : CommandTable()) {
    const ApiDataBase::Info& info = row.fill().GetInfo();
    types.insert(info.type);
    EXPECT_EQ(info.timeOut, row.code == "AI212" ? 30 : 10) << row.code;
    EXPECT_EQ(info.urlType == ApiDataBase::URL_TYPE::UPLOAD_TYPE, row.code == "AI744") << row.code;
  }
  EXPECT_EQ(types.size(), 173u);
  EXPECT_EQ(TroviWebNetManager::Instance()->Count(), 173u);
}

TEST_F(EveryCommandTest, PostsItsKeysInOrderAndReadsItsReplyExactly) {
  ForEachRow([this](const CommandCase& row) {
    const Json answer = SampleAnswer(row);
    server.ClearLog();
    server.ClearFaults();
    server.Reply("any", answer.Dump());
    server.Reply("any", kOk, Sandbox::kAlways);  // for what its handler sends
    SendSample(row);

    ExpectPosted(server.Requests("any").at(0), row);
    EXPECT_FALSE(failed);
    EXPECT_EQ(heard.has_value(), row.listen != nullptr);
    ExpectHolds(heard ? *heard : row.decode(answer), answer);
    TakeNotices();
  });
}

// Answers that no handler may see. Each ends in one notice.
struct BadAnswer {
  const char* name;
  void (*arrange)(Sandbox&);
  const char* notice;
};

void PrintTo(const BadAnswer& bad, std::ostream* out) { *out << bad.name; }

void Always(Sandbox& server, std::string_view body) { server.Reply("any", body, Sandbox::kAlways); }
void Always(Sandbox& server, const char* kind, Json options) {
  server.Fault("any", kind, Sandbox::kAlways, std::move(options));
}

const BadAnswer kBadAnswers[] = {
    {"Refused", [](Sandbox& server) { server.Stop(); }, kNetworkNotice},
    {"TimeOut",
     [](Sandbox& server) {
       Always(server, "hang", Json::Object({{"ms", 20}}));
     },
     kNetworkNotice},
    {"Status500", [](Sandbox& server) { Always(server, "status", {}); }, kNetworkNotice},
    {"Empty", [](Sandbox& server) { Always(server, "empty", {}); }, kUnreadableNotice},
    {"Html", [](Sandbox& server) { Always(server, "html", {}); }, kUnreadableNotice},
    {"Cut",
     [](Sandbox& server) {
       Always(server, R"({"result": "ok", "data": {"passwd_token": "s3cret", "sess_id": "s3cret)");
     },
     kUnreadableNotice},
    {"DeepNesting",
     [](Sandbox& server) {
       Always(server, R"({"result": "ok", "data": )" + std::string(2000, '[') + std::string(2000, ']') + "}");
     },
     kUnreadableNotice},
    {"NotAnObject", [](Sandbox& server) { Always(server, R"(["ok"])"); }, kUnreadableNotice},
    {"NotLogin", [](Sandbox& server) { server.Refuse("any", "not_login", "다시 로그인", Sandbox::kAlways); },
     "다시 로그인"},
    {"LoginChanging", [](Sandbox& server) { server.Refuse("any", "login_changing", "다른 기기", Sandbox::kAlways); },
     "다른 기기"},
};

class BadAnswerTest : public EveryCommandTest, public testing::WithParamInterface<BadAnswer> {};

TEST_P(BadAnswerTest, EndsInOneNoticeAndStallsNothing) {
  const BadAnswer& bad = GetParam();
  const std::string_view name = bad.name;
  if (name == "TimeOut") ShortenTimeOuts(0.005);
  bad.arrange(server);
  ForEachRow([&](const CommandCase& row) {
    const auto seenByServer = [&] { return name == "TimeOut" ? server.Count(row.code) : 0; };
    const int before = ExchangeCount(), seenBefore = seenByServer();
    SendSample(row);
    const int attempts = ExchangeCount() - before, seen = seenByServer() - seenBefore;
    EXPECT_TRUE(failed);
    EXPECT_FALSE(heard);

    const auto notices = TakeNotices();
    // An app log is mostly the report of such an answer, which has had its notice.
    const bool unsure = IsOrder(row) && !name.starts_with("NotLogin") && !name.starts_with("LoginChanging");
    if (row.code != "AI900" || !notices.empty()) {
      EXPECT_THAT(notices, ElementsAre(unsure ? UnsureNotice(row) : bad.notice));
    }
    // Without an answer, a request that reached the server may have been taken there.
    const bool reached = name == "Status500" || name == "TimeOut";
    if (!reached && name != "Refused") {
      EXPECT_GE(attempts, 1);
    } else if (IsOrder(row)) {
      EXPECT_EQ(attempts, 1);
    } else if (row.manner != Spends && row.manner != QuietSpends) {
      EXPECT_EQ(attempts, 4);
    } else if (name == "TimeOut") {
      // One that timed out before its connection was made, as on a busy machine, is sent again: the server never saw
      // it.
      EXPECT_LE(seen, 1);
      EXPECT_LE(attempts, 4);
    } else {
      EXPECT_EQ(attempts, reached ? 1 : 4);
    }
  });
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, BadAnswerTest, testing::ValuesIn(kBadAnswers),
                         testing::PrintToStringParamName());

// The answer with the result "ok" and every other member replaced by `value`.
Json WithEveryMember(const CommandCase& row, const Json& value) {
  Json answer = Json::Object({{"result", "ok"}});
  const Json sample = SampleObject(row.reply);
  for (const auto& member : sample.Members()) answer.Set(member.key, value);
  return answer;
}

class OddReplyTest : public EveryCommandTest {
 protected:
  void SendAnswered(const CommandCase& row, const Json& answer) {
    server.ClearFaults();
    server.Reply("any", answer.Dump());
    server.Reply("any", kOk, Sandbox::kAlways);
    SendSample(row);
  }

  void ExpectDefaults(const CommandCase& row, const Json& answer) {
    SendAnswered(row, answer);
    // Only the random token game cannot go on without a member: its enciphered session.
    EXPECT_EQ(failed, row.code == "AI319");
    EXPECT_EQ(heard.has_value(), row.listen != nullptr);
    TakeNotices();
  }
};

TEST_F(OddReplyTest, MissingMembersKeepTheirDefaults) {
  ForEachRow([this](const CommandCase& row) { ExpectDefaults(row, Json::Parse(kOk)); });
}

TEST_F(OddReplyTest, NullMembersKeepTheirDefaults) {
  ForEachRow([this](const CommandCase& row) { ExpectDefaults(row, WithEveryMember(row, nullptr)); });
}

TEST_F(OddReplyTest, MembersOfTheWrongTypeReachNoHandler) {
  const Json fitsNothing = Json::Array({Json::Array({kSampleMark})});
  ForEachRow([&](const CommandCase& row) {
    if (row.reply.empty()) return;
    SendAnswered(row, WithEveryMember(row, fitsNothing));
    EXPECT_TRUE(failed);
    EXPECT_FALSE(heard);
    EXPECT_THAT(TakeNotices(), ElementsAre(IsOrder(row) ? UnsureNotice(row) : kUnreadableNotice));
  });
}

}  // namespace
}  // namespace Trovi::API
