#include "ar_games/recognition/object_recognition_scene_manager.h"

#include "api/mining.h"
#include "ar_games/recognition/data_set_copy.h"
#include "ar_games/recognition/object_trackable_event_handler.h"
#include "ar_games/recognition/recognition_states.h"
#include "ar_games/recognition/store_data_set.h"
#include "core/path_manager.h"
#include "core/popup/notices.h"
#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "core/scene/scene_controller.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/input.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/animator.h"
#include "engine/world/camera.h"
#include "engine/world/renderer.h"
#include "net/command/web_net_manager.h"
#include "net/request_cipher.h"
#include "platform/ar_camera.h"

namespace Trovi {
namespace {

// Where the mascot and the tap target stand on a target, in its own space.
constexpr Vector3 kMascotPosition{0, 0.142f, -0.048f};
constexpr Vector3 kMascotAngles{-90, 0, 180};
constexpr Vector3 kTapTargetPosition{0, 0.01f, 0};
constexpr Vector3 kTapTargetAngles{90, 0, 0};
constexpr int kPictureQuality = 85;

Ref<SceneObject> Shown(Ref<SceneObject> object, bool shown) {
  if (object) object->SetActive(shown);
  return object;
}

}  // namespace

ObjectRecognitionSceneManager::HandOff& ObjectRecognitionSceneManager::Statics() { return PerRun<HandOff>(); }

std::string ObjectRecognitionSceneManager::ResultJson(const MiningResult& result) {
  Json json = Json::Object();
  if (result.mining_session_id.empty()) {
    json.Set("mining_session_id", Json());
  } else {
    json.Set("mining_session_id", result.mining_session_id);
  }
  json.Set("image_pass_result", static_cast<int>(result.image_pass_result));
  return json.Dump();
}

ObjectRecognitionSceneManager::ObjectRecognitionSceneManager() = default;
ObjectRecognitionSceneManager::~ObjectRecognitionSceneManager() = default;

void ObjectRecognitionSceneManager::Awake() {
  MonoSingleton::Awake();
  MainCanvas = SceneObject::FindAnywhere("MainCanvas");
  ARCamera = SceneObject::FindAnywhere("ARCamera");
  if (ARCamera) _camera = ARCamera->GetComponent<Camera>();
  MainCanvas->Child<Button>("Back_Btn")->OnClick.Add(this, &ObjectRecognitionSceneManager::BackBtnClick);
  const auto panel = [this](const char* name) { return Shown(MainCanvas->Child(name), false); };
  const Ref<SceneObject> initPanel = panel("InitDeviceBackGround_Img");
  const Ref<SceneObject> startPanel = panel("StartBackGround_Img");
  const Ref<SceneObject> winPanel = panel("ResultWinBackGround_Img");
  const Ref<SceneObject> losePanel = panel("ResultLoseBackGround_Img");
  const Ref<SceneObject> playGroup = panel("Play_Group");
  _exitImg = panel("Exit_Img");
  _exitImg->GetComponentInChildren<Button>()->OnClick.Add(this, &ObjectRecognitionSceneManager::ExitClick);
  const Ref<SceneObject> scanLine = Shown(ARCamera->Child("ScanLine"), false);

  _stateArray[0] = std::make_unique<InitDeviceState>(*this, initPanel);
  _stateArray[1] = std::make_unique<StartButtonState>(*this, startPanel);
  _stateArray[2] = std::make_unique<TrackingState>(*this, playGroup, Statics().PlayTime, scanLine);
  _stateArray[3] = std::make_unique<TrackingTimeOutState>(*this, losePanel);
  _stateArray[4] = std::make_unique<TrackingSuccessState>(*this, winPanel, playGroup);
  if (platform::ArCamera* camera = TryUse<platform::ArCamera>()) {
    if (camera->IsStarted()) {
      camera->SetContinuousAutofocus();
    } else {
      _cameraStarted.Add(camera->OnStarted, this, &ObjectRecognitionSceneManager::OnCameraStarted);
      camera->Start();  // the camera's picture comes with the scene, which nothing else starts
    }
  }
  ChangeState(RECOGNITION_STATE::INIT_DEVICE_STATE);
  StartRoutine(LoadProductIcon());
}

void ObjectRecognitionSceneManager::OnCameraStarted() {
  _cameraStarted.End();
  if (platform::ArCamera* camera = TryUse<platform::ArCamera>()) camera->SetContinuousAutofocus();
}

// The camera forgets its focus mode while the app is away. The camera itself raises no pause of its own: the app's
// stands for it.
void ObjectRecognitionSceneManager::OnApplicationPause(bool paused) {
  if (platform::ArCamera* camera = TryUse<platform::ArCamera>(); camera && !paused) camera->SetContinuousAutofocus();
}

void ObjectRecognitionSceneManager::OnDestroy() {
  MonoSingleton::OnDestroy();
  _cameraStarted.End();
  // Else the camera would stay open, and shown as in use, on the main scene.
  if (platform::ArCamera* camera = TryUse<platform::ArCamera>()) camera->Stop();
  for (const auto& state : _stateArray) {
    if (state) state->OnDestory();
  }
}

RecognitionStateBase* ObjectRecognitionSceneManager::StateOf(RECOGNITION_STATE state) const {
  const auto index = static_cast<size_t>(state);
  return index < _stateArray.size() ? _stateArray[index].get() : nullptr;
}

void ObjectRecognitionSceneManager::ChangeState(RECOGNITION_STATE state) {
  RecognitionStateBase* next = StateOf(state);
  // MAX_TYPE names no state: taken as an index it would read past the array.
  if (!next) return;
  if (_curState) _curState->Exit();
  _curState = next;
  // Set before Enter: a search that cannot be armed moves on to the time-out from its Enter, and the type written
  // after it would name the search and let the back button report a second result.
  _curStateType = state;
  _curState->Enter();
  // An open back-button question no longer applies to a game that has ended.
  if (state == RECOGNITION_STATE::TRACKING_TIME_OUT_STATE || state == RECOGNITION_STATE::TRACKING_SUCCESS_STATE) {
    HidePopup<UINoticePopUp>();
  }
}

void ObjectRecognitionSceneManager::Update() {
  // The desktop has no product to hold up to its drawn street: P holds the chosen one's picture there.
  if (Input::TakeKeyPress(Key::P)) RecognitionFrames::HoldNext(Statics().ProductData.st_prd_img_name);
  ShowHeldPicture();
  Track();
  if (_curState) _curState->Update();
}

// The camera is looked at only while a target can be found: the search and the success that follows it.
void ObjectRecognitionSceneManager::Track() {
  _lastFrame = nullptr;
  if (!_tracker.IsLoaded()) return;
  if (_curStateType != RECOGNITION_STATE::TRACKING_STATE && _curStateType != RECOGNITION_STATE::TRACKING_SUCCESS_STATE)
    return;
  _lastFrame = _frames.Next();
  if (!_lastFrame) return;
  _tracker.Track(*_lastFrame, ARCamera.Get(), _camera ? _camera->FieldOfView() : 60);
  if (SeesTheProduct()) _productFrame = _lastFrame;
}

// By the product's own target, or by the one that the cloud recognition named it on.
bool ObjectRecognitionSceneManager::SeesTheProduct() {
  if (!_cloudTarget) _cloudTarget = SceneObject::Root().Find("CloudImageTarget");
  const auto entry = _dataDic.find(Statics().ProductData.st_prd_img_name);
  for (const Ref<SceneObject>& target :
       {entry == _dataDic.end() ? Ref<SceneObject>() : entry->second.TrackingObject, _cloudTarget}) {
    const Ref<ImageTrackable> trackable = target ? target->GetComponent<ImageTrackable>() : nullptr;
    if (trackable && trackable->TrackableName == Statics().ProductData.st_prd_img_name &&
        trackable->Status() >= TrackableStatus::TRACKED) {
      return true;
    }
  }
  return false;
}

// The drawn street shows what it holds up to the camera as the frames have it: the same picture, turned and covered.
void ObjectRecognitionSceneManager::ShowHeldPicture() {
  if (!_heldPicture) _heldPicture = SceneObject::Root().Find("HeldProduct_Img");
  const Ref<SceneObject> held = _heldPicture;
  if (!held) return;
  const platform::ArCamera* camera = TryUse<platform::ArCamera>();
  const bool live = camera && camera->Frame();
  const auto& hold = RecognitionFrames::Held();
  held->SetActive(hold.has_value() && !live);
  if (!hold || live || _heldShown == hold) return;
  _heldShown = hold;
  const std::string path = StoreDataSet::IconPath(hold->picture);
  const std::optional<Bytes> file = path.empty() ? std::nullopt : Resources::LoadBytes(path);
  const TexturePtr texture = file ? Texture::Decode(*file) : nullptr;
  if (!texture) return;
  // The frame's 640 pixels span the canvas's width.
  const float unit = 720.f / RecognitionFrames::WIDTH;
  const Ref<RectTransform> rect = held->GetComponent<RectTransform>();
  rect->SetSize({texture->Width() * hold->placement.scale * unit, texture->Height() * hold->placement.scale * unit});
  rect->SetAnchor({0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition({(hold->placement.centre.x - RecognitionFrames::WIDTH / 2.f) * unit,
                             (RecognitionFrames::HEIGHT / 2.f - hold->placement.centre.y) * unit});
  held->SetLocalRotation(Quaternion::Euler({0, 0, -hold->placement.degrees}));
  held->GetComponent<Image>()->SetSprite(Sprite(texture));
  if (const Ref<RectTransform> cover = held->Find<RectTransform>("HeldCover_Img")) {
    cover->SetWidth(rect->Size().x * hold->placement.covered);
  }
}

// The data set.

void ObjectRecognitionSceneManager::TrackerAndLoad() { _trackerAndLoad = StartRoutine(TrackerAndLoadRoutine()); }

// The image tracker is the scene's own and there from the start, so nothing is waited for: the set loads at once. A
// loaded set is the one matched from the next frame on, so there is no tracker to stop and start around it, nor an
// activation that could fail.
Routine ObjectRecognitionSceneManager::TrackerAndLoadRoutine() {
  LoadDataSet = false;
  const std::string& name = Statics().DataSetName;
  if (!_tracker.LoadDataSet(DataSetCopy::XmlPath(name))) {
    Log::Error("Object recognition: the data set " + name + " did not load");
  } else {
    const Ref<SceneObject> root = SceneObject::FindAnywhere("ImageTargets");
    int number = 0;
    for (const Ref<ImageTrackable>& trackable : _tracker.CreateTrackables(root ? root : Ref<SceneObject>(Object()))) {
      AddTarget(trackable, ++number);
    }
  }
  LoadDataSet = true;
  _trackerAndLoad = {};
  co_return;
}

void ObjectRecognitionSceneManager::AddTarget(const Ref<ImageTrackable>& trackable, int number) {
  const Ref<SceneObject> target = trackable->Object();
  target->SetName(std::to_string(number) + TARGET_NAME_INFIX + trackable->TrackableName);
  // A target object here is bare, with no preview of its picture to hide while the game runs.
  target->AddComponent<ObjectTrackableEventHandler>();
  TrackingObjectData data{.TrackingObject = target};
  data.ARCommonObject = SceneObject::Instantiate(PathManager::OBJECT_PATH + MASCOT_TEMPLATE, target);
  if (data.ARCommonObject) {
    data.ARCommonObject->SetLocalPosition(kMascotPosition);
    data.ARCommonObject->SetLocalRotation(Quaternion::Euler(kMascotAngles));
    data.ARCommonObject->SetLocalScale(Vector3::One());
    data.ARCommonRendererArray = data.ARCommonObject->GetComponentsInChildren<Renderer>();
    data.ShowMascot(false);
    data.ARCommonAnim = data.ARCommonObject->GetComponentInChildren<Animator>();
    if (data.ARCommonAnim) {
      data.ARCommonAnim->LoadController(MASCOT_CONTROLLER);
      data.ARCommonAnim->SetEnabled(false);
    }
  }
  data.ARRayObject = SceneObject::Instantiate(PathManager::OBJECT_PATH + TAP_TARGET_TEMPLATE, target);
  if (data.ARRayObject) {
    data.ARRayObject->SetLocalPosition(kTapTargetPosition);
    data.ARRayObject->SetLocalRotation(Quaternion::Euler(kTapTargetAngles));
    data.ARRayObject->SetLocalScale(Vector3::One());
  }
  _dataDic[trackable->TrackableName] = std::move(data);
  target->SetActive(false);
}

void ObjectRecognitionSceneManager::TrackingObjectData::ShowMascot(bool shown) const {
  for (const Ref<Renderer>& renderer : ARCommonRendererArray) {
    if (renderer) renderer->SetEnabled(shown);
  }
  // The mascot's body is a solid figure of primitives, which no renderer draws: it hides with its own object.
  if (ARCommonObject) {
    if (const Ref<SceneObject> figure = ARCommonObject->Find("Model")) figure->SetActive(shown);
  }
}

const ObjectRecognitionSceneManager::TrackingObjectData* ObjectRecognitionSceneManager::GetActiveTrackingObject()
    const {
  const std::string& name = Statics().ProductData.st_prd_img_name;
  const auto entry = _dataDic.find(name);
  if (entry == _dataDic.end()) {
    Log::Error("Not Found Tracking Object = " + name);
    return nullptr;
  }
  return &entry->second;
}

// The icon is a plain file name among the app's resources; any other name leaves it missing. A missing icon is
// logged: the intro's empty picture would otherwise not say why.
Routine ObjectRecognitionSceneManager::LoadProductIcon() {
  const std::string path = StoreDataSet::IconPath(Statics().DataSetName, Statics().ProductData.st_prd_img_name);
  const std::optional<Bytes> file = path.empty() ? std::nullopt : Resources::LoadBytes(path);
  const TexturePtr texture = file ? Texture::Decode(*file) : nullptr;
  if (!texture) {
    Log::Warning("Object recognition: no icon for " + Statics().ProductData.st_prd_img_name);
    co_return;
  }
  for (const char* name : {"BigItem_Img", "SmallItem_Img"}) {
    if (const Ref<Image> image = MainCanvas->Child<Image>(name)) image->SetSprite(Sprite(texture));
  }
}

// The ways out.

void ObjectRecognitionSceneManager::ActiveExit() { _exitImg->SetActive(true); }

void ObjectRecognitionSceneManager::BackBtnClick() {
  if (_curStateType == RECOGNITION_STATE::TRACKING_TIME_OUT_STATE) return;
  AskYesNo(BACK_QUESTION, {this, &ObjectRecognitionSceneManager::BackBtnYesClick});
}

// The server takes one result a session and refuses any after it ("이미 끝난 게임입니다."), which would keep the player
// here behind that notice: leaving after a result has gone out sends nothing more.
void ObjectRecognitionSceneManager::BackBtnYesClick() {
  if (_resultSent) return ExitClick();
  SendMiningResult(0, {this, &ObjectRecognitionSceneManager::CompleteFixedTokenMiningResult});
}

void ObjectRecognitionSceneManager::CompleteFixedTokenMiningResult(const API::FixedTokenMiningResultResponse&) {
  ExitClick();
}

void ObjectRecognitionSceneManager::ExitClick() { SceneController::GetInstance()->ChangeScene(SCENE_GENRE::MainScene); }

bool ObjectRecognitionSceneManager::SendMiningResult(
    uint8_t passResult, Callback<void(const API::FixedTokenMiningResultResponse&)> complete) {
  if (_resultSent) return false;
  auto& api = GetApi<API::FixedTokenMiningResult>();
  api.RequestData().data = RequestCipher::EncryptedString(ResultJson({Statics().MiningSessionID, passResult}));
  // A find is paid for what the server itself recognises in the picture, not for the phone's word.
  api.RequestData().picture = {};
  if (passResult == 1 && _productFrame) {
    api.RequestData().picture = {
        {.data = _productFrame->EncodeJpeg(kPictureQuality), .fileName = "picture.jpg", .contectType = "image/jpeg"}};
  }
  api.CompleteMsg = std::move(complete);
  // Only an accepted result closes the session; after an error the player may leave and report again.
  api.Request({this, [this] { _resultSent = false; }});
  _resultSent = true;
  return true;
}

}  // namespace Trovi
