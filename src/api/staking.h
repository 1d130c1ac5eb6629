/*
 * Declares the staking requests; the two that change a stake carry the extra flags, the check does
 * not.
 */
#pragma once

#include "net/command/api_container.h"
#include "records/staking.h"

// Staking the brand token.
namespace Trovi::API {

struct RegistStaking : CommandWithError<RegistStakingRequest, RegistStakingResponse> {
  // `spends` keeps a request whose answer was lost from going out again, which could stake twice.
  static constexpr Info kInfo{.type = API_TYPE::RegistStaking, .progressBar = true, .spends = true, .order = true};
};

struct RevocationMemberStaking : CommandWithError<RevocationMemberStakingRequest, RevocationMemberStakingResponse> {
  static constexpr Info kInfo{
      .type = API_TYPE::RevocationMemberStaking, .progressBar = true, .spends = true, .order = true};
};

struct StakingProvideVerify : Command<RequestBase, StakingProvideVerifyResponse> {
  static constexpr Info kInfo{.type = API_TYPE::StakingProvideVerify};
};

}  // namespace Trovi::API
