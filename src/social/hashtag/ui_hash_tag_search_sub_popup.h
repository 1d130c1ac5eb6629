#pragma once

#include <string>
#include <vector>

#include "core/popup/ui_popup_base.h"
#include "engine/base/per_run.h"
#include "engine/ui/recycling_list.h"
#include "social/hashtag/search_manager.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace Trovi {

// One tag found: its bare name and how many videos carry it. A press opens its grid.
class UIHashTagSearchSubCell final : public UIBase {
 public:
  void SetData(const API::RetrieveTagsResponse::TagData& tagData);
  void TagClick();

 protected:
  void Awake() override;

 private:
  API::RetrieveTagsResponse::TagData _tag;
};

// The tags that a text finds. A new text empties the list before it is sent; results of any other text are dropped.
class UIHashTagSearchSubPopUp final : public UIPopupBase, public ListSource {
 public:
  struct UIHashTagSearchSubPopUpParam : UIPopUpParameterBase {
    std::string SearchText;
  };
  static UIHashTagSearchSubPopUpParam& Param() { return PerRun<UIHashTagSearchSubPopUpParam>(); }

  static Ref<UIHashTagSearchSubPopUp> Open(std::string searchText);

  void Init() override;
  void Show(const UIHashTagSearchSubPopUpParam& parameter);
  void HIde(bool fromEscapeKey) override;
  void SearchClick();
  void SearchInput(const std::string& text);
  void SearchComplete(SearchManager::SEARCH_TYPE searchType, const SearchObjectBase::SearchParam& param);
  void BackClick();

  const std::vector<API::RetrieveTagsResponse::TagData>& Found() const { return _tags; }

  int GetNumberOfCells(RecyclingList& list) override;
  float GetCellViewSize(RecyclingList& list, int dataIndex) override;
  Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;

 private:
  Ref<InputField> _inputField;
  Ref<RecyclingList> _scroller;
  float _rowHeight = 0;
  std::string _typedText;
  std::string _searchedText;
  std::vector<API::RetrieveTagsResponse::TagData> _tags;
};

}  // namespace Trovi
