#pragma once

#include "engine/scene/component.h"

namespace engine {

// The root of a 2D screen: 720 by 1440 units scaled to the window, which it fills wherever its object hangs.
class Canvas : public Component {
 public:
  static constexpr Vector2 kReferenceSize{720, 1440};

  enum class Match {
    Fit,  // by width on a screen narrower than the reference, otherwise by height
    Width,
    Height,
  };

  // Global across canvases: higher draws on top and is hit first.
  int SortingOrder() const;
  void SetSortingOrder(int order);

  Match GetMatch() const;
  void SetMatch(Match match);
  // Pixels per unit.
  float ScaleFactor() const;
};

}  // namespace engine
