#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/popup/ui_popup_base.h"
#include "engine/base/enum_name.h"
#include "records/wallet.h"

namespace Trovi {

class UIWalletHistoryDetailPopUp;

// One layout of the transaction detail, shown for the kinds it serves, each text in its own named box of the
// layout's "InputField_Group".
class UIWalletHistoryBaseType : public Tracked {
 public:
  using Detail = API::GetTransactionDetailResponse::Data;
  // A box's name and what it shows.
  struct Box {
    const char* name;
    std::string (*text)(const Detail& detail);
  };

  UIWalletHistoryBaseType(UIWalletHistoryDetailPopUp& parent, Ref<SceneObject> layout, std::vector<Box> boxes,
                          bool closable);
  virtual ~UIWalletHistoryBaseType() = default;

  void Hide();
  // Shows the layout with the detail's texts.
  virtual void Active();

 private:
  Ref<UIWalletHistoryDetailPopUp> _parent;
  Ref<SceneObject> _gameObject;
  std::vector<Box> _boxes;
};

// The detail of one movement, in one of six layouts by its kind.
class UIWalletHistoryDetailPopUp final : public UIPopupBase {
 public:
  using Detail = API::GetTransactionDetailResponse::Data;

  enum class HISTORY_TYPE {
    Deposit_Info,
    WithDraw_Info,
    Failed_Info,
    Mining_Info,
    RandomBox_Info,
    Change_Info,
    Max_Type
  };
  BOOST_DESCRIBE_NESTED_ENUM(HISTORY_TYPE, Deposit_Info, WithDraw_Info, Failed_Info, Mining_Info, RandomBox_Info,
                             Change_Info, Max_Type)

  struct UIWalletHistoryDetailPopUpParam : UIPopUpParameterBase {
    uint64_t TransactionID = 0;
  };
  static UIWalletHistoryDetailPopUpParam& Param() { return PerRun<UIWalletHistoryDetailPopUpParam>(); }

  void Init() override;
  void Show(const UIWalletHistoryDetailPopUpParam& parameter);
  void CompleteGetTransactionDetail(const API::GetTransactionDetailResponse& reply);
  static HISTORY_TYPE GetHistoryType(const std::string& type);

  const Detail& Data() const { return _data; }

 private:
  void HideLayouts();

  std::array<std::unique_ptr<UIWalletHistoryBaseType>, static_cast<size_t>(HISTORY_TYPE::Max_Type)> _stateArray;
  Detail _data;
};

}  // namespace Trovi
