#pragma once

#include <string>
#include <string_view>

#include "engine/base/subscription.h"
#include "engine/ui/control.h"
#include "engine/ui/input_rules.h"

namespace engine {

// The kit's Field and MultiLineField. A tap starts editing; Enter, Tab or a press elsewhere ends it, and a syllable
// that the input method is still composing is committed first.
class InputField : public Control, public DragHandler {
 public:
  using ContentType = engine::ContentType;

  // Raised by typing and inside SetText, and only by a change.
  Event<void(const std::string&)> OnValueChanged;
  Event<> OnBeginEdit;
  // However editing ended, unless the field was hidden.
  Event<void(const std::string&)> OnEndEdit;
  // Enter in a one-line field, after OnEndEdit.
  Event<void(const std::string&)> OnSubmit;

  std::string Text() const;
  // The content type and the limit hold for this text as for typed text.
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);

  std::string Placeholder() const;
  void SetPlaceholder(std::string_view placeholder);
  // In characters; 0 is none. A new limit or type leaves the present text alone.
  int CharacterLimit() const;
  void SetCharacterLimit(int limit);
  ContentType GetContentType() const;
  void SetContentType(ContentType type);
  bool IsMultiLine() const;
  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);
  // Shows the field as wrongly filled in.
  void SetInvalid(bool invalid);

  bool IsFocused() const { return Focused() == this; }
  // Starts editing, with the caret at the end. Nothing happens unless it is active, interactable and writable.
  void Focus();
  void Unfocus();
  void MoveCaretToEnd();
  // The field being edited, if any.
  static Ref<InputField> Focused();

  void OnPointerClick(const PointerEvent& event) override;
  bool AcceptsDrag(Vector2 movement) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  InputRules Rules() const;
  bool CanEdit() const;
  void Listen();
  void Write(const std::string& text);
  void Edited();
  void Submit();
  void LeaveEditor();
  void PressedSomewhere(const PointerEvent& event);
  void PointAt(std::string_view function, Vector2 screenPoint);
  Routine HearKeys();
  void FocusNeighbour(int step);

  std::string _accepted;  // the text as last written or let in
  RoutineHandle _keys;
  Subscription _whileFocused;
  bool _listening = false;
};

}  // namespace engine
