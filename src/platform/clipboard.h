#pragma once

#include <string>

namespace platform {

// The phone's clipboard: `Use<Clipboard>()`.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual std::string Text() const = 0;
};

}  // namespace platform
