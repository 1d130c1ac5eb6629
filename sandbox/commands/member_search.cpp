// Finding members by nickname for the older friend search, paged by a text cursor that goes back as it came.

#include "commands/older_lists.h"
#include "commands/paging.h"
#include "world/videos.h"

namespace sandbox {

// Neighbours and members whose nickname holds the keyword, the searcher aside. Nobody's login or phone is told.
Json SearchMembersByCursor(Call& call) {
  const Json& viewer = call.Member();
  const std::string& keyword = call.Text("keyword");
  if (keyword.empty()) throw Refusal{"error", "검색어를 입력해 주세요."};
  std::vector<int64_t> found;
  const auto consider = [&](const Json& person) {
    if (person.at("no") != viewer.at("no") &&
        person.at("nickname").get<std::string>().find(keyword) != std::string::npos) {
      found.push_back(person.at("no"));
    }
  };
  for (const Json& neighbour : call.world.Content("neighbours")) consider(neighbour);
  for (const auto& [id, member] : call.world.State().at("members").items()) consider(member);
  const Page page = CursorPage(call, std::ssize(found));
  Json users = Json::array();
  for (int64_t index = page.first; index < page.end; ++index) {
    const Json seen = PersonSeenBy(call.world, viewer, found[index]);
    users.push_back({{"mb_no", found[index]},
                     {"mb_nick", seen.at("mb_nick")},
                     {"mb_profile_img_url", seen.at("profile_img_url")},
                     {"is_following", seen.at("is_following")}});
  }
  return {{"users", users}, {"page_info", PageInfo(page)}};
}

}  // namespace sandbox
