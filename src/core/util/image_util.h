#pragma once

#include <string>
#include <vector>

#include "engine/scene/texture.h"
#include "engine/scene/tween.h"
#include "platform/prelude.h"

namespace engine {
class RawImage;
}

namespace Trovi::ImageUtil {

// Fitting a picture into a box.

enum class IMAGE_SIZE_OPTION {
  BASE_WIDTH,
  BASE_HEIGHT,
  FIT,             // stretched
  INSIDE,          // whole, never enlarged
  OUTSIDE,         // covering
  SIZEUP_INSIDE,   // whole
  SIZEUP_OUTSIDE,  // covering
};

// In whole units; zero when the box or the picture is empty.
Vector2 AdjustImgSize(int i_targetW, int i_targetH, Vector2 v2_assignTargetSize, IMAGE_SIZE_OPTION sizeOption);
// For the element's texture, if it has one; with b_applyTexture the element takes that size.
Vector2 AdjustImgSize(int i_targetW, int i_targetH, Ref<RawImage> uiTexture, IMAGE_SIZE_OPTION sizeOption,
                      bool b_applyTexture);

// New textures from old. An empty size gives null, since a texture here has at least one pixel. None has a mip chain:
// the window's scene graph draws textures filtered at whatever size they are shown, and keeps no mips of them.

enum class ImageFilterMode { Nearest, Biliner, Average };

// Whole numbers sample bilinearly.
TexturePtr ResizeTexture(const TexturePtr& texture_source, int i_targetW, int i_targetH);
// Floats average each pixel's box, which suits thumbnails.
TexturePtr ResizeTexture(const TexturePtr& source, float width, float height);
TexturePtr ResizeTexture(const TexturePtr& pSource, ImageFilterMode pFilterMode, float pScale);
// A quarter turn.
TexturePtr rotateTexture(const TexturePtr& originalTexture, bool clockwise);
// How far to turn a photo clockwise; mirrored orientations give 0.
int exifOrientationToDegrees(int orientation);
// A copy of a texture in memory. One held on the graphics card (a video's frame) is not read back: its copy is clear.
TexturePtr TextureToTexture2D(const TexturePtr& texture);
// The pixel formats a texture can have: every texture here is RGBA with 8 bits a channel.
enum class TextureFormat { RGBA32 };
// A copy in that format.
TexturePtr ChangeFormat(const TexturePtr& oldTexture, TextureFormat newFormat);
// Null for a missing file; throws for one that is no BMP picture.
TexturePtr LoadBMPTexture(const std::string& s_bmpFilePath);

// Fades. Each first stops the tweens of obj_tweenTarget, and ends with it.

struct UGUIGraphicAlphaInfo {
  Ref<SceneObject> target;
  float f_initAlpha = 1;
};

// The outermost active things drawn at or below the object, as they are now. Their opacity carries to all inside them.
// The object itself counts even while it is hidden: screens take the list before they show it (a tutorial's button),
// and an empty list would leave every later fade of theirs showing nothing.
std::vector<UGUIGraphicAlphaInfo> GetUGUIGraphicAlphainfo(Ref<SceneObject> tran_include);
// Up to the recorded alphas, or down from them.
void TweenUGUIGraphicAlpha(Ref<SceneObject> obj_tweenTarget, bool b_show,
                           const std::vector<UGUIGraphicAlphaInfo>& a_includeGraphics, float f_tweenTime,
                           float f_delayTime = 0, Action cb_start = nullptr, Action cb_complete = nullptr);

// The graphic is a Text, an Image or a RawImage.
template <class Graphic>
void TweenUGUIColor(Ref<SceneObject> obj_tweenTarget, Ref<Graphic> graphic, Color c_start, Color c_end,
                    float f_tweenTime, Ease tweenType) {
  graphic->SetColor(c_start);
  Tween::StopAll(obj_tweenTarget);
  const auto apply = [=](float t) { graphic->SetColor(Lerp(c_start, c_end, t)); };
  Tween::Run(obj_tweenTarget, f_tweenTime, {graphic, apply}).SetEase(tweenType);
}

// The alpha alone, unclamped on its way, so that an overshooting ease carries it past its end and back.
template <class Graphic>
void TweenUGUI(Ref<SceneObject> obj_tweenTarget, Ref<Graphic> graphic, float f_startValue, float f_endValue,
               float f_tweenTime, Ease tweenType) {
  Tween::StopAll(obj_tweenTarget);
  const Color color = graphic->GetColor();
  graphic->SetColor(color.WithAlpha(f_startValue));
  const auto apply = [=](float t) { graphic->SetColor(color.WithAlpha(LerpUnclamped(f_startValue, f_endValue, t))); };
  Tween::Run(obj_tweenTarget, f_tweenTime, {graphic, apply}).SetEase(tweenType);
}

// Lets the player pick a picture; the path is empty when none was. Without the permission, a box offers the settings
// and cb_func is not called.
void SelectSingleImgFile(const std::string& s_title, Callback<void(const std::string&)> cb_func);

}  // namespace Trovi::ImageUtil
