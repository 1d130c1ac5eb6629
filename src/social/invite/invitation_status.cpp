#include "social/invite/invitation_status.h"

#include "engine/base/text.h"

namespace Trovi {

std::optional<InvitationState> ReadInvitationStatus(std::string_view status) {
  const std::string text = Trim(status);
  if (text == "Invitation" || text == "0") return InvitationState::Invitation;
  if (text == "Accept" || text == "1") return InvitationState::Accept;
  if (text == "CompleteGetReward" || text == "2") return InvitationState::CompleteGetReward;
  return std::nullopt;
}

}  // namespace Trovi
