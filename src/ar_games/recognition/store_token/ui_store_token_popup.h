#pragma once

#include <map>
#include <string>

#include "core/popup/ui_popup_base.h"
#include "engine/scene/resources.h"
#include "engine/scene/routine.h"
#include "engine/ui/list_rows.h"
#include "records/map.h"
#include "records/mining.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Trovi {

class UIStoreTokenPopUpCell;

// A store event's products, opened from its pin: the player picks one, sees what it pays and starts the camera hunt
// for it, which costs batteries and a start on the server.
class UIStoreTokenPopUp final : public UIPopupBase {
 public:
  using ProductData = API::GetStoreProductListResponse::ProductData;
  // The start reply's sealed data, once read.
  using Data = API::MiningSessionData;
  struct UIStoreTokenPopUpParam : UIPopUpParameterBase {
    API::GetStoreProductListResponse StoreProductListResponse;
  };
  static UIStoreTokenPopUpParam& Param() { return PerRun<UIStoreTokenPopUpParam>(); }

  static constexpr char SELECT_PRODUCT_MSG[] = "제품을 선택해 주세요.";
  static constexpr char LOADING_IMAGE_MSG[] = "이미지 로딩중...";
  static constexpr char START_FAILED_MSG[] = "게임을 시작하지 못했습니다.\n잠시 후 다시 시도해 주세요.";

  void Init() override;
  void Show(const UIStoreTokenPopUpParam& parameter);
  bool EscapeClose() override;

  void ClickCell(int index);
  void StartClick();
  void CloseClick();
  void CompleteFixedTokenMiningStart(const API::FixedTokenMiningStartResponse& reply);
  void ErrorFixedTokenMiningStart();
  void UpdateLPPointNBatteryCount();

  // What the screen holds, for those who look in.
  int ClickIndex() const { return _clickIndex; }
  bool IconsLoaded() const { return _iconsLoaded; }
  const API::GetStoreProductListResponse& Shown() const { return _storeProductListResponse; }
  const ListRows<ProductData, UIStoreTokenPopUpCell>& Products() const { return _products; }

 private:
  Routine LoadIcons();
  static Sprite ReadIcon(const std::string& imageName);
  Sprite IconOf(const ProductData& product) const;
  void SetSelectedImage(const ProductData& product);
  void SetProductTexts(const ProductData& product);
  void SetButtonsInteractable(bool interactable);
  // The hand-off to the camera hunt of the chosen product.
  void StartRecognition(const std::string& miningSessionId);

  API::GetStoreProductListResponse _storeProductListResponse;
  ListRows<ProductData, UIStoreTokenPopUpCell> _products;
  int _clickIndex = -1;
  std::map<std::string, Sprite> _iconDic;
  // The icon routine has gone through every product, whatever it could read.
  bool _iconsLoaded = false;
  RoutineHandle _iconLoading;

  Ref<Text> _batteryUsageText, _date, _productNameText, _remainingTokenText, _tokenNameText, _lpPointText,
      _batteryCountText, _selectNoticeText;
  Ref<Button> _startBtn, _closeBtn;
  Ref<Image> _selectedProductImg;
};

}  // namespace Trovi
