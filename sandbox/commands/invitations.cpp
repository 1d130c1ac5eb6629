// Friends invited by text message, and the reward for each one who joined.

#include "base/text.h"
#include "commands/families.h"
#include "commands/paging.h"
#include "world/points.h"

namespace sandbox {
namespace {

// An invitation's status: 0 sent, 1 the friend joined, 2 its reward was paid.
constexpr int kJoined = 1;
constexpr int kRewarded = 2;

std::string Digits(const std::string& text) {
  std::string digits;
  for (const char c : text) {
    if (c >= '0' && c <= '9') digits += c;
  }
  return digits;
}

// The list is the member's own, seeded once from data/invitations.json for the members it names.
Json& Invitations(Call& call) {
  Json& member = call.Member();
  if (member.contains("invitations")) return member["invitations"];
  Json& list = member["invitations"] = Json::array();
  const Json& seeded = call.world.Content("invitations").at("seeded");
  for (const Json& seed : seeded.value(member.at("id").get<std::string>(), Json::array())) {
    list.push_back(
        {{"idx", call.world.NextNumber("invitation")}, {"phone", seed.at("phone")}, {"status", seed.at("status")}});
  }
  return list;
}

// As the service masks them: the groups of a mobile number joined by "*".
std::string MaskedNumber(const std::string& digits) {
  if (digits.size() == 11) return digits.substr(0, 3) + "*" + digits.substr(3, 4) + "*" + digits.substr(7);
  if (digits.size() == 10) return digits.substr(0, 3) + "*" + digits.substr(3, 3) + "*" + digits.substr(6);
  return digits;
}

Json Counts(Call& call) {
  const Json& list = Invitations(call);
  const int64_t reward = call.world.Content("invitations").at("reward_point");
  int64_t rewarded = 0;
  for (const Json& invitation : list) rewarded += invitation.at("status") == kRewarded ? 1 : 0;
  return {{"invitation_count", std::ssize(list)}, {"invitation_reward_point", rewarded * reward}};
}

// Newest first; without "limit" the whole list, and the first request of a paged one has no "end_cursor" yet.
Json GetInvitationList(Call& call) {
  const Json& list = Invitations(call);
  const int64_t total = std::ssize(list);
  Page page = PageFrom(0, std::max<int64_t>(total, 1), total);
  if (call.request.Find("limit")) {
    const std::string cursor = call.request.Value("end_cursor");
    const int64_t left = cursor.empty() ? total : std::clamp<int64_t>(call.Integer("end_cursor"), 0, total);
    page = PageFrom(total - left, PageSize(call), total);
  }
  Json rows = Json::array();
  for (int64_t index = page.first; index < page.end; ++index) {
    const Json& invitation = list[total - 1 - index];
    rows.push_back({{"idx", invitation.at("idx")},
                    {"invitation_tel_number", MaskedNumber(invitation.at("phone"))},
                    {"invitation_status", std::to_string(invitation.at("status").get<int>())}});
  }
  Json reply = Counts(call);
  reply.update({{"result_text", ""}, {"invitation_list", rows}, {"page_info", PageInfo(page)}});
  return reply;
}

// Inviting a number again sends the message again without a second entry.
Json SetInvitation(Call& call) {
  const std::string digits = Digits(call.Text("invitation_tel_number"));
  if (digits.size() < 3) throw Refusal{"error", "휴대폰 번호를 확인해 주세요."};
  Json& list = Invitations(call);
  Json* found = nullptr;
  for (Json& invitation : list) {
    if (invitation.at("phone") == digits) found = &invitation;
  }
  if (!found) {
    list.push_back({{"idx", call.world.NextNumber("invitation")}, {"phone", digits}, {"status", 0}});
    found = &list.back();
  }
  std::string message = call.world.Content("invitations").at("message");
  message = ReplaceAll(message, "{nick}", call.Member().at("nickname").get<std::string>());
  message = ReplaceAll(message, "{code}", std::to_string(found->at("idx").get<int64_t>()));
  return {{"send_msg", message}};
}

Json SetInvitationReward(Call& call) {
  const int64_t idx = call.Integer("idx");
  for (Json& invitation : Invitations(call)) {
    if (invitation.at("idx") != idx) continue;
    if (invitation.at("status") == kRewarded) throw Refusal{"error", "이미 보상을 받은 초대입니다."};
    if (invitation.at("status") != kJoined) throw Refusal{"error", "친구가 아직 가입하지 않았어요."};
    invitation["status"] = kRewarded;
    const Json& rules = call.world.Content("invitations");
    const int64_t reward = rules.at("reward_point");
    const int64_t balance = EarnPoints(call.world, call.Member(), reward, rules.at("reward_reason"));
    Json reply = Counts(call);
    reply.update(
        {{"mb_leaflet_point", balance}, {"result_text", "친구 초대 보상 " + WithCommas(reward) + "LP를 받았어요!"}});
    return reply;
  }
  throw Refusal{"error", "초대 정보를 찾을 수 없습니다."};
}

}  // namespace

void AddInvitationCommands(Routes& routes) {
  routes.ForMembers(757, GetInvitationList);
  routes.ForMembers(758, SetInvitation);
  routes.ForMembers(760, SetInvitationReward);
}

}  // namespace sandbox
