#include "main/tutorial/first_visit_overlay.h"

#include "core/popup/popup_list_manager.h"
#include "engine/ui/button.h"
#include "main/tutorial/tutorial_hole.h"

namespace Trovi {

void FirstVisitOverlay::Awake() {
  Child<Button>("TipNext_Btn")->OnClick.Add(this, &FirstVisitOverlay::Next);
  Child<Button>("TipClose_Btn")->OnClick.Add(this, &FirstVisitOverlay::Dismiss);
}

// Not in Awake: the popup that this explains may open just after it, and must not get the back key first.
void FirstVisitOverlay::Start() { PopupListManager::GetInstance()->PushList({this, &FirstVisitOverlay::Dismiss}); }

// Every frame, because the page below may still be sliding in or filling up.
void FirstVisitOverlay::LateUpdate() {
  const std::string name = Object()->Get("target").AsString();
  const auto target = name.empty() ? nullptr : SceneObject::FindAnywhere(name);
  Object()->Set("lit", target != nullptr);
  if (target) Object()->GetComponentInChildren<TutorialHole>()->FitTo(target);
}

void FirstVisitOverlay::Next() {
  if (!Object()->Get("isLast").AsBool()) return Object()->Set("current", ++_current);
  Dismiss();
}

bool FirstVisitOverlay::Dismiss() {
  PopupListManager::GetInstance()->RemoveList({this, &FirstVisitOverlay::Dismiss});
  Object()->Destroy();
  return true;
}

}  // namespace Trovi
