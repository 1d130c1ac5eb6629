#pragma once

#include <string>
#include <vector>

#include "core/player/tutorial_scene.h"
#include "core/popup/ui_popup_base.h"
#include "core/ui_base.h"

namespace engine {
class Button;
class Image;
class RawImage;
}  // namespace engine

namespace Trovi {

// Five guides, each a web page that the tutorial-link table names.
class UITutorialMenuPopUp final : public UIPopupBase {
 public:
  // Empty when the table has no row for the guide.
  static std::string GetUrl(TUTORIAL_SCENE scene);

  void Init() override;
};

// Full-screen pictures, one per tap; the last tap stores that the player has seen them.
class UITutorialPopUp final : public UIPopupBase {
 public:
  static constexpr char TUTORIAL_CLEAR_PREFIX[] = "TutorialClear";

  void Init() override;
  void Click();

 private:
  Ref<RawImage> _picture;
  int32_t _clicks = 0;
};

// Numbered pictures in the image of the popup's first button (its own, or the first below it): it opens on picture 1,
// each press shows the next, and the press after the last stores 1 under the popup's plain setting and ends it.
// Pictures are sheets of one sprite each, at ui/atlas/<folder><n> with the sprite n, numbered without gaps.
class NumberedPicturesPopUp : public UIPopupBase {
 public:
  void Init() override;
  void Show();
  bool EscapeClose() override { return false; }
  bool NextImage();
  void ClickBtn();
  int ImageCount() const { return _imageCnt; }

 protected:
  NumberedPicturesPopUp(const char* key, const char* imagePath) : _key(key), _imagePath(imagePath) {}
  // After the setting is stored: closes the popup.
  virtual void Finish() = 0;

 private:
  const char* _key;
  const char* _imagePath;
  Ref<Image> _img;
  int32_t _imageCnt = 0;
};

// A second sequence of pictures, which only its end closes.
class UISprinkledPageTutorialPopUp final : public NumberedPicturesPopUp {
 public:
  static constexpr char KEY[] = "SPRINKLED_PAGE_TUTORIAL";
  static constexpr char IMAGE_PATH[] = "UISprinkledPageTutorialPopUp/";

  UISprinkledPageTutorialPopUp() : NumberedPicturesPopUp(KEY, IMAGE_PATH) {}

 private:
  void Finish() override;
};

// An overlay of pictures over a screen, each dismissed by the button paired with it.
class UIMainTutorial final : public Component {
 private:
  void Awake() override;
  void Start() override;

  struct ImageData {
    Ref<Image> image;
    Ref<Button> button;
  };
  std::vector<ImageData> _images;
};

}  // namespace Trovi
