/*
 * Sizes pictures to a box, fades groups of scene objects and opens the gallery picker. A fade
 * works in two steps: the current opacities are collected first, then the tween scales each
 * recorded value, so the list must be taken while the objects still have the alphas to return to.
 */
#include "core/util/image_util.h"

#include "core/overlay/message_box.h"
#include "engine/base/per_run.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "platform/media_picker.h"

namespace Trovi::ImageUtil {
namespace {

void CollectGraphics(Ref<SceneObject> object, std::vector<UGUIGraphicAlphaInfo>& graphics) {
  // The search stops at the first object with an opacity on each branch; listing its children too
  // would fade them twice over.
  if (!object->Get("opacity").IsNull()) return graphics.push_back({object, object->Opacity()});
  for (const auto& child : object->Children()) {
    if (child->ActiveSelf()) CollectGraphics(child, graphics);
  }
}

void OpenGallerySettings() {
  if (!Use<MediaPicker>().OpenSettings()) ShowMessageBox("앱 설정 팝업을 띄울 수 없습니다 !");
}

}  // namespace

Vector2 AdjustImgSize(int i_targetW, int i_targetH, Vector2 v2_assignTargetSize, IMAGE_SIZE_OPTION sizeOption) {
  // Sides under 1 would truncate to 0 and be divided by below. The negated test also turns away
  // NaN.
  if (!(i_targetW > 0 && i_targetH > 0 && v2_assignTargetSize.x >= 1 && v2_assignTargetSize.y >= 1)) return {};
  // In integers, so that a side that comes out whole is not cut by a rounding error.
  const auto width = static_cast<int64_t>(v2_assignTargetSize.x);
  const auto height = static_cast<int64_t>(v2_assignTargetSize.y);
  const Vector2 own(width, height);
  // A 200x100 picture in a 50x50 box gives 50x25 by width and 100x50 by height. The 64-bit sides
  // keep the products from overflowing an int.
  const Vector2 byWidth(i_targetW, i_targetW * height / width);
  const Vector2 byHeight(i_targetH * width / height, i_targetH);
  // Compares the two aspect ratios by cross-multiplying, without division: here 200 * 50 > 50 *
  // 100, so INSIDE takes 50x25 and OUTSIDE 100x50.
  const bool wider = width * i_targetH > i_targetW * height;

  switch (sizeOption) {
    using enum IMAGE_SIZE_OPTION;
    case BASE_WIDTH:
      return byWidth;
    case BASE_HEIGHT:
      return byHeight;
    case FIT:
      return {i_targetW, i_targetH};
    case INSIDE:
      // A picture smaller on both sides keeps its size; otherwise it is fitted as in
      // SIZEUP_INSIDE.
      if (width < i_targetW && height < i_targetH) return own;
      [[fallthrough]];
    case SIZEUP_INSIDE:
      return wider ? byWidth : byHeight;
    case OUTSIDE:
    case SIZEUP_OUTSIDE:
      return wider ? byHeight : byWidth;
  }
  return own;
}

Vector2 AdjustImgSize(int i_targetW, int i_targetH, Ref<RawImage> uiTexture, IMAGE_SIZE_OPTION sizeOption,
                      bool b_applyTexture) {
  const TexturePtr texture = uiTexture->GetTexture();
  // Without a texture the element keeps its size, even with b_applyTexture.
  if (!texture) return {};
  const Vector2 size = AdjustImgSize(i_targetW, i_targetH, {texture->Width(), texture->Height()}, sizeOption);
  if (b_applyTexture) uiTexture->Object()->Require<RectTransform>()->SetSize(size);
  return size;
}

std::vector<UGUIGraphicAlphaInfo> GetUGUIGraphicAlphainfo(Ref<SceneObject> tran_include) {
  std::vector<UGUIGraphicAlphaInfo> graphics;
  CollectGraphics(tran_include, graphics);
  return graphics;
}

void TweenUGUIGraphicAlpha(Ref<SceneObject> obj_tweenTarget, bool b_show,
                           const std::vector<UGUIGraphicAlphaInfo>& a_includeGraphics, float f_tweenTime,
                           float f_delayTime, Action cb_start, Action cb_complete) {
  for (const auto& graphic : a_includeGraphics) {
    if (f_delayTime > 0 && graphic.target) graphic.target->SetOpacity(b_show ? 0 : 1);
  }
  Tween::StopAll(obj_tweenTarget);
  // The step function outlives this call, so it holds its own copy of the list. cb_start travels
  // inside it and runs with the tween's first step, not here.
  auto apply = [b_show, graphics = a_includeGraphics, start = std::move(cb_start)](float progress) mutable {
    start.Take()();
    for (const auto& [target, f_initAlpha] : graphics) {
      // OutBack overshoots: progress 1.1 is clamped to 1, so a recorded 0.8 is never exceeded.
      // Targets may be gone by now, hence the check.
      if (target) target->SetOpacity(f_initAlpha * Clamp01(b_show ? progress : 1 - progress));
    }
  };
  Tween::Run(obj_tweenTarget, f_tweenTime, {obj_tweenTarget, std::move(apply)})
      .SetEase(Ease::OutBack)
      .SetDelay(f_delayTime)
      .OnComplete(std::move(cb_complete));
}

void SelectSingleImgFile(const std::string& s_title, Callback<void(const std::string&)> cb_func) {
  const auto picked = MediaPicker::Picked::Unowned([cb_func](const std::string& path) {
    Log::Debug("s_selectedImgPath :" + path);
    cb_func(path);
  });
  if (Use<MediaPicker>().Pick(MediaPicker::Kind::Image, s_title, picked) == MediaPicker::Permission::Granted) return;
  // Labels and callbacks pair up by position: the first opens the settings, the second has nothing
  // to call.
  ShowMessageBox("파일을 사용 하시려면 권한을 허용 하셔야 합니다 !",
                 {.a_labels = {"설정", "취소"}, .a_callbacks = {&OpenGallerySettings, nullptr}});
}

}  // namespace Trovi::ImageUtil
