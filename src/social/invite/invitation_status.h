#pragma once

#include <optional>
#include <string_view>

#include "records/invitation.h"

namespace Trovi {

using InvitationState = API::GetInvitationListResponse::InvitationState;

// `invitation_status` arrives as a name ("Accept") or as its digit ("1"); nothing for any other text.
std::optional<InvitationState> ReadInvitationStatus(std::string_view status);

}  // namespace Trovi
