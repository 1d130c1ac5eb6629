/*
 * Joins a set name and a picture name into an icon path once both pass the plain-name check:
 * "cake" gives Icon/TroviStoreProducts/cake.jpg.
 */
#include "ar_games/recognition/store_data_set.h"

#include "platform/files.h"

namespace Trovi {

std::string StoreDataSet::IconPath(std::string_view name) { return IconPath(NAME, name); }

std::string StoreDataSet::IconPath(std::string_view dataSet, std::string_view name) {
  if (!platform::Files::IsPlainName(dataSet) || !platform::Files::IsPlainName(name)) return {};
  return "Icon/" + std::string(dataSet) + "/" + std::string(name) + ".jpg";
}

}  // namespace Trovi
