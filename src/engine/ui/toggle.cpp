/*
 * Holds an on/off state in the object's `isOn` property and keeps grouped items exclusive. Clicks
 * and setters go through Change, which writes the state, has the group switch the others off and
 * only then reports. The group stores no selection: it works out its members and the one that is
 * on when asked, since listeners may alter both.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

namespace engine {
namespace {

int IndexIn(const std::vector<Ref<Toggle>>& toggles, const Toggle* toggle) {
  const auto found = std::find(toggles.begin(), toggles.end(), toggle);
  return found == toggles.end() ? -1 : static_cast<int>(found - toggles.begin());
}

}  // namespace

bool Toggle::IsOn() const { return Object()->Get("isOn").AsBool(); }

Ref<ToggleGroup> Toggle::Group() const {
  if (_group) return *_group;
  return Object()->Get("grouped").AsBool() ? Object()->GetComponentInParent<ToggleGroup>() : nullptr;
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
  // Once set, even to null, this overrides the lookup by `grouped`. An earlier group may still
  // list the toggle in _joined, but Toggles() drops it because Group() no longer matches.
  _group = group;
  if (!group) return;
  std::erase(group->_joined, nullptr);
  if (IndexIn(group->_joined, this) < 0) group->_joined.push_back(this);
  // A toggle that joins while on wins over the one already on.
  if (IsOn()) group->SwitchOffAllBut(this, true);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (Interactable()) SetIsOn(!IsOn());
}

void Toggle::Change(bool on, bool notify) {
  if (on == IsOn()) return;
  const Ref<ToggleGroup> group = Group();
  // The last one on stays on unless the group allows none.
  if (!on && group && !group->AllowSwitchOff() && !group->AnyOnBut(this)) return;

  // Written before the others go off, because SwitchOffAllBut stops as soon as the kept toggle is
  // not on.
  Object()->Set("isOn", on);
  if (on && group) group->SwitchOffAllBut(this, notify);
  // A listener may meanwhile have chosen another.
  if (!notify || on != IsOn()) return;
  OnValueChanged(on);
  if (on && group && IsOn()) group->OnSelected(IndexIn(group->Toggles(), this));
}

bool ToggleGroup::AllowSwitchOff() const { return _allowSwitchOff.value_or(Object()->Get("allowSwitchOff").AsBool()); }

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
  std::vector<Ref<Toggle>> toggles = Object()->GetComponentsInChildren<Toggle>();
  for (const Ref<Toggle>& each : _joined) {
    if (each && IndexIn(toggles, each) < 0) toggles.push_back(each);
  }
  std::erase_if(toggles,
                [this](const Ref<Toggle>& each) { return each->Object()->IsDoomed() || each->Group() != this; });
  return toggles;
}

Ref<Toggle> ToggleGroup::Selected() const {
  for (const Ref<Toggle>& each : Toggles()) {
    if (each->IsOn()) return each;
  }
  return nullptr;
}

int ToggleGroup::SelectedIndex() const { return IndexIn(Toggles(), Selected()); }

void ToggleGroup::Select(int index) {
  if (const Ref<Toggle> toggle = At(index)) toggle->SetIsOn(true);
}

void ToggleGroup::SelectWithoutNotify(int index) {
  if (const Ref<Toggle> toggle = At(index)) toggle->SetIsOnWithoutNotify(true);
}

void ToggleGroup::SetAllTogglesOff(bool notify) { SwitchOffAllBut(nullptr, notify); }

Ref<Toggle> ToggleGroup::At(int index) const {
  const std::vector<Ref<Toggle>> toggles = Toggles();
  return index >= 0 && index < std::ssize(toggles) ? toggles[index] : nullptr;
}

bool ToggleGroup::AnyOnBut(const Toggle* toggle) const {
  return std::ranges::any_of(Toggles(), [&](const Ref<Toggle>& each) { return each != toggle && each->IsOn(); });
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept, bool notify) {
  for (const Ref<Toggle>& each : Toggles()) {
    // Asked again on each turn: a listener below may have chosen another toggle, and going on
    // would switch that one off.
    if (kept && !kept->IsOn()) return;
    if (each == kept || !each->IsOn()) continue;
    each->Object()->Set("isOn", false);
    if (notify) each->OnValueChanged(false);
  }
}

}  // namespace engine
