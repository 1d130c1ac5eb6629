#pragma once

#include <string>

#include "core/ui_base.h"
#include "main/home/reward/ui_reward_sub_state.h"

namespace engine {
class RawImage;
}

namespace Trovi {

// One thumbnail of the home page's strip of best videos; a tap opens the player there.
class UIBestVideoCell final : public UIBase {
 public:
  using UIBestVideoScroll = UIHomePage::UIRewardSubState::UIBestVideoScroll;

  void SetData(UIBestVideoScroll& scroll, std::string url, int idx, TexturePtr thumb);
  // Without a texture the loading mark shows, and no picture of a video that this cell showed before.
  void SetTexture(TexturePtr thumb);
  const std::string& URL() const { return _url; }
  Texture::Cover ThumbBox() const;

 private:
  void Awake() override;
  void Click();

  Ref<RawImage> _thumb;
  Ref<SceneObject> _loadingObj;
  Ref<UIBestVideoScroll> _uIBestVideoScroll;
  std::string _url;
  int _idx = -1;
};

}  // namespace Trovi
