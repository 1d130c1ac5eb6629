#pragma once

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

}  // namespace Trovi
