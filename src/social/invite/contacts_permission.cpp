/*
 * Carries the permission step through two routines, with the block object active until the outcome
 * is known. Each routine drops its own handle before it reports, so the handles tell Restart which
 * step is still pending. Answered only stores the answer; WaitForAnswer polls for it and calls
 * Granted or Refused.
 */
#include "social/invite/contacts_permission.h"

#include "engine/base/per_run.h"

namespace Trovi {

using platform::Permissions;

void ContactsPermissionWait::Begin() {
  _waitBlock->SetActive(true);
  _requestCheck.reset();
  // Max_Type means no answer yet; an answer left from an earlier Begin would end the new wait at
  // once.
  _requestPermissionType = RequestPermissionType::Max_Type;
  _permissionChecker = _popup->StartRoutine(CheckPermission());
}

void ContactsPermissionWait::Restart() {
  if (_permissionChecker) _permissionChecker = _popup->StartRoutine(CheckPermission());
  if (_requestCheck) _requestCheck = _popup->StartRoutine(WaitForAnswer());
}

Routine ContactsPermissionWait::CheckPermission() {
  co_await NextFrame();
  _permissionChecker.reset();
  if (Use<Permissions>().IsGranted(PermissionName())) {
    _waitBlock->SetActive(false);
    Granted(false);
    co_return;
  }
  _requestCheck = _popup->StartRoutine(WaitForAnswer());
  Use<Permissions>().Request(PermissionName(), {this, &ContactsPermissionWait::Answered});
}

void ContactsPermissionWait::Answered(Permissions::Answer answer) {
  _waitBlock->SetActive(false);
  switch (answer) {
    case Permissions::Answer::Granted:
      _requestPermissionType = RequestPermissionType::Granted_Type;
      break;
    case Permissions::Answer::Denied:
      _requestPermissionType = RequestPermissionType::Denied_Type;
      break;
    case Permissions::Answer::DontAskAgain:
      _requestPermissionType = RequestPermissionType::DontAskAgain_Type;
      break;
  }
}

Routine ContactsPermissionWait::WaitForAnswer() {
  while (_requestPermissionType == RequestPermissionType::Max_Type) co_await NextFrame();
  _requestCheck.reset();
  // Denied and DontAskAgain both end in Refused.
  if (_requestPermissionType != RequestPermissionType::Granted_Type) co_return Refused();
  Granted(true);
}

}  // namespace Trovi
