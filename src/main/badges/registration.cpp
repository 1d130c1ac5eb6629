/*
 * Registers the red dot component and hands the API layer a timer whose Start begins the countdown
 * in ResetUserDataManager afresh.
 */
#include "main/badges/registration.h"

#include "api/needs.h"
#include "main/badges/red_dot_manager.h"
#include "main/badges/reset_user_data_manager.h"

namespace Trovi {
namespace {

struct DailyReset final : API::DailyResetTimer {
  void Start(int seconds) override { ResetUserDataManager::Instance()->Init(seconds); }
};

}  // namespace

void RegisterBadges() {
  RegisterComponents<RedDotManager>();
  Provide<API::DailyResetTimer>(std::make_shared<DailyReset>());
}

}  // namespace Trovi
