// The invitation list merged into the phone's contacts, as the older invitation popup does it: the member's
// invitations as the server sends them, then the contacts file the phone's plugin writes, then a reward claim's reply,
// the three apart by a zero byte. The merged rows are the contacts themselves, each once, in the order of how far
// their invitation has come and then by name; a contact without a number is never taken as invited.

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string_view>

#include "engine/base/json.h"
#include "platform/address_book.h"
#include "social/invite/invite_friend_data_command.h"
#include "startup/device/plugin_manager.h"

using namespace Trovi;

namespace {

using Command = InviteFriendDataCommand;

std::string_view NextPart(std::string_view& input) {
  const size_t end = std::min(input.find('\0'), input.size());
  const std::string_view part = input.substr(0, end);
  input.remove_prefix(std::min(end + 1, input.size()));
  return part;
}

Command::Rows RowsOf(std::string_view file) {
  Command::Rows rows;
  const auto contacts =
      PluginManager::ReadPhoneNumberFile(ByteView(reinterpret_cast<const uint8_t*>(file.data()), file.size()));
  if (!contacts) return rows;
  for (size_t i = 0; i < contacts->size(); ++i) {
    rows.push_back(
        std::make_shared<Command::NativeContactInfo>(platform::ContactEntry(static_cast<int>(i), (*contacts)[i])));
  }
  return rows;
}

bool InOrder(const Command::Rows& rows) {
  return std::ranges::is_sorted(rows, [](const auto& a, const auto& b) {
    if (a->status_invitation != b->status_invitation) return a->status_invitation > b->status_invitation;
    return a->s_nick < b->s_nick;
  });
}

void CheckMerged(const Command::Rows& contacts, const Command::Rows& merged) {
  if (std::set(contacts.begin(), contacts.end()) != std::set(merged.begin(), merged.end())) std::abort();
  if (merged.size() != contacts.size() || !InOrder(merged)) std::abort();
  for (const auto& row : merged) {
    if (row->s_phoneNumOnlyDigit.empty() && row->status_invitation != Command::STATUS_INVITATION::INIT) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::optional<Json> invitations = Json::TryParse(NextPart(input));
  const Command::Rows contacts = RowsOf(NextPart(input));
  const std::optional<Json> reward = Json::TryParse(NextPart(input));

  bool parsed = false;
  bool merged = false;
  Command command(LOAD_DATA_API::INVITE_FRIEND_DATA, {},
                  Command::Complete::Unowned([&](bool ok, const std::string&) { parsed = ok; }),
                  Command::Complete::Unowned([&](bool ok, const std::string&) { merged = ok; }));
  if (invitations) command.Execute(*invitations);
  command.ParsingContactList(contacts);
  if (!merged) std::abort();  // the contacts are the phone's own, already read
  CheckMerged(contacts, command.inviteInfoData.a_nativeContactInfo);
  if (reward && parsed && !command.inviteInfoData.a_inviteInfo.empty()) {
    command.inviteInfoData.ParsingRewardInfo(command.inviteInfoData.a_inviteInfo.front().i_idx, *reward);
  }
  return 0;
}
