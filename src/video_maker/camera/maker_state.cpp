#include "video_maker/camera/maker_state.h"

#include "engine/base/per_run.h"
#include "platform/permissions.h"
#include "platform/prelude.h"

namespace Trovi::MakerState {

bool IsMakerOpen() { return false; }
bool IsDuet() { return false; }
bool IsRecordPanel() { return false; }
bool HasCameraPermission() {
  const Permissions* permissions = TryUse<Permissions>();
  return permissions && permissions->IsGranted(Permissions::kCamera);
}
std::string ChallengeHashtag() { return {}; }
void ShowFilterTitle(const std::string&) {}

}  // namespace Trovi::MakerState
