/*
 * Turns the use of a dead or null Ref into a std::logic_error.
 */
#include "engine/base/ref.h"

#include <stdexcept>

#include "engine/base/type_name.h"

namespace engine {

void ThrowNullRef(const std::type_info& pointerType) {
  throw std::logic_error("Used a null or destroyed " + FullTypeName(pointerType));
}

}  // namespace engine
