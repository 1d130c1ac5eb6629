/*
 * Provides the RandomBoxStock whose request makes RandomBoxManager drop its last reply, stop the
 * running cool-down and ask the server again.
 */
#include "shop/random_box/registration.h"

#include "api/needs.h"
#include "shop/random_box/random_box_manager.h"

namespace Trovi {
namespace {

// After each login.
struct DailyBox final : API::RandomBoxStock {
  void RequestBoxes() override { RandomBoxManager::Instance()->RequestGetRandomBoxes(); }
};

}  // namespace

void RegisterRandomBox() { Provide<API::RandomBoxStock>(std::make_shared<DailyBox>()); }

}  // namespace Trovi
