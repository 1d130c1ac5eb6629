/*
 * Searches hashtags by keyword and lists the matches with their use counts; a tap on a match puts
 * a grid of that tag's videos in the list's place. One command object, made in Init, serves every
 * search: Search gives it the keyword, Execute turns the reply into rows, and Complete feeds them
 * to the list. The rows stay in the command, and RowTapped reads them back by index, so list and
 * command have to hold the same rows in the same order. A caller has to launch the panel before it
 * sets a keyword, since launching empties the field.
 */
#include "social/hashtag/older/ui_hashtag_search_popup.h"

#include "core/overlay/message_box.h"
#include "core/popup/notices.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "feed/spread/spread_video_record.h"
#include "social/pages/my_page_thumbnail_list.h"

namespace Trovi {

HashtagSearchDataCommand::HashtagSearchDataCommand(LOAD_DATA_API dataAPI, Params a_param,
                                                   Callback<void(bool, const Rows*)> cb_complete)
    : DataCommand(dataAPI, std::move(a_param)), cb_complete(std::move(cb_complete)) {}

void HashtagSearchDataCommand::Execute(const Json& jData) {
  a_followings.clear();
  if (!jData["tags"].IsArray()) return;
  try {
    int index = 0;
    for (const Json& tag : jData["tags"].Items()) {
      auto row = std::make_shared<FollowerInfo>();
      row->i_idx = index++;
      // In these rows i_mbNo holds the tag's id, and RowTapped passes it on as such.
      row->i_mbNo = IntegerOf(tag["id"]);
      row->s_hashtag = tag["name"].AsString();
      row->i_usedCnt = IntegerOf(tag["used_count"]);
      a_followings.push_back(std::move(row));
    }
  } catch (const std::exception& error) {
    // A C++ exception carries no stack trace of where it was thrown, so the line names the error by its message.
    Log::Error(std::string("::HashtagSearchDataCommand Exception :") + error.what());
    // One unreadable tag fails the whole search: the callback gets no rows, not even those read
    // before the fault.
    return cb_complete(false, nullptr);
  }
  // Stands outside the try, so an exception thrown by the callback itself is not reported as a
  // reply that could not be read.
  cb_complete(true, &a_followings);
}

bool UIHashtagSearchPopupListItem::LoadImg(int i_loadIndex, bool b_refreshFlag) {
  if (!QuarnoViewListItemUGUI::LoadImg(i_loadIndex, b_refreshFlag)) return false;
  const auto& rows = _viewList()->GetDataAry();
  const auto* tag =
      dynamic_cast<const HashtagSearchDataCommand::FollowerInfo*>(rows->at(static_cast<size_t>(i_loadIndex)).get());
  // The cast gives null for a row that is not a search result, and the cell then reports that it
  // has loaded nothing.
  if (!tag) return false;
  Object()->Child<Text>("label_hashtag")->SetPlainText(tag->s_hashtag);
  // label_dist shows how often the tag was used, with thousands grouped: 12345 reads 12,345, and 0
  // still reads 0.
  Object()->Child<Text>("label_dist")->SetPlainText(Format("{0:#,0}", tag->i_usedCnt));
  return true;
}

void UIHashtagSearchPopupList::OnClickItem(int i_loadIndex) {
  QuarnoViewListUGUI::OnClickItem(i_loadIndex);
  if (_b_cancelListClick()) return;
  if (const auto popup = UIHashtagSearchPopup::GetInstance()) popup->RowTapped(i_loadIndex);
}

Ref<UIHashtagSearchPopup> UIHashtagSearchPopup::GetInstance() {
  // Left as made, not hidden: its one opener shows it at once.
  return Quarno::BuildOlderPage<UIHashtagSearchPopup>("prefab_hashtagSearchPopup", "obj_hashtagSearchPopup",
                                                      POPUP_PROP::IN_POPUP_CANVAS, Quarno::BuiltPage::Shown);
}

void UIHashtagSearchPopup::Init() {
  list_searchResult = Object()->Child<UIHashtagSearchPopupList>("list_searchResult");
  list_searchResultThumbnail = Object()->Child<UIMyPageThumbnailList>("list_searchResultThumbnail");
  // A tap on a video in the grid closes this popup.
  list_searchResultThumbnail->cb_onClickItem.Add(this, [this] { LaunchPanel(false); });
  input_hashTag = Object()->Child<InputField>("input_hashTag");
  label_emptyResult = Object()->Child("label_emptyResult");
  label_emptyResult->SetActive(false);
  // Made once and kept for the life of the popup. Each search reuses it, so a new reply replaces
  // the rows of the one before.
  dataCommand = std::make_unique<HashtagSearchDataCommand>(
      LOAD_DATA_API::HASH_TAG_SEARCH, DataCommand::Params{},
      Callback<void(bool, const HashtagSearchDataCommand::Rows*)>{this, &UIHashtagSearchPopup::Complete});
  Object()->Child<Button>("btn_back")->OnClick.Add(this, [this] { LaunchPanel(false); });
  Object()->Child<Button>("btn_searchTag")->OnClick.Add(this, &UIHashtagSearchPopup::Search);
  input_hashTag->OnEndEdit.Add(this, [this](const std::string&) { Search(); });
  list_searchResult->Init("hashtagSearch");
}

void UIHashtagSearchPopup::LaunchPanel(bool b_show) {
  Quarno::UIPopupBase::LaunchPanel(b_show);
  if (!b_show) return;
  input_hashTag->SetTextWithoutNotify("");
  // Emptied together with the list below, so that no row of the last showing is left for a tap to
  // find.
  dataCommand->a_followings.clear();
  list_searchResult->DataProvider(ViewListRows{}, "hashtagSearch", 0);
  // A row tap hid the results and an empty search showed its label: a new showing starts with neither left over.
  list_searchResult->Object()->SetActive(true);
  list_searchResultThumbnail->SetActive(false);
  label_emptyResult->SetActive(false);
  RaiseInPopupLayer();
}

void UIHashtagSearchPopup::SetSearchInputData(const std::string& s_searchKeyward) {
  // Set without notifying, then searched by a direct call, so the keyword passes through the same
  // trimming and the same check for blanks as typed text.
  input_hashTag->SetTextWithoutNotify(s_searchKeyward);
  Search();
}

// Blanks around the keyword are not sent; blanks alone ask for a hashtag and put the caret back in the field.
void UIHashtagSearchPopup::Search() {
  const std::string keyword = Trim(input_hashTag->Text());
  if (keyword.empty()) {
    return ShowMessageBox("해시 태그 값을 입력해 주세요",
                          {.a_labels = {"OK"}, .a_callbacks = {{this, [this] { StartRoutine(FocusField()); }}}});
  }
  dataCommand->AssignHashtag(keyword);
  SNSDataLoader::GetInstance().LoadData(*dataCommand);
}

// A routine because the caret is moved in a second step, 0.2 seconds after the field has taken the
// focus.
Routine UIHashtagSearchPopup::FocusField() {
  input_hashTag->Object()->SetActive(true);
  input_hashTag->Focus();
  co_await Seconds(0.2);
  input_hashTag->MoveCaretToEnd();
}

// A failed search leaves on view whatever was there before.
void UIHashtagSearchPopup::Complete(bool success, const HashtagSearchDataCommand::Rows* rows) {
  if (!success || !rows) return;
  list_searchResult->DataProvider(ViewListRows(rows->begin(), rows->end()), "hashtagSearch", 0);
  // A second search can follow a row tap without the popup being closed in between. The tap hid
  // this list and showed the grid, so both are turned back here.
  list_searchResult->Object()->SetActive(true);
  list_searchResult->Active(true);
  list_searchResult->StartInitSlideMotion();
  list_searchResultThumbnail->SetActive(false);
  // Only a search that succeeded and found nothing shows the label; the next one with results
  // hides it again.
  label_emptyResult->SetActive(rows->empty());
}

// The tag's videos take the results' place; the grid keeps its rows for the tag it showed last.
void UIHashtagSearchPopup::RowTapped(int row) {
  // The command's rows can be cleared by a later reply or a new showing, so an index that no
  // longer has a row is dropped.
  if (row < 0 || row >= std::ssize(dataCommand->a_followings)) return;
  list_searchResult->Object()->SetActive(false);
  list_searchResultThumbnail->DataProvider_hashTagID(
      std::to_string(dataCommand->a_followings[static_cast<size_t>(row)]->i_mbNo));
  list_searchResultThumbnail->SetActive(true);
}

}  // namespace Trovi
