/*
 * Checks the server's common ground: the cipher and form parsing, refusals, the control token, the
 * masked log, push delivery, injected faults, paged lists and the files its data refers to.
 * Requests are handed straight to the server object, either through the fixture's helpers or built
 * by hand where a test needs its own headers, fields or body. The fixture's session and device
 * decide which member a command acts for, so the push test swaps both to act as two phones.
 */
#include <filesystem>
#include <set>

#include "base/text.h"
#include "pictures/easel.h"
#include "tests/fixture.h"

namespace sandbox {
namespace {

using Server = SandboxTest;

// The cipher text comes from the openssl program.
TEST(Wire, TheCipherAgreesWithOpenSsl) {
  // A fixed cipher text is compared because a mere round trip would also pass if both directions
  // shared one mistake.
  const Cipher cipher("phrase", "000102030405060708090a0b0c0d0e0f");
  EXPECT_EQ(cipher.Encrypt(R"({"score":7})"), "wLpgn0gh/Mn2NXCwQSqDyw==");
  EXPECT_EQ(cipher.Decrypt("wLpgn0gh/Mn2NXCwQSqDyw=="), R"({"score":7})");
  // "AAAA" is valid base64 but gives only three bytes, less than the 16-byte block that the short
  // text above fills. Unreadable input must yield an empty result.
  for (const char* damaged : {"", "====", "AAAA", "not base64"}) EXPECT_FALSE(cipher.Decrypt(damaged)) << damaged;
}

TEST(Wire, AFormKeepsItsOrderAndIsDecodedOnce) {
  std::vector<std::string> read;
  // %26 becomes an ampersand inside the value without splitting the field, and %252B becomes %2B,
  // not a plus. A name without an equals sign gets an empty value, and a lone percent sign stays
  // as it is.
  for (const Field& field : ParseForm("z=a%26b+%252B&a=&m&p=100%")) read.push_back(field.key + ":" + field.value);
  EXPECT_EQ(read, (std::vector<std::string>{"z:a&b %2B", "a:", "m:", "p:100%"}));
}

TEST_F(Server, RefusesWhatItCannotRead) {
  EXPECT_EQ(Result("AI999"), "unknown_command");
  EXPECT_EQ(Result("AI316", {{"missionId", "1"}}), "bad_request");
  // A number must be read to its end: "1x" does not pass as 1.
  EXPECT_EQ(Result("AI316", {{"mission_id", "1x"}}), "bad_request");
  EXPECT_EQ(Get("/uploads/../state.json").status, 404);
  EXPECT_EQ(server
                ->Handle({.method = "POST",
                          .path = "/control/faults",
                          .headers = ControlHeaders("/control/faults"),
                          .body = R"({"kind":"reply"})"})
                .status,
            400);
}

// The control address steers the whole server, and the saved state holds every password and authenticator secret.
TEST_F(Server, TheControlAddressWantsItsTokenAndTheStateIsTheOwnersAlone) {
  // The last token is the right one with a character added, which a comparison of only the leading
  // part would accept.
  for (const std::string& token : {std::string(), std::string("0123"), server->ControlToken() + "0"}) {
    const Request request{.method = "GET", .path = "/control/member", .headers = {{"X-Control-Token", token}}};
    EXPECT_EQ(server->Handle(request).status, 403) << token;
  }
  // This well-formed change lacks the token. The points read next show that it was not carried out
  // before being refused.
  EXPECT_EQ(server->Handle({.method = "POST", .path = "/control/member", .body = R"({"points": 0})"}).status, 403);
  EXPECT_EQ(Read("member").at("points"), 12500);
  EXPECT_EQ(server->ControlToken().size(), 32u);

  using enum std::filesystem::perms;
  // Masking with all leaves only the read, write and execute bits to compare.
  const auto mode = [](const std::string& path) { return std::filesystem::status(path).permissions() & all; };
  EXPECT_EQ(mode(folder), owner_all);
  EXPECT_EQ(mode(folder + "/state.json"), owner_read | owner_write);
  // A damaged state is kept aside as closely as the state itself.
  WriteFile(folder + "/state.json", "{\"members\"");
  // The server must start although the JSON breaks off, moving the file aside under the name
  // checked next.
  Start();
  EXPECT_EQ(mode(folder + "/state.json.damaged"), owner_read | owner_write);
}

// The log shows no password, code, token or cookie, as the app's own log does not; a test asks for the one value it
// needs by the request's number.
TEST_F(Server, TheLogMasksCredentialsAndTellsOneValueOnlyWhenAskedForIt) {
  // The parsed fields and the raw body are passed separately, so the password reaches the log by
  // two ways and must be masked in both.
  server->Handle({.method = "POST",
                  .path = "/api/qv_api.php",
                  .fields = {{"api_code", "AI103"}, {"id", kId}, {"passwd", kPassword}},
                  .body = "api_code=AI103&id=walker%40trovi.example&passwd=trovi1234%21"});
  Send("AI602", {{"data", Enciphered({{"amount", "1"}, {"passwd", kPassword}, {"otp_number", "123456"}})}});
  Send("AI755", {{"productCode", "lp_1000"}, {"purchaseToken", "receipt-secret"}});
  const Json log = Read("log");
  const std::string text = Dump(log);
  for (const std::string& secret :
       {std::string(kPassword), session, std::string("123456"), std::string("receipt-secret")}) {
    EXPECT_EQ(text.find(secret), std::string::npos) << secret;
  }
  // The login, the order and the receipt were the last three logged requests, so they are found by
  // counting from the end. Another logged request sent in between would shift these positions.
  const Json& login = log.at(log.size() - 3);
  EXPECT_EQ(login.at("values").at("id"), kId);
  EXPECT_EQ(login.at("values").at("passwd"), "***");
  EXPECT_EQ(login.at("body"), "api_code=AI103&id=walker%40trovi.example&passwd=***");
  const Json& order = log.at(log.size() - 2);
  EXPECT_EQ(order.at("deciphered").at("data").at("amount"), "1");
  EXPECT_EQ(order.at("deciphered").at("data").at("otp_number"), "***");
  // The log shows the deciphered fields with only the credentials masked, but hides the enciphered
  // original whole, since that text still contains them.
  EXPECT_EQ(order.at("values").at("data"), "***");
  EXPECT_EQ(order.at("headers").at("Cookie"), "***");

  // The kind is "field", "header" or "body" and goes in as the name of a request field, with the
  // wanted name as its value.
  const auto unmasked = [this](int64_t number, const std::string& kind, const std::string& name) {
    const Request request{.method = "GET",
                          .path = "/control/log/unmasked",
                          .headers = ControlHeaders("/control/"),
                          .fields = {{"number", std::to_string(number)}, {kind, name}}};
    return Json::parse(server->Handle(request).body);
  };
  EXPECT_EQ(unmasked(login.at("number"), "field", "passwd").at("value"), kPassword);
  EXPECT_EQ(unmasked(order.at("number"), "field", "data").at("deciphered").at("otp_number"), "123456");
  // The header was sent as Cookie and is asked for in lower case, so the lookup must ignore case.
  EXPECT_EQ(unmasked(order.at("number"), "header", "cookie").at("value"), "PHPSESSID=" + session);
  EXPECT_EQ(unmasked(login.at("number"), "body", "1").at("value"),
            "api_code=AI103&id=walker%40trovi.example&passwd=trovi1234%21");
  // A number and name that match no logged value give null, not a value from another request.
  EXPECT_TRUE(unmasked(order.at("number").get<int64_t>() + 1, "field", "data").is_null());
}

// A receipt's transaction identifier, the cloud recognition's key and an Authorization header are credentials too.
TEST_F(Server, TheLogMasksReceiptIdentifiersCloudKeysAndAuthorization) {
  Send("AI756",
       {{"productCode", "lp_1000"}, {"transactionId", "t-1"}, {"originalTransactionIdentifier", "receipt-id"}});
  server->Handle({.method = "POST",
                  .path = "/cloud/recognize",
                  .headers = {{"Authorization", "Bearer cloud-bearer"}},
                  .fields = {{"access_key", "cloud-key"}, {"sdk_version", "1"}},
                  .body = "access_key=cloud-key&sdk_version=1"});
  const Json log = Read("log");
  for (const char* secret : {"receipt-id", "cloud-key", "cloud-bearer"}) {
    EXPECT_EQ(Dump(log).find(secret), std::string::npos) << secret;
  }
  const Json& receipt = log.at(log.size() - 2);
  // This identifier stays readable while the original one is masked, so masking goes by the exact
  // field and not by every name that mentions a transaction.
  EXPECT_EQ(receipt.at("values").at("transactionId"), "t-1");
  EXPECT_EQ(receipt.at("values").at("originalTransactionIdentifier"), "***");
  const Json& frame = log.back();
  EXPECT_EQ(frame.at("values").at("access_key"), "***");
  EXPECT_EQ(frame.at("body"), "access_key=***&sdk_version=1");
  EXPECT_EQ(frame.at("headers").at("Authorization"), "***");
}

// A push is addressed to a member and reaches only the phone whose token that member's live session registered; a
// request without such a token takes nothing, and a phone signed in as another member gets that member's alone.
TEST_F(Server, APushReachesOnlyThePhoneThatItsMembersSessionRegistered) {
  // The poll carries only the push token, no session or device, so the server has to find the
  // member through the token's registration.
  const auto poll = [this](const std::string& token) {
    return server->Handle({.method = "GET", .path = "/push", .headers = {{"Authorization", "Bearer " + token}}});
  };
  // Reading takes the messages away: the second poll of the walker's phone below returns an empty
  // list with status 200, not 401.
  const auto titles = [&](const std::string& token) {
    std::vector<std::string> seen;
    const Response answer = poll(token);
    EXPECT_EQ(answer.status, 200) << token;
    for (const Json& message : Json::parse(answer.body).value("messages", Json::array())) {
      seen.push_back(message.at("title"));
    }
    return seen;
  };
  using Titles = std::vector<std::string>;
  // Logging in as the other member replaces the fixture's session, so the walker's is kept here
  // for the return at the end.
  const std::string walker = session;
  ASSERT_EQ(Result("AI904", {{"push_token", "walker-phone"}}), "ok");
  Control("member", {{"id", "other@trovi.example"}, {"password", "other1234!"}});
  device = "other phone";
  LogIn("other@trovi.example", "other1234!");
  ASSERT_EQ(Result("AI904", {{"push_token", "other-phone"}}), "ok");
  // Without an id the push goes to the ready member; the next one names its receiver.
  Control("push", {{"title", "for walker"}});
  Control("push", {{"id", "other@trovi.example"}, {"title", "for other"}});

  EXPECT_EQ(server->Handle({.method = "GET", .path = "/push"}).status, 401);
  EXPECT_EQ(poll("").status, 401);
  EXPECT_EQ(poll("guessed").status, 401);
  // The other phone asks first although the walker's message was pushed first, so a single shared
  // queue would hand it the wrong one.
  EXPECT_EQ(titles("other-phone"), Titles{"for other"});
  EXPECT_EQ(titles("walker-phone"), Titles{"for walker"});
  EXPECT_EQ(titles("walker-phone"), Titles{});

  // The walker's phone signed in as the other member: the walker's messages wait, and a logout ends the delivery.
  ASSERT_EQ(Result("AI904", {{"push_token", "walker-phone"}}), "ok");
  // The walker's token now belongs to the other member's session. This message must neither reach
  // that phone nor be lost by the empty poll.
  Control("push", {{"title", "for walker again"}});
  EXPECT_EQ(titles("walker-phone"), Titles{});
  // The logout ends the other member's session and with it the token's registration, so the token
  // is refused outright.
  ASSERT_EQ(Result("AI104"), "ok");
  EXPECT_EQ(poll("walker-phone").status, 401);
  // Session and device go back together, and registering the token again releases the message that
  // waited.
  session = walker;
  device = "phone";
  ASSERT_EQ(Result("AI904", {{"push_token", "walker-phone"}}), "ok");
  EXPECT_EQ(titles("walker-phone"), Titles{"for walker again"});
}

TEST_F(Server, AFaultMeetsOnlyItsTargetAndPerformsOnlyWhenTold) {
  // Both faults wait for AI112 and are used in the order given. The MyInfo calls in between must
  // neither meet nor consume them.
  Control("faults", {{"target", "AI112"}, {"kind", "status"}, {"status", 503}});
  Control("faults", {{"target", "AI112"}, {"kind", "drop"}, {"perform", true}});
  EXPECT_EQ(MyInfo()["haveLeafletPoint"], 12500);
  EXPECT_EQ(Post("AI112").status, 503);
  // Unchanged points show that the 503 was answered without running the command.
  EXPECT_EQ(MyInfo()["haveLeafletPoint"], 12500);
  // This fault performs the command and then drops the reply, so the next AI112 reports an
  // overlap, as a repeat after a success does.
  EXPECT_TRUE(Post("AI112").drop);
  EXPECT_EQ(Read("log").back()["fault"], "drop");
  EXPECT_EQ(Result("AI112"), "overlap");
}

TEST_F(Server, ChaosRepeatsWithItsSeed) {
  const auto run = [this] {
    // Setting the chaos again restarts its random sequence; without this the second run would
    // continue the first one's and differ.
    Control("chaos", {{"seed", 5}, {"one_in", 3}, {"kinds", {"status"}}});
    std::string failures;
    for (int sent = 0; sent < 30; ++sent) failures += Post("AI001").status == 500 ? 'x' : '.';
    return failures;
  };
  const std::string first = run();
  EXPECT_EQ(run(), first);
  // Two runs without any failure, or with nothing else, would also be equal, so both outcomes must
  // occur.
  EXPECT_NE(first.find('x'), std::string::npos);
  EXPECT_NE(first.find('.'), std::string::npos);
}

TEST_F(Server, NumberedListsEndWhereTheySayAndTakePageZeroAsTheFirst) {
  for (const char* kind : {"latest", "best", "follow"}) {
    const auto page = [&](int number) {
      return Send("AI762", {{"data_type", kind}, {"page", std::to_string(number)}, {"limit", "20"}});
    };
    Json first = page(0);
    EXPECT_EQ(first, page(1));
    // A set counts each video once, so a row repeated on two pages or missing between them makes
    // its size differ from total_count.
    std::set<int> seen;
    for (int number = 1; number <= first["total_page"]; ++number) {
      Json reply = page(number);
      for (const Json& video : reply["videos"]) seen.insert(video["idx"].get<int>());
    }
    EXPECT_EQ(seen.size(), first["total_count"]) << kind;
    // The page after the last must be empty instead of repeating the last one.
    EXPECT_TRUE(page(first["total_page"].get<int>() + 1)["videos"].empty());
  }
}

TEST_F(Server, EveryAddressThatItsDataNamesIsServed) {
  const Easel easel;
  std::set<std::string> paths;
  for (const auto& file : std::filesystem::recursive_directory_iterator(BuildFolder() + "/sandbox/data")) {
    if (file.path().extension() != ".json") continue;
    // Removing the server placeholder turns full addresses into paths, and flatten brings nested
    // values up to one level, so that a single loop sees them all.
    for (const Json& value : Json::parse(ReplaceAll(ReadFile(file.path()).value(), "{server}", "")).flatten()) {
      const std::string text = value.is_string() ? value.get<std::string>() : "";
      if (text.starts_with("/pictures/") || text.starts_with("/pages/")) paths.insert(text);
    }
  }
  // With no paths collected the loop below would pass without checking anything.
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) EXPECT_EQ(Get(path).status, 200) << path;
  // The partner-store list that the older barcode popup opens is served.
  EXPECT_EQ(Get("/app/store_list.html").status, 200);
  EXPECT_EQ(Get("/app/nothing.html").status, 404);
}

}  // namespace
}  // namespace sandbox
