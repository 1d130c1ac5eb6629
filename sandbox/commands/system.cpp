// What the app asks before and around a login: its version, its configuration, the keep-alive, logs and push.

#include "base/calendar.h"
#include "commands/families.h"
#include "world/sessions.h"

namespace sandbox {
namespace {

// A phone's push address is a few hundred characters.
constexpr size_t kLongestPushToken = 4096;

Json GetPolicyURL(Call& call) {
  return {{"marketing", call.world.Url("/pages/marketing")},
          {"privacy", call.world.Url("/pages/privacy")},
          {"service", call.world.Url("/pages/terms-of-service")},
          {"position", call.world.Url("/pages/location-terms")}};
}

Json GetAppVersion(Call& call) {
  const Json& version = call.world.Content("rules").at("app_version");
  const std::string& host = call.world.Setup().address;
  return {{"app_version", version},
          {"appVersion", {{"android", version}, {"iOS", version}}},
          {"loadHostURL", {{"android", host}, {"iOS", host}}},
          {"awsHostURL", {{"videoUploader", host + "/api/upload.php"}}},
          {"cdn_host_url", host + "/"}};
}

Json GetAppConfig(Call& call) {
  Json reply = call.world.Content("app_config");
  const std::string now = FormatTime(call.world.Now());
  reply["configData"].update({{"serverTime", now},
                              {"chkHeartSystemTime", now},
                              {"recommenderLeafletPoint", call.world.Content("rules").at("recommender_points")}});
  reply["mainRollingMsg"] = call.world.Content("rolling_lines").at("main");
  reply["airdropData"] = Json::array();
  for (const Json& token : call.world.Content("tokens")) {
    Json airdrop = token.at("airdrop");
    airdrop.update({{"symbol", token.at("symbol")}, {"img", token.at("image")}, {"symbol_url", token.at("image")}});
    reply["airdropData"].push_back(airdrop);
  }
  return reply;
}

Json GetAppBlockList(Call& call) { return call.world.Content("rules").at("blocked_apps"); }

// The request log is all the record that these two need.
Json SaveAppLog(Call& call) {
  call.Text("log_content");
  return {};
}

Json SetGPSLog(Call& call) {
  call.Real("lat");
  call.Real("lng");
  return {};
}

Json SetPushStatus(Call& call) {
  call.Member()["push_status"] = call.Integer("status") != 0 ? 1 : 0;
  return {};
}

Json SetPushToken(Call& call) {
  call.Text("push_token", kLongestPushToken);  // a longer one is refused
  call.Member()["push_token"] = call.Text("push_token");
  SetSessionPushToken(call.world, call.SessionId(), call.Text("push_token"));
  return {};
}

Response Ping(Call& call, const std::string&) {
  return Reply([&] {
    call.Member();
    return Json();
  });
}

// The phone's push service asks with its token, as a real one is reached; a member's messages wait until the session
// that registered the phone's token (904) asks for them.
Response TakePushMessages(Call& call, const std::string&) {
  constexpr std::string_view kScheme = "Bearer ";
  const std::string authorization = call.request.Header("Authorization");
  const std::string token = authorization.starts_with(kScheme) ? authorization.substr(kScheme.size()) : "";
  Json* member = MemberOfPushToken(call.world, token);
  if (!member) return {.status = 401, .body = R"({"error": "unknown push token"})"};
  Json messages = std::exchange((*member)["push_queue"], Json::array());
  return {.body = Dump({{"messages", messages.is_array() ? messages : Json::array()}})};
}

Response AcceptLogPost(Call&, const std::string&) {
  return Reply([] { return Json(); });
}

}  // namespace

void AddSystemCommands(Routes& routes) {
  routes.ForAnyone(1, GetPolicyURL);
  routes.ForAnyone(2, GetAppVersion);
  routes.ForAnyone(3, GetAppConfig);
  routes.ForAnyone(4, GetAppBlockList);
  routes.ForAnyone(900, SaveAppLog);
  routes.ForMembers(901, SetGPSLog);
  routes.ForMembers(903, SetPushStatus);
  routes.ForMembers(904, SetPushToken);
  routes.AddAddress("/ping", Ping);
  routes.AddAddress("/push", TakePushMessages);
  routes.AddAddress("/temp/data/video_log.php", AcceptLogPost);
  routes.AddAddress("/temp/data/loading_test.php", AcceptLogPost);
}

}  // namespace sandbox
