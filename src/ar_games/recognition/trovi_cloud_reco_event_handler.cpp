#include "ar_games/recognition/trovi_cloud_reco_event_handler.h"

#include "ar_games/recognition/object_recognition_scene_manager.h"
#include "engine/base/log.h"

namespace Trovi {

// The scene names its image-target template; a handler placed by code may be given another.
void TroviCloudRecoEventHandler::Awake() {
  if (!ImageTargetBehaviour) ImageTargetBehaviour = SceneObject::Root().Find("CloudImageTarget");
  _cloudRecoBehaviour = GetComponent<CloudRecoBehaviour>();
  if (_cloudRecoBehaviour) _cloudRecoBehaviour->RegisterEventHandler(Ref<Component>(this));
}

void TroviCloudRecoEventHandler::OnInitialized() {
  Log::Info("Cloud Reco initialized successfully.");
  _objectTracker = ObjectRecognitionSceneManager::Instance();
  if (_cloudRecoBehaviour) _targetFinder = &_cloudRecoBehaviour->Finder();
}

void TroviCloudRecoEventHandler::OnInitialized(TargetFinder& finder) {
  Log::Info("Cloud Reco initialized successfully.");
  _objectTracker = ObjectRecognitionSceneManager::Instance();
  _targetFinder = &finder;
}

void TroviCloudRecoEventHandler::OnStateChanged(bool scanning) {
  Log::Info(std::string("Cloud Reco scanning: ") + (scanning ? "on" : "off"));
}

void TroviCloudRecoEventHandler::OnNewSearchResult(const TargetSearchResult& result) {
  std::string line = "Cloud Reco result: " + result.TargetName;
  // A result of this camera is plain data: it has no native handle to log beside its fields.
  if (!result.MetaData.empty()) {
    line += "\nMetaData: " + result.MetaData + "\nTargetName: " + result.TargetName +
            "\nTrackingRating: " + std::to_string(result.TrackingRating) + "\nUniqueTargetId: " + result.UniqueTargetId;
  } else {
    line += "\nTarget metadata not available.";
  }
  Log::Info(line);
  if (_cloudRecoBehaviour) _cloudRecoBehaviour->SetCloudRecoEnabled(false);
  // A result before the finder is known has nowhere to be tracked; using the empty finder would throw.
  if (_targetFinder) {
    _targetFinder->ClearTrackables();
    _targetFinder->EnableTracking(result, ImageTargetBehaviour);
  }
  // Nobody need be listening.
  if (ResultObject) {
    for (const Ref<Component>& component : ResultObject->Components()) {
      if (auto* receiver = dynamic_cast<SearchResultReceiver*>(component.Get())) receiver->SearchResult(result);
    }
  }
}

}  // namespace Trovi
