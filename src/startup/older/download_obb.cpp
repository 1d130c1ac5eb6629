#include "startup/older/download_obb.h"

#include "api/system.h"
#include "core/scene/scene_controller.h"
#include "core/util/utils.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/background.h"
#include "engine/scene/codecs.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "net/command/web_net_manager.h"
#include "platform/files.h"
#include "startup/older/expansion_files.h"

namespace Trovi {

namespace {

constexpr char kPackage[] = "com.trovi.app";
constexpr int kExpansionVersion = 1;

// The phone's shared storage is the app's data folder here, and there is no store to fetch from.
ExpansionFiles& Files() {
  if (!TryUse<ExpansionFiles>())
    Provide<ExpansionFiles>(
        std::make_shared<FolderExpansionFiles>(Use<DataFolders>().persistent, kPackage, kExpansionVersion));
  return Use<ExpansionFiles>();
}

}  // namespace

void DownloadObb::Awake() {
  _files = &Files();
  Child<Button>("PatchButton")->OnClick.Add(this, &DownloadObb::OnClickPatch);
  ProgressMessage = Child<Text>("ProgressMessage");
  MainPath = Object()->Find<Text>("MainPath");  // a layout may leave it out, and then nothing waits
  PatchPath = Child<Text>("PatchPath");
}

// This phone is never an iPhone, which would go straight on to the main scene.
void DownloadObb::Start() {}

std::string DownloadObb::Shown(const std::string& label, const std::optional<std::string>& path) const {
  if (!path) return label + " NOT AVAILABLE";
  return label + path->substr(std::min(path->size(), expPath->size()));
}

// The desktop plays an Android phone rather than an editor, so the editor's notice has no frame to show in.
void DownloadObb::Update() {
  if (!_files || !_files->RunningOnAndroid()) return;
  expPath = _files->GetExpansionFilePath();
  if (!expPath) return ProgressMessage->SetPlainText("External storage is not available!");
  const auto mainPath = _files->GetMainOBBPath(*expPath);
  const auto patchPath = _files->GetPatchOBBPath(*expPath);
  if (alreadyLogged) return;
  alreadyLogged = true;
  if (MainPath) MainPath->SetPlainText(Shown("Main = ...", mainPath));
  PatchPath->SetPlainText(Shown("Patch = ...", patchPath));
  if (MainPath) StartWaiting();
}

// One wait at a time: a second, from the fetch button, would show the picture and ask for the version twice.
void DownloadObb::StartWaiting() {
  _waiting.Stop();
  _waiting = StartRoutine(LoadingObb());
}

// Without end: the player can press the fetch button meanwhile.
Routine DownloadObb::LoadingObb() {
  if (!_files->RunningOnAndroid()) co_return LoadingNextScene();
  do {
    co_await Seconds(kCheckSeconds);
  } while (!_files->GetMainOBBPath(*expPath));
  LoadingNextScene();
}

void DownloadObb::OnClickPatch() {
  if (!_files) return;
  _files->FetchOBB();
  // Without a folder there is nothing to look in yet; the next frame's step starts the wait once storage is there.
  if (expPath) StartWaiting();
}

void DownloadObb::LoadingNextScene() {
  if (const auto splash = GetComponent<SplashCTL>()) splash->Loading();
}

void SplashCTL::Awake() {
  img_loading = Child<RawImage>("img_loading");
  if (const auto canvas = GetComponent<Canvas>()) Utils::AssignCanvasScalerMatch(canvas);
}

void SplashCTL::Loading() { StartRoutine(LoadLoadingImg()); }

// The wait is part of the routine, so that the screen going away ends it.
Routine SplashCTL::LoadLoadingImg() {
  co_await Seconds(f_apearSplashTime);
  StartLoadingPicture();
  co_await Until([this] { return _loaded.has_value(); });
  ChkAppVersionUpdate();
  img_loading->SetTexture(*_loaded);
  img_loading->SetColor(Color::White());
  _shown = true;
}

// The picture is drawn off the main thread; the routine looks once a frame whether it is ready.
void SplashCTL::StartLoadingPicture() {
  const auto file = Resources::LocateSprite(kLoadingImage);
  const Sprite sprite = Resources::LoadSprite(kLoadingImage);
  if (!file || !sprite) {
    // The page would stay blank with no trace of why.
    Log::Warning(Format("SplashCTL>LoadLoadingImg no picture at {0}", kLoadingImage));
    return PictureLoaded(nullptr);
  }
  const int width = static_cast<int>(sprite.Size().x);
  const int height = static_cast<int>(sprite.Size().y);
  RunInBackground<TexturePtr>([file = *file, width, height] { return Codecs::Rasterize(file, width, height); },
                              {this, &SplashCTL::PictureLoaded});
}

void SplashCTL::PictureLoaded(TexturePtr texture) { _loaded = std::move(texture); }

// Its reply keeps the server's addresses and, for an older app, sends the player to the store.
void SplashCTL::ChkAppVersionUpdate() { GetApi<API::GetAppVersion>().Request(); }

void SplashCTL::StartLoadMainScene() { SceneController::GetInstance()->ChangeScene(SCENE_GENRE::MainScene); }

}  // namespace Trovi
