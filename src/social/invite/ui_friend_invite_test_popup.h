#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/popup/ui_popup_base.h"
#include "engine/ui/recycling_list.h"
#include "social/invite/contact_popup_states.h"
#include "social/invite/contacts_permission.h"
#include "startup/device/plugin_manager.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Trovi {

// The phone's contacts and nothing else: the invitation popup without invitations, counts or rewards. Once the
// contacts permission is granted it lists them; refused, it says why and offers the settings. Nothing in the app
// opens it.
class UIFriendInviteTestPopUp final : public UIPopupBase {
 public:
  enum class STATE { PERMMISION_STATE, NORMAL_STATE, MAX_STATE };

  using StateBase = ContactPopupState<UIFriendInviteTestPopUp>;

  class PermissionState;
  class NormalState;

  void Init() override;
  void Show();
  void HIde(bool fromEscapeKey) override;

  void ChangeState(STATE state) { _states.ChangeState(state); }
  STATE CurrentState() const { return _states.CurrentState(); }
  const std::vector<PluginManager::UserPhoneNumberInfo>& Contacts() const;

 protected:
  void OnEnable() override;

 private:
  ContactPopupStates<StateBase, STATE> _states;
};

// Always the contacts permission, and always on to the list once it is granted.
class UIFriendInviteTestPopUp::PermissionState final : public StateBase, public ContactsPermissionWait {
 public:
  using RequestPermissionType = ContactsPermissionWait::RequestPermissionType;

  PermissionState(UIFriendInviteTestPopUp& parent, Ref<SceneObject> blockObject)
      : StateBase(parent, blockObject), ContactsPermissionWait(&parent, blockObject) {}
  void Enable() override { Restart(); }
  void Enter() override { Begin(); }

 private:
  std::string PermissionName() const override { return std::string(platform::Permissions::kContacts); }
  void Granted(bool asked) override;
  void Refused() override;
};

// The contacts that the app's plugin reads, one row each; none to be had is simply an empty list.
class UIFriendInviteTestPopUp::NormalState final : public StateBase, public ListSource, public Tracked {
 public:
  NormalState(UIFriendInviteTestPopUp& parent, Ref<RecyclingList> scroller, Ref<SceneObject> blockObject);
  void Enter() override;
  void Exit() override;
  void PhoneNumberInfoResponse(const std::vector<PluginManager::UserPhoneNumberInfo>* list);
  const std::vector<PluginManager::UserPhoneNumberInfo>& Contacts() const { return _contacts; }

  int GetNumberOfCells(RecyclingList& list) override;
  float GetCellViewSize(RecyclingList& list, int dataIndex) override;
  Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;

 private:
  void Reload();

  Ref<RecyclingList> _scroller;
  std::vector<PluginManager::UserPhoneNumberInfo> _contacts;
};

// One contact: its photo (a blank one without), name and number; no buttons.
class UIFriendInviteTestCell final : public UIBase {
 public:
  void SetData(const PluginManager::UserPhoneNumberInfo& contact);

 protected:
  void Awake() override;

 private:
  Ref<Image> _thumnail;
  Ref<Text> _name;
  Ref<Text> _phoneNumber;
};

}  // namespace Trovi
