#pragma once

#include <string>
#include <string_view>

namespace Trovi {

// The stores' product pictures: one data set, whatever name a store's reply gives. Its icons lie at
// Icon/<name>/<picture>.jpg among the app's resources, beside the image targets of the same name.
struct StoreDataSet {
  static constexpr std::string_view NAME = "TroviStoreProducts";

  // A picture's name from the server is only ever a file name: one that could climb out of the icon folder, name
  // another folder or an address gives nothing.
  static bool IsPlainName(std::string_view name);
  // The resource path of a product's icon, or empty for a name that is not plain.
  static std::string IconPath(std::string_view name);
};

}  // namespace Trovi
