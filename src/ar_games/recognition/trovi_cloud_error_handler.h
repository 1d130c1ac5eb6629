/*
 * Declares the component that listens to the cloud recognition and answers its two error
 * callbacks; state changes and search results are ignored.
 */
#pragma once

#include <string>

#include "ar_games/recognition/cloud_reco_behaviour.h"
#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace Trovi {

// Shows the cloud recognition's errors to the player in the notice popup.
class TroviCloudErrorHandler final : public Component, public CloudRecoEventHandler {
 public:
  // Completes the message for update error -6, with a space before it and a full stop after.
  static constexpr char AR_PRODUCT_NAME[] = "Trovi AR Camera";

  void OnInitError(int code) override;
  void OnUpdateError(int code) override;
  void OnStateChanged(bool) override {}
  void OnNewSearchResult(const TargetSearchResult&) override {}

  const std::string& ErrorTitle() const { return errorTitle; }
  const std::string& ErrorMsg() const { return errorMsg; }

 protected:
  void Awake() override;

 private:
  void SetError(const char* title, const char* message);
  void ShowError(const char* logPrefix, const std::string& statusName);

  // Both keep the last error's text after its popup is gone, and errorMsg includes the colour
  // tags.
  std::string errorTitle;
  std::string errorMsg;
  Ref<CloudRecoBehaviour> _cloudRecoBehaviour;
};

}  // namespace Trovi
