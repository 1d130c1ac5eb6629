#pragma once

#include <string>
#include <string_view>

namespace Trovi {

// The stores' product pictures: one data set, whatever name a store's reply gives. Its icons lie at
// Icon/<name>/<picture>.jpg among the app's resources, beside the image targets of the same name.
struct StoreDataSet {
  static constexpr std::string_view NAME = "TroviStoreProducts";

  // The resource path of a product's icon in this set, or empty for a name from the server that is not a plain file
  // name (platform::Files::IsPlainName): none climbs out of the icon folder.
  static std::string IconPath(std::string_view name);
  // The same in the icon folder of another set's name.
  static std::string IconPath(std::string_view dataSet, std::string_view name);
};

}  // namespace Trovi
