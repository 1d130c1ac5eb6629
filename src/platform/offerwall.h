#pragma once

#include <memory>
#include <string>

#include "engine/base/callback.h"

namespace platform {

struct OfferwallOptions {
  enum class Orientation { Portrait, Landscape };
  Orientation orientation = Orientation::Portrait;
  int wallType = 0;  // 0 bar, 1 card, 2 grid, 3 and 4 the premium layouts
  int tabType = 0;
  bool contactOnTop = false;
  bool fullScreen = true;
};

// The advertisers' offers over the whole screen, for one member.
class Offerwall : public engine::Tracked {
 public:
  virtual void Show(const OfferwallOptions& options) = 0;
  virtual void Release() = 0;

  engine::Event<> OnLoaded;
  engine::Event<> OnLoadError;
  engine::Event<> OnClosed;
};

// The member's points at the offer provider.
class OfferPoints : public engine::Tracked {
 public:
  virtual void RequestMyPoint() = 0;
  virtual void UsePoint(int points) = 0;

  engine::Event<void(int points)> OnPointReceived;
  engine::Event<void(const std::string& error)> OnPointError;
  engine::Event<void(int points)> OnUseResult;
  engine::Event<void(const std::string& error)> OnUseError;
};

// The offer provider: `Use<OfferwallService>()`. Both objects are made for the app's publisher key (its configuration's
// `offerwall_publisher_key`) and the member's number.
class OfferwallService {
 public:
  virtual ~OfferwallService() = default;
  virtual std::shared_ptr<Offerwall> MakeOfferwall(const std::string& publisherKey, const std::string& userId) = 0;
  virtual std::shared_ptr<OfferPoints> MakePoints(const std::string& publisherKey, const std::string& userId) = 0;
};

}  // namespace platform
