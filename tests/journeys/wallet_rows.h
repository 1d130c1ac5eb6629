#pragma once

#include "engine/ui/recycling_list.h"
#include "support/driver.h"
#include "wallet/home_cell/ui_electronic_wallet_cell.h"

namespace Trovi {

// A row of the home page's token list, scrolled into reach.
inline Ref<UIElectronicWalletCell> WalletRow(Driver& app, int row) {
  const auto list = app.Find("Wallet_List")->GetComponent<RecyclingList>();
  list->JumpTo(row);
  app.Wait(0.5);
  return list->CellAt<UIElectronicWalletCell>(row);
}

}  // namespace Trovi
