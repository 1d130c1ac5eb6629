#pragma once

#include <string>
#include <vector>

#include "core/ui_base.h"

namespace engine {
class Text;
}  // namespace engine

namespace Trovi {

// A brand category of the coupon book's events, named on its tab.
struct CouponCategoryInfo {
  std::string CategoryName;
  std::vector<std::string> BrandNameList;
};

// One tab of the coupon book's event strip.
class UICouponBookEventTabButton final : public UIBase {
 public:
  void Init(const CouponCategoryInfo& categoryInfo);
  void OnClick();

  Ref<Text> NameLabel;

 protected:
  void Awake() override;
};

// The coupon book's strip of event tabs, made from the hidden tab that its template holds.
class UICouponBookEventTab final : public UIBase {
 public:
  static constexpr char PREFAB[] = "PrefabEventTabButton";

  void AddTabButton(const CouponCategoryInfo& categoryInfo);

  Ref<SceneObject> PrefabEventTabButton;
  std::vector<Ref<UICouponBookEventTabButton>> EventTabButtonList;

 protected:
  void Awake() override;
};

}  // namespace Trovi
