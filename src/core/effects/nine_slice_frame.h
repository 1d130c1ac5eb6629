#pragma once

#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace engine {
class RectTransform;
}

namespace Trovi {

// A window frame laid out from eleven slices, the children top1 to top5, center1 to center3 and bottom1 to bottom3.
// The top row stretches top3 between two corners, or, when top2 and top4 are there too, keeps top3 whole in the middle
// and stretches those two, an odd unit going to the right one.
class UIScale9Grid final : public Component {
 public:
  Ref<RectTransform> top1, top2, top3, top4, top5, center1, center2, center3, bottom1, bottom2, bottom3;
  Vector2 size;  // the window size that the slices were laid out for

  // Lays the slices out for that size.
  void setWinSize(int w, int h);
  // Lays them out again if the window's rectangle has changed size.
  void updateSize();
  void updateUI();
  Ref<RectTransform> bg() const;

 private:
  void Awake() override;
};

}  // namespace Trovi
