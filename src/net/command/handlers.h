#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "platform/prelude.h"

namespace Trovi {

// Who waits for a command's next reply. Assign one handler, or add to those already waiting. A handler whose owner is
// gone counts as removed, so a screen need not clear its handlers when it closes.
template <class... Args>
class Handlers {
 public:
  using Handler = Callback<void(Args...)>;

  Handlers& operator=(Handler handler) {
    Clear();
    Add(std::move(handler));
    return *this;
  }

  void Add(Handler handler) {
    if (handler) _handlers.push_back(std::move(handler));
  }
  void Remove(const Handler& handler) { std::erase(_handlers, handler); }
  void Clear() { _handlers.clear(); }

  // True while someone waits, which stays so after an error. For "is a request out?" ask the command's IsInFlight.
  explicit operator bool() const {
    for (const Handler& handler : _handlers) {
      if (handler) return true;
    }
    return false;
  }

  // Empties this first and then calls them in order, so that a handler can send the command again and wait anew:
  // emptying after the calls would drop the handler it stored, and its own reply would then reach nobody.
  void CallOnce(Args... args) {
    for (const Handler& handler : std::exchange(_handlers, {})) handler(args...);
  }

 private:
  std::vector<Handler> _handlers;
};

}  // namespace Trovi
