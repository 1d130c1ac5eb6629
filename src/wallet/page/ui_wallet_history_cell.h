#pragma once

#include <string>

#include "core/ui_base.h"
#include "records/wallet.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Trovi {

// One movement of a token: its kind's icon, its date and its amount; a tap opens its detail, but a failed one has none.
class UIWalletHistoryCell final : public UIBase {
 public:
  using Row = API::GetWalletHistoryListResponse::Data;

  void SetData(const Row& row);
  void CellClick();
  // The icon of the sheet for a kind; empty for a kind it does not know.
  static std::string GetSpriteName(const std::string& type);

 private:
  void Awake() override;

  Ref<Image> _icon;
  Ref<Text> _day;
  Ref<Text> _count;
  Row _data;
};

}  // namespace Trovi
