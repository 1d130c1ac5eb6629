#pragma once

#include <string>

namespace platform {

// The phone's clipboard: the text that the member can paste elsewhere.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual std::string Text() const = 0;
};

// A clipboard of the app's own, for a phone without one.
class MemoryClipboard final : public Clipboard {
 public:
  void SetText(const std::string& text) override { _text = text; }
  std::string Text() const override { return _text; }

 private:
  std::string _text;
};

}  // namespace platform
