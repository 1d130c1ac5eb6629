/*
 * Gives the app one call that registers the component types of the store token popup and the
 * recognition scene, then adds their gallery entries, so the caller need not know the separate
 * classes.
 */
#include "ar_games/recognition/registration.h"

#include "ar_games/recognition/cloud_reco_behaviour.h"
#include "ar_games/recognition/image_tracker.h"
#include "ar_games/recognition/object_recognition_scene_manager.h"
#include "ar_games/recognition/object_trackable_event_handler.h"
#include "ar_games/recognition/recognition_gallery.h"
#include "ar_games/recognition/store_token/store_token_gallery.h"
#include "ar_games/recognition/store_token/ui_store_token_popup.h"
#include "ar_games/recognition/store_token/ui_store_token_popup_cell.h"
#include "ar_games/recognition/trovi_cloud_error_handler.h"
#include "ar_games/recognition/trovi_cloud_reco_event_handler.h"
#include "engine/scene/lifecycle.h"

namespace Trovi {

void RegisterRecognition() {
  RegisterComponents<UIStoreTokenPopUp, UIStoreTokenPopUpCell>();
  RegisterComponents<ObjectRecognitionSceneManager, ObjectTrackableEventHandler, ImageTrackable>();
  RegisterComponents<CloudRecoBehaviour, TroviCloudRecoEventHandler, TroviCloudErrorHandler>();
  // AddStoreTokenGallery adds two entries, one that sends the product request and one that carries
  // its own reply.
  AddStoreTokenGallery();
  AddRecognitionGallery();
}

}  // namespace Trovi
