/*
 * Draws one row of a token's history and opens that movement's detail on a tap. Awake finds the
 * parts, SetData fills them and keeps the row, and CellClick later reads the kept row to decide
 * whether there is a detail to ask for.
 */
#include "wallet/page/ui_wallet_history_cell.h"

#include <map>

#include "core/path_manager.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sprite_loader_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "wallet/page/ui_wallet_history_detail_popup.h"

namespace Trovi {
namespace {

const std::string kIconSheet = PathManager::UI_ATLAS_NEW_PATH + "UIWalletInfoPopUp/UIWalletInfoPopUp";

}  // namespace

void UIWalletHistoryCell::Awake() {
  _icon = Child<Image>("Icon_Img");
  _day = Child<Text>("Day_Text");
  _count = Child<Text>("Count_Text");
  GetComponent<Button>()->OnClick.Add(this, &UIWalletHistoryCell::CellClick);
}

void UIWalletHistoryCell::SetData(const Row& row) {
  // The row is copied, as CellClick needs its type and number after the caller's reference may be
  // gone.
  _data = row;
  const std::string sprite = GetSpriteName(row.type);
  // An unknown kind sets an empty sprite, so a cell used before does not keep its former row's
  // icon.
  _icon->SetSprite(sprite.empty() ? Sprite{} : SpriteLoaderManager::GetSprite(kIconSheet, ".png", sprite));
  _day->SetPlainText(row.date);
  _count->SetPlainText(row.amount);
}

std::string UIWalletHistoryCell::GetSpriteName(const std::string& type) {
  // Built once, on the first call; "admin" shares the deposit icon.
  static const std::map<std::string, std::string, std::less<>> kSprites = {
      {"deposit", "ico_deposit_2"}, {"admin", "ico_deposit_2"},        {"withdraw", "ico_withdraw_2"},
      {"mining", "ico_Find Token"}, {"randombox", "ico_Random box_2"}, {"exchange", "ico_exchange_2"},
      {"failed", "ico_fail"}};
  const auto found = kSprites.find(type);
  return found == kSprites.end() ? "" : found->second;
}

void UIWalletHistoryCell::CellClick() {
  // A negative number from the server names no transaction, and would wrap to a huge one.
  if (_data.type == "failed" || _data.transaction_id < 0) return;
  auto& param = UIWalletHistoryDetailPopUp::Param();
  param.TransactionID = static_cast<uint64_t>(_data.transaction_id);
  ShowPopup<UIWalletHistoryDetailPopUp>(param);
}

}  // namespace Trovi
