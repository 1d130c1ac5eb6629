/*
 * Turns cloud recognition error codes into a titled popup and a log entry. Each callback looks its
 * code up in a table of its own; a known code sets the title and message, and ShowError then puts
 * the status name on top, logs the text and opens the popup. Title and message are members that
 * keep their contents between errors, so the order is set, add details, show.
 */
#include "ar_games/recognition/trovi_cloud_error_handler.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"

namespace Trovi {
namespace {

// The tables live for the whole program, so the plain pointers here and those that Find returns
// stay valid.
struct CloudError {
  int code;
  const char* status;
  const char* title;
  const char* message;
};

// Codes are unique only within a table: -1 means no network here but a failed authorization in
// kUpdateErrors.
constexpr std::array kInitErrors{
    CloudError{-1, "INIT_ERROR_NO_NETWORK_CONNECTION", "Network Unavailable",
               "Please check your Internet connection and try again."},
    CloudError{-2, "INIT_ERROR_SERVICE_NOT_AVAILABLE", "Service Unavailable",
               "Failed to initialize app because the service is not available."},
};

// The text for -6 ends without its product name, which OnUpdateError appends.
constexpr std::array kUpdateErrors{
    CloudError{-1, "UPDATE_ERROR_AUTHORIZATION_FAILED", "Authorization Error",
               "The cloud recognition service access keys are incorrect or have expired."},
    CloudError{-2, "UPDATE_ERROR_PROJECT_SUSPENDED", "Authorization Error",
               "The cloud recognition service has been suspended."},
    CloudError{-3, "UPDATE_ERROR_NO_NETWORK_CONNECTION", "Network Unavailable",
               "Please check your Internet connection and try again."},
    CloudError{-4, "UPDATE_ERROR_SERVICE_NOT_AVAILABLE", "Service Unavailable",
               "The service is unavailable, please try again later."},
    CloudError{-5, "UPDATE_ERROR_BAD_FRAME_QUALITY", "Bad Frame Quality",
               "Low-frame quality has been continuously observed."},
    CloudError{-6, "UPDATE_ERROR_UPDATE_SDK", "Unsupported Version",
               "The application is using an unsupported version of"},
    CloudError{-7, "UPDATE_ERROR_TIMESTAMP_OUT_OF_RANGE", "Clock Sync Error",
               "Please update the date and time and try again."},
    CloudError{-8, "UPDATE_ERROR_REQUEST_TIMEOUT", "Request Timeout",
               "The network request has timed out, please check your Internet connection and try again."},
};

// The states that are no errors still have names of their own; a state the camera does not name goes by its number.
std::string UpdateStatusName(int code) {
  switch (code) {
    case 0:
      return "UPDATE_NO_MATCH";
    case 1:
      return "UPDATE_NO_REQUEST";
    case 2:
      return "UPDATE_RESULTS_AVAILABLE";
    default:
      return std::to_string(code);
  }
}

// Gives the words for a code that kInitErrors lacks: 1 becomes INIT_RUNNING, and -3 becomes the
// text -3.
std::string InitStatusName(int code) {
  switch (code) {
    case 0:
      return "INIT_DEFAULT";
    case 1:
      return "INIT_RUNNING";
    case 2:
      return "INIT_SUCCESS";
    default:
      return std::to_string(code);
  }
}

// The result is null for a code the table lacks, which both callers check.
template <size_t N>
const CloudError* Find(const std::array<CloudError, N>& table, int code) {
  const auto entry = std::find_if(table.begin(), table.end(), [code](const CloudError& e) { return e.code == code; });
  return entry == table.end() ? nullptr : &*entry;
}

std::string WithoutColourTags(std::string text) {
  for (const std::string_view tag : {std::string_view("<color=red>"), std::string_view("</color>")}) {
    // After an erase the rest has moved left, so the search goes on from the same position, not
    // past it.
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at)) text.erase(at, tag.size());
  }
  return text;
}

}  // namespace

void TroviCloudErrorHandler::Awake() {
  _cloudRecoBehaviour = SceneObject::FindAnywhere<CloudRecoBehaviour>();
  if (_cloudRecoBehaviour) _cloudRecoBehaviour->RegisterEventHandler(Ref<Component>(this));
}

void TroviCloudErrorHandler::OnInitError(int code) {
  const CloudError* error = Find(kInitErrors, code);
  if (error) SetError(error->title, error->message);
  ShowError("OnInitError() - Initialization Error: ", error ? error->status : InitStatusName(code));
}

void TroviCloudErrorHandler::OnUpdateError(int code) {
  const CloudError* error = Find(kUpdateErrors, code);
  if (!error) {
    ShowError("OnUpdateError() - Update Error: ", UpdateStatusName(code));
    return;
  }
  // SetError overwrites the message, so it comes before the two additions. For -5 the player reads
  // the status, then the sentence on low frame quality, then the frame number.
  SetError(error->title, error->message);
  if (code == -5) errorMsg += "\n\nError Event Received on Frame: " + std::to_string(Time::FrameCount());
  if (code == -6) errorMsg += std::string(" ") + AR_PRODUCT_NAME + ".";
  ShowError("OnUpdateError() - Update Error: ", error->status);
}

void TroviCloudErrorHandler::SetError(const char* title, const char* message) {
  errorTitle = title;
  errorMsg = message;
}

// A code that neither table knows leaves the last error's title and decorated message as they were, so its own status
// name is put before them.
void TroviCloudErrorHandler::ShowError(const char* logPrefix, const std::string& statusName) {
  // UPDATE_ERROR_BAD_FRAME_QUALITY is shown in red as UPDATE ERROR BAD FRAME QUALITY; the log's
  // first line keeps the underscores, and its copy of the message loses the colour tags.
  std::string words = statusName;
  std::replace(words.begin(), words.end(), '_', ' ');
  errorMsg = "<color=red>" + words + "</color>\n\n" + errorMsg;
  Log::Error(logPrefix + statusName + "\n\n" + WithoutColourTags(errorMsg));
  ShowPopup<UINoticePopUp>({.Message = errorMsg, .Title = errorTitle});
}

}  // namespace Trovi
