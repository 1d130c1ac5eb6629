#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/recycling_list.h"

namespace engine {

// What a list of rows of one type shows: a cell of one template per row, as long as the template or as measured, and
// the list's own looks while it is loading, empty or fetching a further page. It is a member of the screen that owns
// the rows:
//
//   ListRows<Banner, BannerCell> _banners;
//   _banners.Attach(Child<RecyclingList>("Banner_List"), "ui/prefab/.../BannerCell");
//   _banners.SetLoading();                     // the spinner, until the rows come
//   _banners.SetRows(reply.banners);           // the rows, or the empty look when there are none
//
// A cell is filled by its SetData(row), or by `fill` where it needs more than the row.
template <class Row, class CellType>
class ListRows final : public Tracked, public ListSource {
 public:
  using Fill = Callback<void(CellType& cell, const Row& row, int index)>;
  using Measure = Callback<float(const Row& row, int index)>;

  ListRows() = default;
  ListRows(const ListRows&) = delete;
  ListRows& operator=(const ListRows&) = delete;

  // Each row as long as the cell template, unless Measure says otherwise.
  void Attach(Ref<RecyclingList> list, std::string cellPath, Fill fill = nullptr) {
    _list = std::move(list);
    _cellPath = std::move(cellPath);
    _cellSize =
        _list->IsHorizontal() ? RecyclingList::TemplateSize(_cellPath).x : RecyclingList::TemplateSize(_cellPath).y;
    _fill = std::move(fill);
    _list->SetSource(this);
    ShowLooks();
  }
  void SetMeasure(Measure measure) {
    _measure = std::move(measure);
    Reload(false);
  }
  // A further cell after the last row, shown while SetLoadingMore is on.
  void SetFooter(std::string cellPath) {
    _footerPath = std::move(cellPath);
    _footerSize =
        _list->IsHorizontal() ? RecyclingList::TemplateSize(_footerPath).x : RecyclingList::TemplateSize(_footerPath).y;
  }

  // No rows, and the spinner until SetRows.
  void SetLoading() {
    _rows.clear();
    _loading = true;
    _answered = _answerHadMore = false;
    Reload(true);
  }
  // These rows from the start, or the empty look when there are none.
  void SetRows(std::vector<Row> rows) { SetPickedRows(std::move(rows), false); }
  // These rows, picked out of a larger answer: the empty look only when that answer itself had none.
  void SetPickedRows(std::vector<Row> rows, bool answerHadMore) {
    _rows = std::move(rows);
    _loading = _loadingMore = false;
    _answered = true;
    _answerHadMore = answerHadMore;
    Reload(true);
  }
  // A further page after the rows shown, where the list stands.
  void AddRows(const std::vector<Row>& rows) {
    _rows.insert(_rows.end(), rows.begin(), rows.end());
    _loading = _loadingMore = false;
    _answered = true;
    Reload(false);
  }
  // After the rows have been changed in place.
  void Refresh() { Reload(false); }
  // The footer cell while a further page is on its way.
  void SetLoadingMore(bool loading) {
    if (std::exchange(_loadingMore, loading) != loading) Reload(false);
  }
  // What was asked for ended without rows, as a notice says: the spinners go, and no empty look comes.
  void StopLoading() {
    _loading = _loadingMore = false;
    Reload(false);
  }

  const std::vector<Row>& Rows() const { return _rows; }
  std::vector<Row>& Rows() { return _rows; }
  bool IsLoading() const { return _loading; }
  bool IsLoadingMore() const { return _loadingMore; }
  const Ref<RecyclingList>& List() const { return _list; }
  // The row's cell while it is in view.
  Ref<CellType> CellAt(int index) const { return _list ? _list->template CellAt<CellType>(index) : nullptr; }
  std::vector<Ref<CellType>> VisibleCells() const {
    return _list ? _list->template VisibleCells<CellType>() : std::vector<Ref<CellType>>{};
  }

 private:
  bool HasFooter() const { return _loadingMore && !_footerPath.empty(); }
  int Count() const { return static_cast<int>(_rows.size()); }

  int GetNumberOfCells(RecyclingList&) override { return Count() + (HasFooter() ? 1 : 0); }

  float GetCellViewSize(RecyclingList&, int index) override {
    if (index >= Count()) return _footerSize;
    return _measure ? _measure(_rows.at(index), index) : _cellSize;
  }

  Ref<Component> GetCellView(RecyclingList& list, int index) override {
    if (index >= Count()) return list.TakeCell<Component>(_footerPath);
    const auto cell = list.TakeCell<CellType>(_cellPath);
    const Row& row = _rows.at(index);
    if (_fill) {
      _fill(*cell, row, index);
    } else if constexpr (requires { cell->SetData(row); }) {
      cell->SetData(row);
    }
    return cell;
  }

  void Reload(bool fromStart) {
    if (!_list) return;
    if (fromStart) {
      _list->Reload();
    } else {
      _list->ReloadKeepingPosition();
    }
    ShowLooks();
  }

  void ShowLooks() { _list->ShowLooks({.loading = _loading, .empty = _answered && !_answerHadMore && _rows.empty()}); }

  Ref<RecyclingList> _list;
  std::string _cellPath, _footerPath;
  float _cellSize = 0, _footerSize = 0;
  Fill _fill;
  Measure _measure;
  std::vector<Row> _rows;
  bool _loading = false, _loadingMore = false;
  bool _answered = false;       // rows have been given since the last SetLoading
  bool _answerHadMore = false;  // the rows are a pick of an answer that had others
};

}  // namespace engine
