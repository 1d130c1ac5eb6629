#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/util/image_util.h"
#include "platform/address_book.h"
#include "social/invite/invite_friend_data_command.h"
#include "social/pages/older_page.h"

namespace engine {
class Text;
}  // namespace engine

namespace Trovi {
class QuarnoViewListUGUI;
struct CustomEvent;
}  // namespace Trovi

namespace Quarno {

class UIInviteMessasgePopup;

// The older screens' contact invitation page: after the contacts and phone-state permissions it lists the phone's
// contacts with the state of each one's invitation, invites by text message and claims the reward of a friend who
// joined. The older friend search, an event banner's "invitation_page" link and the friend popup's invitation tab
// open it.
class UIInviteFriendPopup final : public UIPopupBase {
 public:
  enum class LIST_LOAD_TYPE { INIT, APPEND, AFTER_INVITE, AFTER_EARN_REWARD, RELOAD };
  using NativeContactInfo = Trovi::InviteFriendDataCommand::NativeContactInfo;

  static constexpr char kLoadingMessage[] = "서버에서 정보를 가져 오고 있습니다 !";
  static constexpr char kPermissionNeeded[] = "주소록, 전화 권한 설정을 허용하셔야 합니다";

  static Ref<UIInviteFriendPopup> GetInstance();

  void Init() override;
  void LaunchPanel(bool b_show) override;
  void EarnRewardAsInvite(int32_t i_idx);
  bool b_includePhoto() const { return _b_includePhoto; }

  const Trovi::InviteFriendDataCommand& DataCommand() const { return *dataCommand; }
  const Trovi::InviteFriendDataCommand::Rows& ContactList() const { return a_nativeContactList; }
  LIST_LOAD_TYPE ListLoadType() const { return listLoadType; }

 protected:
  void Start() override;

 private:
  void ChkPermission();
  void AfterPermission(bool grantPermission, bool dontAskAgain);
  void SetStage();
  Trovi::Routine LoadAfterDelay();
  void LoadList();
  void ReadContacts();
  void SetLabels(int32_t invitedCount, int32_t points);
  void OnCompleteDataLoader(bool success, const std::string& error);
  void OnCompleteNativeContact(platform::AddressBook::Authorization status,
                               const std::vector<platform::AddressBook::Entry>& contacts);
  void AfterCompleteNativeContact();
  void OnCompleteNativeParsingContact(bool success, const std::string& error);
  void PutRows();
  void OnFliickingPreLimited(const Trovi::CustomEvent& event);
  void RefreshAddressBook();
  void FindAddressBook();
  void OnInviteFriendMsgPopupOK(Ref<UIInviteMessasgePopup> popup);
  void OnCompleteSendPhoneDataLoader(bool success);
  void RewardEarned(int32_t i_idx, const Json& reply);
  void FadeIn();

  Ref<Trovi::Text> label_invitedFriendCnt;
  Ref<Trovi::Text> label_inviteFriendPoint;
  Ref<SceneObject> label_emptyResult;
  Ref<Trovi::QuarnoViewListUGUI> list_invites;
  bool _b_includePhoto = true;
  float f_startAlphaTweenTime = 1;
  // The info area, the search area and the guide, with their alphas as the template has them, for the opening fade.
  std::vector<std::pair<Ref<SceneObject>, std::vector<Trovi::ImageUtil::UGUIGraphicAlphaInfo>>> a_initAlphaAniData;
  bool b_receiveNativeContactList = false;
  LIST_LOAD_TYPE listLoadType = LIST_LOAD_TYPE::INIT;
  std::unique_ptr<Trovi::InviteFriendDataCommand> dataCommand;
  std::unique_ptr<Trovi::InviteFriendSendPhoneNumCommand> dataCommand_sendPhone;
  Trovi::InviteFriendDataCommand::Rows a_nativeContactList;
  std::string s_invitingNumber;
  // Answers still to come of the one permission request, and what they said so far.
  int _permissionAnswersLeft = 0;
  bool _allGranted = true;
  bool _dontAskAgain = false;
};

}  // namespace Quarno
