#pragma once

#include <cstdint>

#include "core/ui_base.h"
#include "engine/base/subscription.h"
#include "social/profile/ui_profile_popup.h"

namespace Trovi {

// The first row of both video tabs: the follow counts, the tab switches and, on the own profile, shortcuts to the
// player's coupons, staking and points.
class UIProfileInfoCell final : public UIBase {
 public:
  void Awake() override;
  // Called at every binding of the row.
  void SetData(Ref<UIProfilePopUp> parent, UIProfilePopUp::UserType userType, uint64_t userNumber);
  void SetFollowCount(uint64_t follower, uint64_t following);

 private:
  void SetPanel();
  void SetToggleState();
  void ShowFollower();
  void ShowFollowing();
  void ShowFollowList(int dataType);
  void ShowQrbBarcode();
  void ShowCouponPiece();
  void ShowCouponInventory();
  void ShowCoupons(bool inventory);

  Ref<UIProfilePopUp> _parent;
  UIProfilePopUp::UserType _userType = UIProfilePopUp::UserType::None;
  uint64_t _userNumber = 0;
  // The counts of the popup this row is bound to; a new binding replaces the one before.
  Subscription _counts;
};

}  // namespace Trovi
