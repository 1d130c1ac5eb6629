#pragma once

#include <vector>

#include "engine/base/per_run.h"
#include "engine/base/ref.h"

namespace engine {

// The enabled components of one type, in the order they were enabled. Each joins in OnEnable and leaves in OnDisable.
template <class T>
class Roster {
 public:
  static void Join(T* member) { PerRun<Roster>()._members.push_back(member); }
  static void Leave(T* member) {
    std::erase_if(PerRun<Roster>()._members, [&](const Ref<T>& each) { return !each || each == member; });
  }
  static const std::vector<Ref<T>>& Members() { return PerRun<Roster>()._members; }

 private:
  std::vector<Ref<T>> _members;
};

}  // namespace engine
