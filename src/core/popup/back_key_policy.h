#pragma once

#include <string>

namespace Trovi {

// The main scene's pages, as the back key needs them.
class HomePageReturn {
 public:
  virtual ~HomePageReturn() = default;
  // False when the home page is showing already.
  virtual bool ReturnToHomePage() = 0;
};

// Shows the exit advert, and quits the app when that ends or fails.
class ExitAdvert {
 public:
  virtual ~ExitAdvert() = default;
  virtual void ShowThenQuit() = 0;
};

// What the back key does in each scene, besides closing panels.
namespace BackKeyPolicy {

// False in a scene whose tutorial is still to be played.
bool AllowsKey(const std::string& scene);
void OnNothingToClose(const std::string& scene);
void ExitAD();

}  // namespace BackKeyPolicy
}  // namespace Trovi
