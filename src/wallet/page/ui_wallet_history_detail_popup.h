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

  virtual ~UIWalletHistoryBaseType() = default;

  void Hide();
  // Shows the layout with the detail's texts.
  virtual void Active();

 protected:
  UIWalletHistoryBaseType(UIWalletHistoryDetailPopUp& parent, Ref<SceneObject> layout, std::vector<Box> boxes,
                          bool closable);

 private:
  Ref<UIWalletHistoryDetailPopUp> _parent;
  Ref<SceneObject> _gameObject;
  std::vector<Box> _boxes;
};

// A deposit: its amount, both addresses, its fee and its memo.
class UIWalletHistoryDeposit final : public UIWalletHistoryBaseType {
 public:
  UIWalletHistoryDeposit(UIWalletHistoryDetailPopUp& parent, Ref<SceneObject> layout);
};

// A withdrawal, and any kind the app does not know: the same five texts as a deposit.
class UIWalletHistoryWithDraw final : public UIWalletHistoryBaseType {
 public:
  UIWalletHistoryWithDraw(UIWalletHistoryDetailPopUp& parent, Ref<SceneObject> layout);
};

// A failed movement: no texts, and no close button of its own.
class UIWalletHistoryFailed final : public UIWalletHistoryBaseType {
 public:
  UIWalletHistoryFailed(UIWalletHistoryDetailPopUp& parent, Ref<SceneObject> layout);
};

// Tokens found or won from a random box: the amount, the address they went to and the memo.
class UIWalletHistoryMining final : public UIWalletHistoryBaseType {
 public:
  UIWalletHistoryMining(UIWalletHistoryDetailPopUp& parent, Ref<SceneObject> layout);
};

// An exchange into points: the amount, the address it left, its fee and its memo.
class UIWalletHistoryChange final : public UIWalletHistoryBaseType {
 public:
  UIWalletHistoryChange(UIWalletHistoryDetailPopUp& parent, Ref<SceneObject> layout);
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
  // Builds the view of that kind on the child named after it.
  template <class View>
  void Build(HISTORY_TYPE type);
  void HideLayouts();

  std::array<std::unique_ptr<UIWalletHistoryBaseType>, static_cast<size_t>(HISTORY_TYPE::Max_Type)> _stateArray;
  Detail _data;
};

}  // namespace Trovi
