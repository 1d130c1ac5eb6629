#pragma once

#include "ar_games/recognition/cloud_reco_behaviour.h"

namespace Trovi {

class ObjectRecognitionSceneManager;

// Told of each cloud result by the cloud recognition's handler: a component on ResultObject that wants them.
class SearchResultReceiver {
 public:
  virtual ~SearchResultReceiver() = default;
  virtual void SearchResult(const TargetSearchResult& result) = 0;
};

// Takes the first cloud result, switches the cloud recognition off and tracks the result on the scene's image-target
// template.
class TroviCloudRecoEventHandler final : public Component, public CloudRecoEventHandler {
 public:
  // The image-target template that takes a found result; set in the scene.
  Ref<SceneObject> ImageTargetBehaviour;
  // May stay empty: an object whose components hear each result.
  Ref<SceneObject> ResultObject;

  void OnInitialized() override;
  void OnInitialized(TargetFinder& finder) override;
  void OnInitError(int) override {}
  void OnUpdateError(int) override {}
  void OnStateChanged(bool scanning) override;
  void OnNewSearchResult(const TargetSearchResult& result) override;

 protected:
  void Awake() override;

 private:
  Ref<CloudRecoBehaviour> _cloudRecoBehaviour;
  // The scene whose image tracker follows what is found.
  Ref<ObjectRecognitionSceneManager> _objectTracker;
  Ref<TargetFinder> _targetFinder;
};

}  // namespace Trovi
