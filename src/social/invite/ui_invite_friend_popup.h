#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/popup/ui_popup_base.h"
#include "engine/scene/routine.h"
#include "engine/ui/recycling_list.h"
#include "platform/permissions.h"
#include "records/invitation.h"
#include "social/invite/contact_popup_states.h"
#include "social/invite/contacts_permission.h"
#include "startup/device/plugin_manager.h"

namespace engine {
class Text;
}  // namespace engine

namespace Trovi {

// Invites people of the phone's contacts by text message: asks for the contacts permission, lists the contacts with the
// state of each one's invitation, and counts the friends invited and the points that earned. The profile popup's
// friend-invitation button opens it with ShowPopup<UIInviteFriendPopUp>().
// The plugin that reads the phone's contacts: the main scene's, or one made for a screen opened elsewhere.
Ref<PluginManager> ContactsPlugin();

class UIInviteFriendPopUp final : public UIPopupBase {
 public:
  using InvitationList = API::GetInvitationListResponse::InvitationList;
  // Keyed by the number's digits alone, so that a contact matches however its number is written.
  using InvitationMap = std::map<std::string, InvitationList>;

  static constexpr char INVITATION_MESSAGE[] = "초대한 친구 {0}명";

  enum class STATE { PERMMISION_STATE, NORMAL_STATE, MAX_STATE };

  // The contact popups' state with the line that says the permission is missing.
  class StateBase : public ContactPopupState<UIInviteFriendPopUp> {
   public:
    StateBase(UIInviteFriendPopUp& parent, Ref<SceneObject> blockObject, Ref<SceneObject> permissionErrorText)
        : ContactPopupState(parent, std::move(blockObject)), _permissionErrorText(std::move(permissionErrorText)) {}

   protected:
    Ref<SceneObject> _permissionErrorText;
  };

  class PermissionState;
  class NormalState;

  void Init() override;
  void Show();

  void RequestGetInvitationList();
  void CompleteSetInvitationReward(const API::GetInvitationListResponse& reply);
  void SetInvitationList(const API::GetInvitationListResponse& reply);
  void ChangeState(STATE state) { _states.ChangeState(state); }
  void CloseClick();

  const InvitationMap& Invitations() const { return *_invitationListDic; }
  // The invitation of a contact's number, matched by digits; null when there is none.
  const InvitationList* InvitationOf(const std::string& phone) const;
  STATE CurrentState() const { return _states.CurrentState(); }

 protected:
  void OnEnable() override;

 private:
  ContactPopupStates<StateBase, STATE> _states;
  std::shared_ptr<InvitationMap> _invitationListDic = std::make_shared<InvitationMap>();
  Ref<RecyclingList> _scroller;
  Ref<Text> _invitationCount;
  Ref<Text> _invitationPoint;
};

// Waits for the contacts permission, asking for it once when it is not granted.
class UIInviteFriendPopUp::PermissionState final : public StateBase, public ContactsPermissionWait {
 public:
  using RequestPermissionType = ContactsPermissionWait::RequestPermissionType;

  PermissionState(UIInviteFriendPopUp& parent, Ref<SceneObject> blockObject, Ref<SceneObject> permissionErrorText);
  void Enable() override { Restart(); }
  void Enter() override { Begin(); }

 private:
  std::string PermissionName() const override { return _checkPermissionName; }
  void Granted(bool asked) override;
  void Refused() override;

  STATE _nextState = STATE::NORMAL_STATE;
  std::string _checkPermissionName{platform::Permissions::kContacts};
};

// Lists the contacts that the app's plugin reads, one row each, in the plugin's order.
class UIInviteFriendPopUp::NormalState final : public StateBase, public ListSource, public Tracked {
 public:
  NormalState(UIInviteFriendPopUp& parent, Ref<RecyclingList> scroller, Ref<SceneObject> blockObject,
              Ref<SceneObject> permissionErrorText);
  void Enter() override;
  void PhoneNumberInfoResponse(const std::vector<PluginManager::UserPhoneNumberInfo>* list);

  int GetNumberOfCells(RecyclingList& list) override;
  float GetCellViewSize(RecyclingList& list, int dataIndex) override;
  Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;

 private:
  void Reload();

  Ref<RecyclingList> _scroller;
  float _cellViewHeight = 0;
  std::optional<std::vector<PluginManager::UserPhoneNumberInfo>> _userPhoneNumberInfoList;
};

}  // namespace Trovi
