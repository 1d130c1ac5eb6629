#pragma once

#include <cstdint>
#include <string>

#include "core/ui_base.h"
#include "main/home/videos/ui_video_sub_state.h"

namespace engine {
class RawImage;
}

namespace Trovi {

// One video of the home video tab: its thumbnail, uploader, caption and counts.
class UIVideoListCell final : public UIBase {
 public:
  using UIVideoSubState = UIHomePage::UIVideoSubState;

  struct Data {
    std::string videoThumbURL;
    TexturePtr videoThumb;
    std::string userThumbURL;
    TexturePtr userThumb;
    std::string nickName;
    std::string tag;
    bool like = false;
    uint64_t lickCnt = 0;
    uint32_t commentCnt = 0;
    int dataIndex = -1;
  };

  void SetData(const Data& data, UIVideoSubState& uIVideoSubState);
  // Without a texture the loading mark shows over an empty box, never over another video's picture.
  void SetVideoThumbTexture(TexturePtr texture);
  void SetUserThumbTexture(TexturePtr texture);

  const std::string& VideoThumbURL() const { return _videoThumbURL; }
  const std::string& UserThumbURL() const { return _userThumbURL; }
  Texture::Cover VideoThumbBox() const;
  Texture::Cover UserThumbBox() const;

 private:
  void Awake() override;
  void Play();
  void OpenProfile();

  Ref<RawImage> _videoThumb;
  Ref<RawImage> _userThumb;
  Ref<SceneObject> _loadingObj;
  Ref<UIVideoSubState> _uIVideoSubState;
  std::string _videoThumbURL;
  std::string _userThumbURL;
  int _dataIndex = -1;
};

}  // namespace Trovi

namespace Trovi {

// The row after the last video while the next page is on its way.
class UIVideoLoadingCell final : public UIBase {};

}  // namespace Trovi
