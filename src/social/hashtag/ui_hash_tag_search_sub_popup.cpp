/*
 * Lets the user search hashtags by text and lists the matches in a recycling list. SearchInput
 * only remembers the typed text; SearchClick turns it into the searched text, empties the list and
 * sends it to SearchManager. The answer comes back through CompleteCallBack to SearchComplete,
 * which adds the tags and reloads the list, and the list then pulls its rows through the three
 * ListSource methods. Whatever changes _tags must therefore be followed by a Reload. Pressing a
 * row opens UIHashTagPopUp for its tag.
 */
#include "social/hashtag/ui_hash_tag_search_sub_popup.h"

#include "core/path_manager.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "social/hashtag/ui_hash_tag_popup.h"

namespace Trovi {
namespace {

const std::string kResultRow = PathManager::UI_POPUP_PATH + "UIHashTagSearchSubPopUp/UIHashTagSearchSubCell";

}  // namespace

void UIHashTagSearchSubCell::Awake() {
  UIBase::Awake();
  Object()->Require<Button>()->OnClick.Add(this, &UIHashTagSearchSubCell::TagClick);
}

void UIHashTagSearchSubCell::SetData(const API::RetrieveTagsResponse::TagData& tagData) {
  // The row keeps its own copy, so a press still has its id and name after the popup has emptied
  // its list.
  _tag = tagData;
  Child<Text>("TagName_Text")->SetPlainText(tagData.name);
  Child<Text>("Count_Text")->SetPlainText(std::to_string(tagData.used_count));
}

void UIHashTagSearchSubCell::TagClick() { UIHashTagPopUp::Open(_tag.id, _tag.name); }

Ref<UIHashTagSearchSubPopUp> UIHashTagSearchSubPopUp::Open(std::string searchText) {
  UIHashTagSearchSubPopUpParam& param = Param();
  param.SearchText = std::move(searchText);
  return ShowPopup<UIHashTagSearchSubPopUp>(param);
}

void UIHashTagSearchSubPopUp::Init() {
  // Measured once from the row template; GetCellViewSize gives this height for every row.
  _rowHeight = RecyclingList::TemplateSize(kResultRow).y;
  _scroller = Child<RecyclingList>("ScrollView");
  _scroller->SetSource(this);
  _inputField = Child<InputField>("InputField");
  _inputField->OnValueChanged.Add(this, &UIHashTagSearchSubPopUp::SearchInput);
  Child<Button>("Search_Btn")->OnClick.Add(this, &UIHashTagSearchSubPopUp::SearchClick);
  Child<Button>("Back_Btn")->OnClick.Add(this, &UIHashTagSearchSubPopUp::BackClick);
}

void UIHashTagSearchSubPopUp::Show(const UIHashTagSearchSubPopUpParam& parameter) {
  UIPopupBase::Show();
  if (parameter.SearchText.empty()) return;
  Child("Empty_Text")->SetActive(false);
  // SearchInput is not told of this change, so _typedText is set by hand below.
  _inputField->SetTextWithoutNotify(parameter.SearchText);
  _typedText = parameter.SearchText;
  // Forgetting the last search lets SearchClick send the same text again: reopened with "cat"
  // after a search for "cat", it would otherwise return at once.
  _searchedText.clear();
  SearchClick();
  if (const auto manager = SearchManager::Instance()) {
    // Shown again while open, it still hears each result once.
    manager->CompleteCallBack.RemoveAll(this);
    manager->CompleteCallBack.Add(this, &UIHashTagSearchSubPopUp::SearchComplete);
  }
}

void UIHashTagSearchSubPopUp::HIde(bool fromEscapeKey) {
  UIPopupBase::HIde(fromEscapeKey);
  if (const auto manager = SearchManager::Instance()) manager->CompleteCallBack.RemoveAll(this);
}

void UIHashTagSearchSubPopUp::SearchInput(const std::string& text) { _typedText = text; }

// The last text searched is not sent again; a refused one can be searched again only after another text.
void UIHashTagSearchSubPopUp::SearchClick() {
  if (_typedText.empty() || _typedText == _searchedText) return;
  _searchedText = _typedText;
  // Answers are appended, so rows of the previous text would stay above the new ones without this.
  _tags.clear();
  if (const auto manager = SearchManager::Instance()) {
    manager->Init();
    manager->Search(SearchManager::SEARCH_TYPE::HASH_TAG_TYPE, _searchedText);
  }
  _scroller->Reload();
  _scroller->JumpTo(0);
  Child("Empty_Text")->SetActive(false);
}

void UIHashTagSearchSubPopUp::SearchComplete(SearchManager::SEARCH_TYPE searchType,
                                             const SearchObjectBase::SearchParam& param) {
  const auto* found = dynamic_cast<const HashTagSearchObject::HashTagSearchParam*>(&param);
  // With "cat" sent and then "dog", a late answer for "cat" differs from _searchedText and is
  // dropped.
  if (searchType != SearchManager::SEARCH_TYPE::HASH_TAG_TYPE || !found || found->Text != _searchedText) return;
  // A null tag list counts as no result, just like an empty one.
  const bool none = !found->TagDates || found->TagDates->empty();
  if (!none) _tags.insert(_tags.end(), found->TagDates->begin(), found->TagDates->end());
  if (none) Child("Empty_Text")->SetActive(true);
  _scroller->Reload();
}

void UIHashTagSearchSubPopUp::BackClick() { Close(); }

int UIHashTagSearchSubPopUp::GetNumberOfCells(RecyclingList& /*list*/) { return static_cast<int>(_tags.size()); }

float UIHashTagSearchSubPopUp::GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) { return _rowHeight; }

Ref<Component> UIHashTagSearchSubPopUp::GetCellView(RecyclingList& list, int dataIndex) {
  // A taken row may have shown another tag before, so SetData overwrites both of its texts.
  const auto row = list.TakeCell<UIHashTagSearchSubCell>(kResultRow);
  row->SetData(_tags.at(static_cast<size_t>(dataIndex)));
  return row;
}

}  // namespace Trovi
