#pragma once

#include <string>

namespace platform {

// The phone's clipboard, for text: `Use<Clipboard>()`.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
};

}  // namespace platform
