#pragma once

namespace Trovi {

// The bar-based main scene's game popup, which the collect page's game button opens. The scene's feature provides it.
class GamePopUpDoor {
 public:
  virtual ~GamePopUpDoor() = default;
  virtual void OpenGamePopUp() = 0;
};

}  // namespace Trovi
