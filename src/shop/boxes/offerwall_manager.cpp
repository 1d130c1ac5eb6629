/*
 * Keeps one wall object and one points object for the signed-in member and passes the provider's
 * notices on to the app. initDelegate makes whichever object is absent and replaces both when the
 * member has changed; the calls that open the wall or ask for points do nothing while there is no
 * object. The manager prepares the objects at its start and again before each opening. A closing
 * wall reaches it through OfferwallCloseMsg, and it then asks the server for the balance.
 */
#include "shop/boxes/offerwall_manager.h"

#include "api/points.h"
#include "core/player/player_info.h"
#include "engine/base/log.h"
#include "net/command/web_net_manager.h"
#include "platform/configuration.h"

namespace Trovi {
namespace {

using Orientation = OfferwallOptions::Orientation;

std::string SignedInMember() {
  const uint64_t number = PlayerInfo::GetInstnace()->PlayerData.myPage.myInfo.no;
  return number ? std::to_string(number) : "";
}

}  // namespace

// Offers are credited to the user id the objects were made with, so a new member gets new objects.
void OfferwallPlatform::initDelegate() {
  const std::string member = SignedInMember();
  if (member.empty()) return;
  // With _userId "41" and member "57" both objects go and are made anew below; with "41" again
  // nothing is removed, and the null checks keep the handlers from being added twice.
  if (member != _userId) removeDelegate();
  _userId = member;
  auto& provider = Use<OfferwallService>();
  const std::string publisherKey = Use<platform::Configuration>().Text("offerwall_publisher_key");
  if (!offerwallPlugin) {
    offerwallPlugin = provider.MakeOfferwall(publisherKey, member);
    _wallEvents.Add(offerwallPlugin->OnLoaded, this, [] { Log::Info("OnSuccessOfferwallLoaded"); });
    _wallEvents.Add(offerwallPlugin->OnLoadError, this, [] { Log::Warning("OnOfferwallLoadError"); });
    _wallEvents.Add(offerwallPlugin->OnClosed, this, [this] {
      Log::Info("OnOfferwallClosed");
      // This event belongs to the platform and not to the wall object, so the manager's one
      // subscription lasts through a change of member.
      OfferwallCloseMsg();
    });
  }
  if (!pointPlugin) {
    pointPlugin = provider.MakePoints(publisherKey, member);
    _pointEvents.Add(pointPlugin->OnPointReceived, this, &OfferwallPlatform::PointReceived);
    _pointEvents.Add(pointPlugin->OnPointError, this,
                     [](const std::string& error) { Log::Warning("OnErrorMyPointReceive - " + error); });
    _pointEvents.Add(pointPlugin->OnUseResult, this, &OfferwallPlatform::DecreasePointResult);
    _pointEvents.Add(pointPlugin->OnUseError, this,
                     [](const std::string& error) { Log::Warning("OnErrorDecreasePointResult - " + error); });
  }
}

void OfferwallPlatform::removeDelegate() {
  // The handlers end before the objects go, so a notice sent during the release no longer arrives
  // here. _userId stays, yet the same member gets new objects next time, because both pointers are
  // null.
  _wallEvents.End();
  _pointEvents.End();
  if (offerwallPlugin) offerwallPlugin->Release();
  offerwallPlugin = nullptr;
  pointPlugin = nullptr;
}

void OfferwallPlatform::Open(const OfferwallOptions& options) {
  if (offerwallPlugin) offerwallPlugin->Show(options);
}

// Each layout names just the options it sets; the others keep the defaults of OfferwallOptions.
// The bars choose a tabType, the rest a wallType.
void OfferwallPlatform::OnClickOfferwallPortraitBar() { Open({.orientation = Orientation::Portrait, .tabType = 1}); }
void OfferwallPlatform::OnClickOfferwallLandscapeBar() { Open({.orientation = Orientation::Landscape, .tabType = 1}); }
void OfferwallPlatform::OnClickOfferwallPortraitCard() { Open({.orientation = Orientation::Portrait, .wallType = 1}); }
void OfferwallPlatform::OnClickOfferwallLandscapeCard() {
  Open({.orientation = Orientation::Landscape, .wallType = 1, .contactOnTop = true});
}
void OfferwallPlatform::OnClickOfferwallPortraitGrid() {
  Open({.orientation = Orientation::Portrait, .wallType = 2, .contactOnTop = true});
}
void OfferwallPlatform::OnClickOfferwallLandscapeGrid() {
  Open({.orientation = Orientation::Landscape, .wallType = 2, .contactOnTop = true});
}
void OfferwallPlatform::OnClickOfferwallPremiumA() { Open({.orientation = Orientation::Portrait, .wallType = 3}); }
void OfferwallPlatform::OnClickOfferwallPremiumB() { Open({.orientation = Orientation::Portrait, .wallType = 4}); }

void OfferwallPlatform::OnClickGetMyPoint() {
  // The answer comes later as a notice: PointReceived on success, a logged warning on failure,
  // which leaves pointResult as it was.
  if (pointPlugin) pointPlugin->RequestMyPoint();
}

void OfferwallPlatform::OnClickDecreasePoint(int point) {
  if (pointPlugin) pointPlugin->UsePoint(point);
}

void OfferwallPlatform::PointReceived(int point) {
  Log::Info("OnSuccessMyPointReceive - " + std::to_string(point));
  // 1200 points give "현재 포인트 : 1200", the current points. DecreasePointResult writes to the same
  // string, so the later answer replaces the earlier one, and its label says that the number is
  // what remains after the deduction.
  pointResult = "현재 포인트 : " + std::to_string(point);
  changePoint = true;
}

void OfferwallPlatform::DecreasePointResult(int point) {
  Log::Info("OnSuccessDecreasePointResult - " + std::to_string(point));
  pointResult = "차감 후 포인트 : " + std::to_string(point);
  changePoint = true;
}

void OfferwallManager::Start() {
  // Does nothing when nobody is signed in yet; the subscription below holds all the same and
  // serves the objects made later.
  _androidPlatform.initDelegate();
  _events.Add(_androidPlatform.OfferwallCloseMsg, this, &OfferwallManager::OfferwallClose);
}

void OfferwallManager::OnDestroy() {
  MonoDontDestroySingleton::OnDestroy();
  _androidPlatform.removeDelegate();
  _events.End();
}

// The objects are checked here too: made when the manager started, before anyone signed in, there would be none and
// the wall would not open; made for another member, the offers would be credited to that one.
void OfferwallManager::StartOfferwall() {
  _androidPlatform.initDelegate();
  _androidPlatform.OnClickOfferwallPortraitBar();
}

// Offers may have been credited while the wall was open. The balance is asked of the app's own API
// and not of pointPlugin.
void OfferwallManager::OfferwallClose() { GetApi<API::GetMyLeafletPoint>().Request(); }

}  // namespace Trovi
