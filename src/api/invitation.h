/*
 * Declares three commands on the Command base that differ only in their records and kInfo; none
 * overrides a handler.
 */
#pragma once

#include "net/command/api_container.h"
#include "records/invitation.h"

// Inviting friends by phone number.
namespace Trovi::API {

struct GetInvitationList : Command<GetInvitationListRequest, GetInvitationListResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetInvitationList};
};

struct SetInvitation : Command<SetInvitationRequest, SetInvitationResponse> {
  // The only one of the three that turns the progress bar on.
  static constexpr Info kInfo{.type = API_TYPE::SetInvitation, .progressBar = true};
};

struct SetInvitationReward : Command<SetInvitationRewardRequest, SetInvitationRewardResponse> {
  static constexpr Info kInfo{.type = API_TYPE::SetInvitationReward};
};

}  // namespace Trovi::API
