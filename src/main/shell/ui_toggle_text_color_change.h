#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "platform/prelude.h"

namespace Trovi {

// Colours the labels of its toggle by whether that is on. The template may set `activeColor` and `disableColor`.
class UIToggleTextColorChange final : public Component {
 public:
  // The labels start in DisableColor: call this for a toggle that starts on.
  void OnValueChagned(bool active);

  Color ActiveColor{0, 0, 0, 1};
  Color DisableColor{0.5f, 0.5f, 0.5f, 1};

 private:
  void Awake() override;

  std::vector<Ref<Text>> _labelArray;
};

}  // namespace Trovi
