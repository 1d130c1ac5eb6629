#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/texture.h"
#include "platform/prelude.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

namespace Trovi {

class ExpansionFiles;

// The older splash screen's first half: it waits until the app's main expansion file is on the phone.
class DownloadObb final : public Component {
 public:
  static constexpr double kCheckSeconds = 0.5;

  void OnClickPatch();
  bool AlreadyLogged() const { return alreadyLogged; }

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  Routine LoadingObb();
  void StartWaiting();
  void LoadingNextScene();
  std::string Shown(const std::string& label, const std::optional<std::string>& path) const;

  ExpansionFiles* _files = nullptr;  // a service of the run
  Ref<Text> ProgressMessage;
  Ref<Text> MainPath;
  Ref<Text> PatchPath;
  bool alreadyLogged = false;
  std::optional<std::string> expPath;
  RoutineHandle _waiting;
};

// The older splash screen's second half: after a moment it shows the loading picture and asks for the app version.
class SplashCTL final : public Component {
 public:
  static constexpr char kLoadingImage[] = "Images/Splash/LoadingImg";

  void Loading();
  void ChkAppVersionUpdate();
  void StartLoadMainScene();
  bool IsShowingPicture() const { return _shown; }

  float f_apearSplashTime = 2;

 private:
  void Awake() override;
  Routine LoadLoadingImg();
  void StartLoadingPicture();
  void PictureLoaded(TexturePtr texture);

  Ref<RawImage> img_loading;
  // Textures are shared and freed with their last holder, so nothing is left to release when the screen goes.
  std::optional<TexturePtr> _loaded;
  bool _shown = false;
};

}  // namespace Trovi
