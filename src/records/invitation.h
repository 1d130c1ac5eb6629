/*
 * Covers inviting someone by telephone number, listing the invitations and claiming the reward for
 * one. A claim names its invitation by the idx from the list, and its reply repeats the list's two
 * totals, so a screen can update them without asking for the list again.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/record_bases.h"

namespace Trovi::API {

// The list is asked for with no fields of its own: its name is an alias of the one record of a bare request.
using GetInvitationListRequest = RequestBase;

struct GetInvitationListResponse : ResponseBase {
  // The values run 0, 1 and 2, so a state inserted in the middle would renumber those after it.
  // The reply holds the status as text in invitation_status, which has to be mapped to a state
  // before it can be compared with one.
  enum class InvitationState { Invitation, Accept, CompleteGetReward };

  struct InvitationList {
    uint64_t idx = 0;
    std::string invitation_tel_number;
    std::string invitation_status;
  };

  uint32_t invitation_count = 0;
  uint64_t invitation_reward_point = 0;
  std::vector<InvitationList> invitation_list;
};
BOOST_DESCRIBE_STRUCT(GetInvitationListResponse::InvitationList, (), (idx, invitation_tel_number, invitation_status))
BOOST_DESCRIBE_STRUCT(GetInvitationListResponse, (ResponseBase),
                      (invitation_count, invitation_reward_point, invitation_list))

struct SetInvitationRequest : RequestBase {
  std::string invitation_tel_number;
};
BOOST_DESCRIBE_STRUCT(SetInvitationRequest, (RequestBase), (invitation_tel_number))

struct SetInvitationResponse : ResponseBase {
  std::string send_msg;
};
BOOST_DESCRIBE_STRUCT(SetInvitationResponse, (ResponseBase), (send_msg))

struct SetInvitationRewardRequest : RequestBase {
  // Text here but uint64_t in the list, so it is converted on the way: 12 is sent as "12".
  std::string idx;
};
BOOST_DESCRIBE_STRUCT(SetInvitationRewardRequest, (RequestBase), (idx))

struct SetInvitationRewardResponse : ResponseBase {
  uint64_t mb_leaflet_point = 0;
  // Same name and type as in the list reply, as is the reward point below, so both can overwrite
  // the values held from there.
  uint32_t invitation_count = 0;
  uint64_t invitation_reward_point = 0;
};
BOOST_DESCRIBE_STRUCT(SetInvitationRewardResponse, (ResponseBase),
                      (mb_leaflet_point, invitation_count, invitation_reward_point))

}  // namespace Trovi::API
