/*
 * Keeps the options and the chosen index on the item, and lists them in a sheet that exists only
 * while the drop-down is open. Open builds the sheet and listens for Back; a tapped row goes
 * through Choose, which closes the sheet and then sets the value. A non-null _sheet is what counts
 * as open.
 */
#include "engine/ui/drop_down.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/input.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

namespace engine {

std::vector<std::string> DropDown::Options() const {
  const Json list = Object()->Get("options");
  std::vector<std::string> options;
  for (const Json& each : list.Items()) options.push_back(each.AsString());
  return options;
}

void DropDown::SetOptions(const std::vector<std::string>& options) {
  // An open sheet would still show rows of the old list.
  Close();
  Json list = Json::Array();
  for (const std::string& each : options) list.Push(each);
  Object()->Set("options", list);
  // Fits the index to the new list: with 3 options an index of 4 becomes 2.
  SetValueWithoutNotify(Value());
}

void DropDown::AddOption(std::string option) {
  std::vector<std::string> options = Options();
  options.push_back(std::move(option));
  SetOptions(options);
}

int DropDown::Value() const { return Object()->Get("value").AsInt(); }

void DropDown::SetValue(int index) {
  const int before = Value();
  SetValueWithoutNotify(index);
  // Compared after clamping, so with 3 options and the last one chosen, SetValue(9) stays at 2 and
  // raises nothing.
  if (Value() != before) OnValueChanged(Value());
}

void DropDown::SetValueWithoutNotify(int index) {
  const int last = static_cast<int>(Object()->Get("options").Size()) - 1;
  // An empty list gives last = -1, yet 0 is still allowed, so the first option is chosen once
  // options arrive.
  Object()->Set("value", std::clamp(index, -1, std::max(last, 0)));
}

std::string DropDown::Caption() const {
  return Value() < 0 ? "" : Object()->Get("options")[static_cast<size_t>(Value())].AsString();
}

void DropDown::Open() {
  if (IsOpen() || Options().empty() || !IsActiveAndEnabled() || !Interactable()) return;
  _sheet = SceneObject::Instantiate("kit/DropDownSheet", Object());
  _sheet->Set("title", Object()->Get("title"));
  _sheet->Set("dark", Object()->Get("dark"));
  _sheet->Child<Button>("Outside_Btn")->OnClick.Add(this, &DropDown::Close);
  _sheet->Child<Button>("Close_Btn")->OnClick.Add(this, &DropDown::Close);
  ListOptions();
  Object()->Set("open", true);
  _whileOpen.Add(Engine::Current().OnInput, this, &DropDown::CloseOnBack);
}

void DropDown::Close() {
  if (!IsOpen()) return;
  _sheet->SetActive(false);
  // _sheet is emptied before Destroy, so a Close called from within it returns at once.
  std::exchange(_sheet, nullptr)->Destroy();
  Object()->Set("open", false);
  _whileOpen.End();
}

void DropDown::OnPointerClick(const PointerEvent&) { Open(); }

void DropDown::OnDisable() {
  Control::OnDisable();
  Close();
}

void DropDown::ListOptions() {
  const Ref<ScrollView> list = _sheet->Child<ScrollView>("Options");
  const std::vector<std::string> options = Options();
  Ref<SceneObject> chosen;
  for (int i = 0; i < std::ssize(options); ++i) {
    const Ref<SceneObject> row = SceneObject::Instantiate("kit/DropDownOption", list->Object());
    row->Set("text", options[i]);
    row->Set("chosen", i == Value());
    // i is captured by value, so each row keeps its own index.
    row->Require<Button>()->OnClick.Add(this, [this, i] { Choose(i); });
    if (i == Value()) chosen = row;
  }
  // With a value of -1 no row is chosen, and the list is not scrolled.
  if (chosen) list->Reveal(chosen);
}

// Ahead of every Update, so that the same press does not also close the screen behind the sheet.
void DropDown::CloseOnBack() {
  if (Input::TakeKeyPress(Key::Back)) Close();
}

void DropDown::Choose(int index) {
  // Closed first, so listeners to the change find the sheet gone and may open it again.
  Close();
  SetValue(index);
}

}  // namespace engine
