#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/view_list/quarno_view_list.h"
#include "core/view_list/quarno_view_list_item.h"
#include "social/pages/data_command.h"
#include "social/pages/older_page.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace Trovi {

class UIMyPageThumbnailList;

// Searches hashtags by a keyword and reads the rows found.
class HashtagSearchDataCommand final : public DataCommand {
 public:
  // One tag found; the numbers come as text.
  struct FollowerInfo : ViewListItemData {
    int i_mbNo = 0;  // the tag's id
    std::string s_hashtag;
    int i_usedCnt = 0;
  };
  using Rows = std::vector<std::shared_ptr<FollowerInfo>>;

  HashtagSearchDataCommand(LOAD_DATA_API dataAPI, Params a_param, Callback<void(bool, const Rows*)> cb_complete);

  void AssignHashtag(const std::string& s_hashTag) { a_param["keyword"] = s_hashTag; }
  // A reply without `tags` calls nobody back.
  void Execute(const Json& jData) override;

  Rows a_followings;
  Callback<void(bool success, const Rows* rows)> cb_complete;
};

class UIHashtagSearchPopupListItem final : public QuarnoViewListItemUGUI {
 public:
  bool LoadImg(int i_loadIndex, bool b_refreshFlag) override;
};

// The results of a hashtag search, with their use counts.
class UIHashtagSearchPopupList final : public QuarnoViewListUGUI {
 public:
  void OnClickItem(int i_loadIndex) override;
};

// The hashtag search of the video screens: a keyword field, the tags found and, for the one tapped, its videos.
class UIHashtagSearchPopup final : public Quarno::UIPopupBase {
 public:
  static Ref<UIHashtagSearchPopup> GetInstance();

  void Init() override;
  void LaunchPanel(bool b_show) override;
  // Puts the text in the field and searches.
  void SetSearchInputData(const std::string& s_searchKeyward);
  void Search();
  void RowTapped(int row);

  const HashtagSearchDataCommand::Rows& Rows() const { return dataCommand->a_followings; }

 private:
  void Complete(bool success, const HashtagSearchDataCommand::Rows* rows);
  Routine FocusField();

  Ref<UIHashtagSearchPopupList> list_searchResult;
  Ref<UIMyPageThumbnailList> list_searchResultThumbnail;
  Ref<InputField> input_hashTag;
  Ref<SceneObject> label_emptyResult;
  std::unique_ptr<HashtagSearchDataCommand> dataCommand;
};

}  // namespace Trovi
