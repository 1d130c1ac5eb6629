#pragma once

#include <string>

#include "social/invite/invite_friend_data_command.h"
#include "social/pages/older_page.h"

namespace engine {
class InputField;
}  // namespace engine

namespace Trovi {
class QuarnoViewListUGUI;
}  // namespace Trovi

namespace Quarno {

// A name search among the invitation page's contact rows; the rows found invite as they do there.
class UIInviteSearchPopup final : public UIPopupBase {
 public:
  static Ref<UIInviteSearchPopup> GetInstance();

  void Init() override;
  void LaunchPanel(bool b_show) override;
  void Search(const std::string& text);

  Trovi::InviteFriendDataCommand::Rows a_listData;

 protected:
  void Start() override;

 private:
  void SetStage();
  Trovi::Routine ShowAllAfter(double delay);

  Ref<Trovi::QuarnoViewListUGUI> list_searchResult;
  Ref<Trovi::InputField> input_friendNick;
  Ref<Trovi::SceneObject> img_searchFieldBG;
  std::string s_searchKeyward;
};

}  // namespace Quarno
