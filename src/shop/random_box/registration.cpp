#include "shop/random_box/registration.h"

#include "api/needs.h"
#include "shop/boxes/rewarded_ad_manager.h"
#include "shop/random_box/random_box_manager.h"

namespace Trovi {
namespace {

// After each login. The rewarded videos that come before the box began loading at the splash; this starts them only
// where no splash ran first.
struct DailyBox final : API::RandomBoxStock {
  void RequestBoxes() override {
    RewardedAdManager::Instance()->InitADS();
    RandomBoxManager::Instance()->RequestGetRandomBoxes();
  }
};

}  // namespace

void RegisterRandomBox() { Provide<API::RandomBoxStock>(std::make_shared<DailyBox>()); }

}  // namespace Trovi
