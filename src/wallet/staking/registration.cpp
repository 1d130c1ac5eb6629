#include "wallet/staking/registration.h"

#include "api/needs.h"
#include "wallet/staking/staking_check_manager.h"

namespace Trovi {
namespace {

struct StakingWait final : API::StakingTimer {
  void Start() override { StakingCheckManager::Instance()->Init(); }
};

}  // namespace

void RegisterStaking() { Provide<API::StakingTimer>(std::make_shared<StakingWait>()); }

}  // namespace Trovi
