#pragma once

#include "engine/ui/scroller.h"

namespace engine {

// The widget of the kit's Scroll: a window on content that is all there at once. Objects that code adds below it join
// the content.
class ScrollView : public Scroller {
 public:
  double ContentLength() const override;
  // Replaces the length that the content asks for; a negative one goes back to that.
  void SetContentLength(double length);

  // Moves no further than it takes to bring a descendant into view.
  void Reveal(Ref<SceneObject> object, double seconds = 0);
};

}  // namespace engine
