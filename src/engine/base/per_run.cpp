#include "engine/base/per_run.h"

#include <stdexcept>
#include <vector>

#include "engine/base/type_name.h"

namespace engine {
namespace {

struct Kept {
  void** slot;
  std::shared_ptr<void> value;
};

// Never destroyed, so that a value still kept at exit does not outlive the statics it uses.
std::vector<Kept>& AllKept() {
  static auto& kept = *new std::vector<Kept>;
  return kept;
}

}  // namespace

void detail::KeepForRun(void** slot, std::shared_ptr<void> value) {
  *slot = value.get();
  AllKept().push_back({slot, std::move(value)});
}

void detail::ThrowNoService(const std::type_info& type) {
  throw std::logic_error("Nothing provides " + FullTypeName(type));
}

void EndRun() {
  while (!AllKept().empty()) {
    const Kept last = std::move(AllKept().back());  // its destructor may ask for further values
    AllKept().pop_back();
    *last.slot = nullptr;
  }
}

}  // namespace engine
