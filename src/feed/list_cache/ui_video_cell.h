#pragma once

#include "core/ui_base.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

namespace Trovi {

// A video of a cached list as a cell: its picture, the uploader's portrait and nickname, its hashtags, and its likes
// and comments. Whoever lists the videos fills it.
class UIVideoCell final : public UIBase {
 public:
  static constexpr const char* kTemplate = "ui/prefab/fullvideo/UIVideoCell";

  Ref<RawImage> _thumbnail;
  Ref<RawImage> _profileImg;
  Ref<Text> _nickname;
  Ref<Text> _hashTag;
  Ref<SceneObject> _likeImg;
  Ref<Text> _likeCount;
  Ref<Text> _commentCount;

 private:
  void Awake() override;
};

}  // namespace Trovi
