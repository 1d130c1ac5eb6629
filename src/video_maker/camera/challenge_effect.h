#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "platform/prelude.h"
#include "video_maker/camera/maker_picture.h"

namespace Trovi {

class CameraAsBackgroundExpand;

// The challenge mark: a drift of the challenge's badge over the camera picture while the player takes part in a
// hashtag challenge, drawn into the maker's picture so that it is recorded too.
class UIMakeVideo_challengeEffect final : public Component {
 public:
  struct ChallengeTextureInfo {
    std::string s_key;
    TexturePtr texture;
  };
  // Entry 0 is the badge of a challenge that has none of its own.
  std::vector<ChallengeTextureInfo> a_challengeTexture;

  void UpdateVisible();
  bool IsShown() const { return _shown; }
  const TexturePtr& ShownTexture() const { return _texture; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::vector<MakerPicture::Mark> MarksAt(double seconds) const;

  Ref<CameraAsBackgroundExpand> _background;
  TexturePtr _texture;
  bool _shown = false;
};

}  // namespace Trovi
