#pragma once

#include "core/ui_base.h"
#include "engine/scene/texture.h"
#include "map/popup/ui_map_popup.h"
#include "records/map.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

namespace Trovi {

// One running store event in the map's drawer: the store's logo, the title and the period.
class UIMapEventCell final : public UIBase {
 public:
  static constexpr char DAY_PREFIX[] = "이벤트 기간";

  void SetData(const API::GetAllStoreEventDatasResponse::ListData& listData, TexturePtr logo,
               Ref<UIMapPopUp::NormalState> normalState);
  // A logo that arrived after the cell was filled.
  void SetTexture(TexturePtr texture);
  void DetailClick();

  const API::GetAllStoreEventDatasResponse::ListData& ListData() const { return _listData; }

 private:
  void Awake() override;

  Ref<RawImage> _logo;
  Ref<Text> _titleText;
  Ref<Text> _dayText;
  Ref<UIMapPopUp::NormalState> _normalState;
  API::GetAllStoreEventDatasResponse::ListData _listData;
};

}  // namespace Trovi
