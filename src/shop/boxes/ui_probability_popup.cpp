/*
 * Shows the rows of a static table in a popup, one recycled cell to a row. Init ties both buttons
 * to the same close and attaches the list to its cell template, so it has to run before Show. Show
 * then rebuilds the rows from the table and moves the list to its start.
 */
#include "shop/boxes/ui_probability_popup.h"

#include "core/path_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/tables/data_table_manager.h"

namespace Trovi {
namespace {

const std::string kCellPath = PathManager::UI_POPUP_PATH + "UIProbabilityPopUp/UIProbabilityCell";

}  // namespace

void UIProbabilityCell::Awake() {
  UIBase::Awake();
  _nameText = Child<Text>("Name_Text");
  _probabilityText = Child<Text>("Probability_Text");
}

void UIProbabilityCell::SetData(const RandomBoxProbabilityDataTable& randomBoxProbabilityDataTable) {
  _randomBoxProbabilityDataTable = randomBoxProbabilityDataTable;
  _nameText->SetPlainText(randomBoxProbabilityDataTable.prob_name);
  _probabilityText->SetPlainText(randomBoxProbabilityDataTable.prob_text);
}

void UIProbabilityPopUp::Init() {
  _confirmBtn = Child<Button>("Confirm_Btn");
  _closeBtn = Child<Button>("Close_Btn");
  _confirmBtn->OnClick.Add(this, &UIProbabilityPopUp::ClosePopUp);
  _closeBtn->OnClick.Add(this, &UIProbabilityPopUp::ClosePopUp);
  _probabilityDataTableList.Attach(Object()->GetComponentInChildren<RecyclingList>(), kCellPath);
}

void UIProbabilityPopUp::Show() {
  UIPopupBase::Show();
  _probabilityDataTableList.SetRows(ShownRows());
  // Comes after SetRows, so that the jump acts on the new rows.
  RefreshScroller();
}

std::vector<RandomBoxProbabilityDataTable> UIProbabilityPopUp::ShownRows() {
  std::vector<RandomBoxProbabilityDataTable> rows;
  const uint64_t count = Rows<RandomBoxProbabilityDataTable>().size();
  // Serials start at 1, not 0. With serials 1, 2 and 4 the count is 3, so 1 to 3 are tried: 3 has
  // no row and is passed over, and 4 is not reached.
  for (uint64_t serial = 1; serial <= count; ++serial) {
    if (const auto* row = Row<RandomBoxProbabilityDataTable>(serial)) rows.push_back(*row);
  }
  return rows;
}

void UIProbabilityPopUp::RefreshScroller() {
  _probabilityDataTableList.List()->JumpTo(0, {.view = 0.01f, .cell = 0.01f});
}

}  // namespace Trovi
