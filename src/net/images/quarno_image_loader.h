#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/texture.h"
#include "platform/prelude.h"

namespace engine {
class RawImage;
}

namespace Trovi {

class QuarnoImageLoaderManager;

// The thumbnail of the video-sharing screens, with its own waiting and failed looks: the kit's Thumbnail.
class QuarnoImageLoader final : public Component {
 public:
  enum class LOAD_STATUS { NONE, READY, LOADING, LOADED, FAIL };

  // Ignored for an empty address and for the current one.
  void StartLoadThumbnail(std::string url);
  // Shows a texture that is in hand, in place of any address; null shows the failed look. The address asked for before
  // is let go, or its picture would land later over this one.
  void UpdateThumbnail(TexturePtr texture);
  void ReleaseThumbnail();
  // The look of a cell whose data is still to come. It lets go of its address too, so that a recycled cell does not
  // show its last row's picture when that arrives.
  void ReadyDataLoadingUI();

  // Shown or loading; empty when there is none, or it failed.
  const std::string& _s_thumbnailURL() const { return s_thumbnailURL; }
  LOAD_STATUS Status() const { return currentStatus; }
  // The box that pictures are fitted to, in whole units. It is measured once.
  Vector2 GetThumbInitSize();

 private:
  void Awake() override;
  void OnDestroy() override;

  Ref<RawImage> Thumbnail() const;
  void SetStatus(LOAD_STATUS status);
  void OnLoadComplete(bool success, TexturePtr texture, const std::string& error);
  void AssignTexture(TexturePtr texture);
  void FitThumbnail(const Texture& texture);
  void ShowProgressIcon();
  void HideProgressIcon();
  void ShowIcon(std::string_view name, bool shown);
  void StopWaiting();

  Ref<QuarnoImageLoaderManager> _cache;
  Texture::Cover _cover;  // of the picture asked for
  LOAD_STATUS currentStatus = LOAD_STATUS::NONE;
  Vector2 _thumbInitSize;
  std::string s_thumbnailURL;
  double f_startLoadTime = 0;
  RoutineHandle dispProgressIconCoroutine;
};

}  // namespace Trovi
