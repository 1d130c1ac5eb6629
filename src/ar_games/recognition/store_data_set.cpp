#include "ar_games/recognition/store_data_set.h"

namespace Trovi {

bool StoreDataSet::IsPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (const char c : name) {
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
  }
  return true;
}

std::string StoreDataSet::IconPath(std::string_view name) {
  if (!IsPlainName(name)) return {};
  return "Icon/" + std::string(NAME) + "/" + std::string(name) + ".jpg";
}

}  // namespace Trovi
