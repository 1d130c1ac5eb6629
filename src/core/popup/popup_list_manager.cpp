/*
 * Lets the back key close open panels one at a time, newest first. Panels push an entry as they
 * show and remove it when they close some other way; Update hands a press to PopList, which takes
 * the top entry off, calls it, and puts it back if the panel refuses. With nothing to close, the
 * press leads to the home page or to a prompt to quit or go back, except in the AR scenes.
 */
#include "core/popup/popup_list_manager.h"

#include <algorithm>
#include <optional>

#include "core/player/player_info.h"
#include "core/popup/back_key_policy.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "core/scene/scene_controller.h"
#include "engine/scene/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

namespace Trovi {
namespace {

// A throw counts as a refusal, so PopList puts the entry back and the panel can still be closed
// later.
bool TryToClose(const CloseCallback& close, bool fromEscapeKey) {
  try {
    return close(fromEscapeKey);
  } catch (const std::exception& error) {
    // A fault rather than a debug line: a close that throws is a broken panel, and must not pass a test unseen.
    Log::Fault(std::string("PopupListManager>PopList exception :") + error.what());
    return false;
  }
}

bool ReturnToHomePage() {
  auto* pages = TryUse<HomePageReturn>();
  return pages && pages->ReturnToHomePage();
}

void ReturnToMainScene() { SceneController::GetInstance()->ChangeScene(SCENE_GENRE::MainScene); }

}  // namespace

Ref<PopupListManager> PopupListManager::GetInstance() {
  return RunLongComponent<PopupListManager>("PopupListManagerObj");
}

// An equal entry keeps its old place, so a caller that wants to be on top has to remove it first,
// as UIPopupBase::Show does.
void PopupListManager::PushList(CloseCallback closeCallback) {
  if (!ContainCloseCallback(closeCallback)) _entries.push_back(std::move(closeCallback));
}

bool PopupListManager::ContainCloseCallback(const CloseCallback& chkCallback) const {
  return std::ranges::find(_entries, chkCallback) != _entries.end();
}

bool PopupListManager::PopList(CloseCallback closeTargetCallback, bool b_fromEscapeKey, bool b_forceDestroy) {
  if (_entries.empty()) return false;
  const CloseCallback entry = closeTargetCallback == nullptr ? _entries.back() : closeTargetCallback;
  const size_t place = std::ranges::find(_entries, entry) - _entries.begin();
  if (place == _entries.size()) return false;

  // Off the stack while it runs: the panel may pop itself again, or close and at once reopen.
  RemoveList(entry);
  if (b_forceDestroy || !entry || TryToClose(entry, b_fromEscapeKey)) return true;
  // The panel may have pushed itself again, and the stack may have shrunk while it ran: an entry
  // from index 2 with one other left goes in at min(2, 1) = 1.
  if (!ContainCloseCallback(entry)) _entries.insert(_entries.begin() + std::min(place, _entries.size()), entry);
  // True means that the entry was found, even if its panel stayed open.
  return true;
}

// A null target is resolved when the delay ends, so it closes whatever is on top by then. An entry
// gone by that time is ignored.
void PopupListManager::DelayPopList(CloseCallback closeTargetCallback, double f_delayPopTime) {
  After(f_delayPopTime, {this, [this, entry = std::move(closeTargetCallback)] { PopList(entry); }});
}

void PopupListManager::RemoveList(const CloseCallback& closeCallback) { std::erase(_entries, closeCallback); }

void PopupListManager::UpdateHighestDepth(Ref<Canvas> canvas) {
  const auto popups = UIPopupManager::Instance();
  if (!popups) return;
  std::optional<int> highest;
  for (const auto& each : popups->Object()->GetComponentsInChildren<Canvas>(false)) {
    // An empty optional compares below any value, so the first canvas replaces it: orders 11 and
    // 12 give 12, and the caller's canvas gets 13.
    highest = std::max(highest, std::optional(each->SortingOrder()));
  }
  if (highest) canvas->SetSortingOrder(*highest + 1);
}

void PopupListManager::Update() {
  // A panel that went with its scene must not swallow a press.
  std::erase_if(_entries, [](const CloseCallback& entry) { return !entry; });
  if (!Input::KeyPressed(Key::Back)) return;

  Log::Debug("Escape Test 1");
  const std::string scene = Scenes::CurrentName();
  if (!AllowsKey(scene)) return;
  if (_entries.empty()) return OnNothingToClose(scene);
  Log::Debug("Escape Test 4");
  PopList(nullptr, true);
}

bool PopupListManager::AllowsKey(const std::string& scene) const {
  const auto tutorial = TutorialSceneNameDic.find(scene);
  if (tutorial == TutorialSceneNameDic.end()) return true;
  Log::Debug("Escape Test 2");
  const auto& statuses = PlayerInfo::GetInstnace()->TutorialStartDic;
  const auto status = statuses.find(tutorial->second);
  // A tutorial with no status recorded blocks the key just as a status of 0 does.
  if (status != statuses.end() && status->second != 0) return true;
  Log::Debug("Escape Test 3");
  return false;
}

void PopupListManager::OnNothingToClose(const std::string& scene) {
  if (scene == "ArViewBossScene" || scene == "ArViewScene") return Log::Debug("Escape Test 5");
  Log::Debug("Escape Test 6");
  if (scene == "MainScene" && ReturnToHomePage()) return;
  // A scene without popups (the loading scene) asks nothing: the prompt would wait, then open unasked in the next.
  if (!UIPopupManager::Instance()) return;
  if (scene == "MainScene" || scene == "SplashScene_new") {
    AskYesNo("정말로 종료하시겠습니까 ?", {this, &PopupListManager::ExitAD});
  } else {
    AskYesNo("이전 씬 으로 돌아가시겠습니까 ?", &ReturnToMainScene);
  }
}

void PopupListManager::ExitAD() { Use<ExitAdvert>().ShowThenQuit(); }

}  // namespace Trovi
