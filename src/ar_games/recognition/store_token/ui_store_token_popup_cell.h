#pragma once

#include "core/ui_base.h"
#include "engine/base/callback.h"
#include "engine/base/per_run.h"
#include "engine/scene/resources.h"
#include "records/map.h"

namespace engine {
class Image;
}

namespace Trovi {

// One product of a store's event in the store token popup: its icon, framed while it is the chosen one.
class UIStoreTokenPopUpCell final : public UIBase {
 public:
  static constexpr char CELL_PATH[] = "UIStoreTokenPopUp/UIStoreTokenPopUpCell";
  using ClickCallBack = Callback<void(int)>;
  using ProductData = API::GetStoreProductListResponse::ProductData;

  // Whom a tap on any cell tells, by the row's index: the popup now open.
  static ClickCallBack& OnClickMsg() { return PerRun<ClickCallBack>(); }

  void SetData(const Sprite& icon, const ProductData& data, int dataIndex, bool selected);
  void ClickCell();

  int DataIndex() const { return _dataIndex; }
  bool IsSelected() const;
  bool HasIcon() const;

 private:
  void Awake() override;

  ProductData _data;
  int _dataIndex = -1;
  Ref<Image> _icon;
  Ref<SceneObject> _selectImg;
};

}  // namespace Trovi
