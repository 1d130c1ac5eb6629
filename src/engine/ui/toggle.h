#pragma once

#include <optional>
#include <vector>

#include "engine/ui/control.h"

namespace engine {

class ToggleGroup;

// On or off: the kit's Switch, CheckBox, Radio, Chip and Tab.
class Toggle : public LabeledControl {
 public:
  // Raised inside the setter, and only by a change. In a group the one going off reports first.
  Event<void(bool)> OnValueChanged;

  bool IsOn() const;
  void SetIsOn(bool on) { Change(on, true); }
  void SetIsOnWithoutNotify(bool on) { Change(on, false); }

  // Unless set, the nearest group above an item that says `grouped: true`, as Radio, Chip and Tab do.
  Ref<ToggleGroup> Group() const;
  void SetGroup(Ref<ToggleGroup> group);

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Change(bool on, bool notify);

  std::optional<Ref<ToggleGroup>> _group;
};

// Keeps at most one of its toggles on, hidden ones included. The kit's Tabs is one; any item can say
// `script: "ToggleGroup"`.
class ToggleGroup : public Component {
 public:
  // The index of the toggle that came on, after its own event.
  Event<void(int)> OnSelected;

  // Whether the one that is on may go off, leaving none. False unless the item says `allowSwitchOff: true`.
  bool AllowSwitchOff() const;
  void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

  // Those below it in the tree's order, then those that joined from elsewhere.
  std::vector<Ref<Toggle>> Toggles() const;
  // Null, or -1, when none is on.
  Ref<Toggle> Selected() const;
  int SelectedIndex() const;
  // An index out of range does nothing.
  void Select(int index);
  void SelectWithoutNotify(int index);
  void SetAllTogglesOff(bool notify = true);

 private:
  friend class Toggle;

  Ref<Toggle> At(int index) const;
  bool AnyOnBut(const Toggle* toggle) const;
  void SwitchOffAllBut(const Toggle* kept, bool notify);

  std::vector<Ref<Toggle>> _joined;
  std::optional<bool> _allowSwitchOff;
};

}  // namespace engine
