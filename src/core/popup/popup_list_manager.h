#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/player/tutorial_scene.h"
#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace engine {
class Canvas;
}

namespace Trovi {

// Closes a panel, and says whether it did. Bind it to a method, so that the panel can name its entry again.
using CloseCallback = Callback<bool(bool fromEscapeKey)>;

// The back-key stack: every closable panel has an entry while it is open, and the key calls the top one.
class PopupListManager final : public Component {
 public:
  static Ref<PopupListManager> GetInstance();

  // Bottom first.
  const std::vector<CloseCallback>& a_popupList() const { return _entries; }

  // Does nothing when an equal entry is there.
  void PushList(CloseCallback closeCallback);
  bool ContainCloseCallback(const CloseCallback& chkCallback) const;
  // Calls that entry (the top one for null) and drops it if it closed; with b_forceDestroy, drops it uncalled.
  // False when there is no such entry.
  bool PopList(CloseCallback closeTargetCallback, bool b_fromEscapeKey = false, bool b_forceDestroy = false);
  void DelayPopList(CloseCallback closeTargetCallback, double f_delayPopTime);
  // Drops that entry uncalled, for a panel that has closed some other way.
  void RemoveList(const CloseCallback& closeCallback);

  // Puts the canvas one above the highest active canvas under the popup manager.
  void UpdateHighestDepth(Ref<Canvas> canvas);

  // Shows the exit advert, which quits the app when it ends or fails.
  void ExitAD();

  // The scenes whose back key is dead until their tutorial has started.
  const std::map<std::string, TUTORIAL_SCENE> TutorialSceneNameDic{
      {"MainScene", TUTORIAL_SCENE::MainScene},
      {"PibboBasketballSceneNew", TUTORIAL_SCENE::Baksetball},
      {"ArViewScene", TUTORIAL_SCENE::MonsterHunting},
      {"ArViewBossScene", TUTORIAL_SCENE::BossHunting},
      {"PibboFindTokenScene", TUTORIAL_SCENE::FindingToken},
  };

 private:
  void Update() override;
  // False in a scene whose tutorial is still to be played.
  bool AllowsKey(const std::string& scene) const;
  void OnNothingToClose(const std::string& scene);

  std::vector<CloseCallback> _entries;
};

}  // namespace Trovi
