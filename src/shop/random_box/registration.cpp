#include "shop/random_box/registration.h"

#include "api/needs.h"
#include "shop/boxes/rewarded_ad_manager.h"
#include "shop/random_box/random_box_manager.h"

namespace Trovi {
namespace {

// After each login. The rewarded videos that come before the box start loading then too, once: a start against a
// server that cannot be reached asks for no advert.
struct DailyBox final : API::RandomBoxStock {
  void RequestBoxes() override {
    RewardedAdManager::Instance()->InitADS();
    RandomBoxManager::Instance()->RequestGetRandomBoxes();
  }
};

}  // namespace

void RegisterRandomBox() { Provide<API::RandomBoxStock>(std::make_shared<DailyBox>()); }

}  // namespace Trovi
