#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// "Trovi::UINoticePopUp"
std::string FullTypeName(const std::type_info& type);
// "UINoticePopUp"
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine
