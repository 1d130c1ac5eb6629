#pragma once

#include "engine/base/ref.h"
#include "platform/prelude.h"

namespace engine {
class RecyclingList;
class SceneObject;
class Text;
}  // namespace engine

namespace Trovi {

// One tab of the ranking popup: its panel, the popup's title that it writes, and its list. The popup calls the three
// steps itself, named after its own steps that call them.
class RankingPopUpPanelBase : public Tracked {
 public:
  RankingPopUpPanelBase(Ref<SceneObject> myPanel, Ref<Text> titleText) : _myPanel(myPanel), _titleText(titleText) {}
  virtual ~RankingPopUpPanelBase() = default;

  // Overrides call this first, then bind their own parts under the panel.
  virtual void Awake();
  virtual void Start() {}
  // Shows or hides the panel. Overrides call this first; shown, they write their title and ask for what they lack.
  virtual void SetActivePanel(bool value);
  // The rows for what is selected, from the first.
  void RefreshScroller() { Refill(); }

 protected:
  virtual void Refill() = 0;

  Ref<SceneObject> _myPanel;
  Ref<Text> _titleText;
  Ref<RecyclingList> _scroller;
};

}  // namespace Trovi
