/*
 * Turns a type's mangled name into readable text, in full or without its enclosing scopes.
 */
#include "engine/base/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace engine {

std::string FullTypeName(const std::type_info& type) {
  // The demangler allocates its result with malloc, hence std::free.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = FullTypeName(type);
  // Searching back from the first < skips template arguments: A::Box<B::C> gives Box<B::C>.
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace engine
