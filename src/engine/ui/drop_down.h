#pragma once

#include <string>
#include <vector>

#include "engine/base/subscription.h"
#include "engine/ui/control.h"

namespace engine {

// One choice of several. A tap opens the options in a sheet above everything else.
class DropDown : public Control {
 public:
  // Raised inside the setter, and only by a change.
  Event<void(int)> OnValueChanged;

  std::vector<std::string> Options() const;
  // Keeps the index where it still fits, and reports nothing.
  void SetOptions(const std::vector<std::string>& options);
  void AddOption(std::string option);
  void ClearOptions() { SetOptions({}); }

  int Value() const;
  // Clamped to the options; -1 chooses none and shows the placeholder.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  // The chosen option; empty when there is none.
  std::string Caption() const;

  bool IsOpen() const { return _sheet != nullptr; }
  void Open();
  void Close();

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnDisable() override;

 private:
  void ListOptions();
  void CloseOnBack();
  void Choose(int index);

  Ref<SceneObject> _sheet;
  Subscription _whileOpen;
};

}  // namespace engine
