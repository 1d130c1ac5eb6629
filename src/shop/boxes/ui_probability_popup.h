#pragma once

#include <vector>

#include "core/popup/ui_popup_base.h"
#include "core/ui_base.h"
#include "engine/ui/list_rows.h"
#include "records/tables/shop_tables.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Trovi {

// One prize line of the random box and its published chance.
class UIProbabilityCell final : public UIBase {
 public:
  void SetData(const RandomBoxProbabilityDataTable& randomBoxProbabilityDataTable);

 protected:
  void Awake() override;

 private:
  Ref<Text> _nameText;
  Ref<Text> _probabilityText;
  RandomBoxProbabilityDataTable _randomBoxProbabilityDataTable;
};

// The random box's published chances, from the static table, in serial order 1 to N.
class UIProbabilityPopUp final : public UIPopupBase {
 public:
  void Init() override;
  void Show();

  // Serials 1 to the number of rows, those that exist; a gap loses a row, and serials above the count are not shown.
  static std::vector<RandomBoxProbabilityDataTable> ShownRows();

 private:
  void RefreshScroller();
  void ClosePopUp() { Close(); }

  Ref<Button> _confirmBtn;
  Ref<Button> _closeBtn;
  // The rows shown. It is the list's data source and holds the scroller, the cell template and the rows' height, so
  // that the list screens share one source instead of each copying its three operations.
  ListRows<RandomBoxProbabilityDataTable, UIProbabilityCell> _probabilityDataTableList;
};

}  // namespace Trovi
