#pragma once

#include <memory>
#include <string>

#include "core/singleton.h"
#include "engine/base/subscription.h"
#include "platform/offerwall.h"

namespace Trovi {

// Between the app and the offer provider: the wall and the point objects of the signed-in member, the wall's layouts,
// and the provider's notices. Both objects are made again when another member has signed in since.
class OfferwallPlatform final : public Tracked {
 public:
  using OfferwallCloseCallBack = Event<>;

  void initDelegate();
  void removeDelegate();

  void OnClickOfferwallPortraitBar();
  void OnClickOfferwallLandscapeBar();
  void OnClickOfferwallPortraitCard();
  void OnClickOfferwallLandscapeCard();
  void OnClickOfferwallPortraitGrid();
  void OnClickOfferwallLandscapeGrid();
  void OnClickOfferwallPremiumA();
  void OnClickOfferwallPremiumB();
  void OnClickGetMyPoint();
  void OnClickDecreasePoint(int point);

  bool changePoint = false;
  std::string pointResult;
  OfferwallCloseCallBack OfferwallCloseMsg;

  // The member the objects were made for; empty before.
  const std::string& UserId() const { return _userId; }

 private:
  void Open(const OfferwallOptions& options);
  void PointReceived(int point);
  void DecreasePointResult(int point);

  std::shared_ptr<Offerwall> offerwallPlugin;
  std::shared_ptr<OfferPoints> pointPlugin;
  std::string _userId;
  Subscription _wallEvents;
  Subscription _pointEvents;
};

// Opens the offer wall for the signed-in member and, as it closes, asks the server for the member's balance.
class OfferwallManager final : public MonoDontDestroySingleton<OfferwallManager> {
 public:
  void StartOfferwall();
  OfferwallPlatform& Platform() { return _androidPlatform; }

 private:
  void Start() override;
  void OnDestroy() override;
  void OfferwallClose();

  OfferwallPlatform _androidPlatform;
  Subscription _events;
};

}  // namespace Trovi
