/*
 * Filters text as it is edited and decides which field has the keyboard. The visual edits the
 * item's `text`; a watch on it calls Edited, which runs the change through AcceptEdit, writes back
 * a corrected text and reports a real change. _accepted holds the last text let through, and tells
 * the field's own writes from typing. Focus starts a press subscription and a key routine, and
 * LeaveEditor ends both.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/per_run.h"
#include "engine/scene/input.h"
#include "engine/scene/visual.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

// In the order of ContentType.
constexpr std::array<std::string_view, 8> kContentTypeNames = {
    "Standard", "IntegerNumber", "DecimalNumber", "Digits", "Alphanumeric", "EmailAddress", "Password", "Pin"};

// The field that has the keyboard, shared by all fields through PerRun, so at most one is focused;
// empty when none is.
struct KeyboardFocus {
  Ref<InputField> field;
};

}  // namespace

std::string InputField::Text() const { return Object()->Get("text").AsString(); }

void InputField::SetText(std::string_view text) {
  const std::string before = Text();
  SetTextWithoutNotify(text);
  if (const std::string now = Text(); now != before) OnValueChanged(now);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
  // Text set by code passes the same rules as typing, as an edit that starts from nothing.
  const std::string accepted = AcceptEdit("", text, Rules()).text;
  // Writing the same text again would drop the syllable under composition.
  if (accepted == Text()) return;
  Write(accepted);
  if (IsFocused()) MoveCaretToEnd();
}

std::string InputField::Placeholder() const { return Object()->Get("placeholder").AsString(); }
void InputField::SetPlaceholder(std::string_view placeholder) { Object()->Set("placeholder", placeholder); }
int InputField::CharacterLimit() const { return Object()->Get("characterLimit").AsInt(); }
void InputField::SetCharacterLimit(int limit) { Object()->Set("characterLimit", limit); }
bool InputField::IsMultiLine() const { return Object()->Get("multiLine").AsBool(); }
bool InputField::ReadOnly() const { return Object()->Get("readOnly").AsBool(); }
void InputField::SetInvalid(bool invalid) { Object()->Set("invalid", invalid); }

ContentType InputField::GetContentType() const {
  const std::string name = Object()->Get("contentType").AsString();
  const auto found = std::ranges::find(kContentTypeNames, name);
  if (found != kContentTypeNames.end()) return static_cast<ContentType>(found - kContentTypeNames.begin());
  // An unknown name is logged and the field then works as Standard.
  Log::Fault(Object()->Path() + ": there is no content type \"" + name + "\"");
  return ContentType::Standard;
}

void InputField::SetContentType(ContentType type) {
  Object()->Set("contentType", kContentTypeNames.at(static_cast<size_t>(type)));
}

void InputField::SetReadOnly(bool readOnly) {
  if (readOnly) Unfocus();
  Object()->Set("readOnly", readOnly);
}

Ref<InputField> InputField::Focused() { return PerRun<KeyboardFocus>().field; }

void InputField::Focus() {
  if (IsFocused() || !CanEdit()) return;
  if (const Ref<InputField> other = Focused()) other->Unfocus();
  if (Focused() || !CanEdit()) return;  // the other's listeners decided otherwise

  Listen();
  // Recorded before the editor starts and OnBeginEdit is raised, so listeners already find this
  // field focused.
  PerRun<KeyboardFocus>().field = this;
  Object()->GetVisual()->Call("beginEditing", {});
  MoveCaretToEnd();
  _whileFocused.Add(PointerEvents::OnAnyPress(), this, &InputField::PressedSomewhere);
  _keys = StartRoutine(HearKeys());
  OnBeginEdit();
}

void InputField::Unfocus() {
  if (!IsFocused()) return;
  // Focus is given up before OnEndEdit, so a listener may focus another field, and a repeated
  // Unfocus does nothing.
  LeaveEditor();
  OnEndEdit(Text());
}

void InputField::MoveCaretToEnd() { Object()->GetVisual()->Call("moveCaret", {-1}); }

void InputField::OnPointerClick(const PointerEvent& event) {
  Focus();
  if (IsFocused()) PointAt("placeCaret", event.position);
}

// Dragging selects, but only once editing has begun, so that a page still scrolls from its fields.
bool InputField::AcceptsDrag(Vector2 movement) const {
  // A single-line field takes only sideways drags: a movement of (10, 4) selects, while (4, 10) is
  // declined.
  return IsFocused() && (IsMultiLine() || std::abs(movement.x) > std::abs(movement.y));
}

void InputField::OnBeginDrag(const PointerEvent& event) { PointAt("placeCaret", event.pressPosition); }
void InputField::OnDrag(const PointerEvent& event) { PointAt("selectTo", event.position); }

void InputField::OnEnable() { Listen(); }

void InputField::OnDisable() {
  Control::OnDisable();
  // Leaves the editor directly, so being disabled raises no OnEndEdit.
  if (IsFocused()) LeaveEditor();
}

InputRules InputField::Rules() const { return {GetContentType(), CharacterLimit(), IsMultiLine()}; }
bool InputField::CanEdit() const { return IsActiveAndEnabled() && Interactable() && !ReadOnly(); }

void InputField::Listen() {
  // Both OnEnable and Focus come here; the flag keeps the watches from being added twice.
  if (std::exchange(_listening, true)) return;
  _accepted = Text();
  Object()->GetVisual()->Watch("text", {this, &InputField::Edited});
  Object()->GetVisual()->Watch("submits", {this, &InputField::Submit});
}

void InputField::Submit() {
  // Editing ends first, so OnEndEdit comes before OnSubmit.
  Unfocus();
  OnSubmit(Text());
}

void InputField::Write(const std::string& text) {
  // Set before the property, so that Edited, woken by the write, finds nothing new and stops.
  _accepted = text;
  Object()->Set("text", text);
}

void InputField::Edited() {
  const std::string typed = Text();
  if (typed == _accepted) return;
  const AcceptedEdit edit = AcceptEdit(_accepted, typed, Rules());
  // The exchange returns the text before the edit. If the rules turn "12a" back into "12", changed
  // is false: the field is put right and no event is raised.
  const bool changed = std::exchange(_accepted, edit.text) != edit.text;
  if (edit.text != typed) {
    Write(edit.text);
    Object()->GetVisual()->Call("moveCaret", {edit.caret});
  }
  // Raised last, when text and caret have settled, so a listener may set the text again.
  if (changed) OnValueChanged(edit.text);
}

void InputField::LeaveEditor() {
  PerRun<KeyboardFocus>().field = nullptr;
  _whileFocused.End();
  _keys.Stop();
  Object()->GetVisual()->Call("endEditing", {});
}

void InputField::PressedSomewhere(const PointerEvent& event) {
  // A press on the field itself keeps the focus; one that lands elsewhere ends editing.
  if (PointerEvents::PressTargetAt(event.position) != Object()) Unfocus();
}

void InputField::PointAt(std::string_view function, Vector2 screenPoint) {
  const Ref<RectTransform> rect = Object()->Require<RectTransform>();
  const Vector2 point = rect->ScreenToLocal(screenPoint);
  const Rect box = rect->LocalRect();
  // Local y grows upwards, while the visual counts down from the top left corner: in a box from y
  // = 0 to 40, a point at 30 becomes 10.
  Object()->GetVisual()->Call(function, {point.x - box.x, box.Max().y - point.y});
}

// It begins a frame late, so that the Tab which brought the focus here does not move it on again.
Routine InputField::HearKeys() {
  while (true) {
    co_await NextFrame();
    // Checked at every frame, so a field that becomes uninteractable while focused lets go by
    // itself.
    if (!CanEdit()) {
      Unfocus();
    } else if (Input::KeyPressed(Key::Tab)) {
      FocusNeighbour(Input::KeyHeld(Key::Shift) ? -1 : 1);
    }
  }
}

void InputField::FocusNeighbour(int step) {
  const Ref<Canvas> canvas = Object()->GetComponentInParent<Canvas>();
  if (!canvas) return;
  std::vector<Ref<InputField>> fields = canvas->Object()->GetComponentsInChildren<InputField>(false);
  std::erase_if(fields, [](const Ref<InputField>& each) { return !each->CanEdit(); });
  // HearKeys has just found that this field can be edited, so it is still in the list and the list
  // is not empty.
  const auto place = std::find(fields.begin(), fields.end(), this) - fields.begin();
  // Wraps at both ends. Adding the size keeps a step back from going negative: from place 0 of 3,
  // (0 - 1 + 3) % 3 is 2. A lone field finds itself, and Focus then returns at once.
  const Ref<InputField> next = fields[(place + step + std::ssize(fields)) % std::ssize(fields)];
  if (const Ref<ScrollView> scroll = next->Object()->GetComponentInParent<ScrollView>()) scroll->Reveal(next->Object());
  next->Focus();
}

}  // namespace engine
