#pragma once

#include "core/ui_base.h"

namespace Trovi {

// One of the main scene's pages. Its Init runs once all pages exist, which is after the home page's first Enter.
class MainScenePageBase : public UIBase {
 public:
  virtual void Enter() { SetActive(true); }
  virtual void Exit() { SetActive(false); }
};

}  // namespace Trovi
