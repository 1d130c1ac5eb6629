/*
 * Registers the upload commands together with the sound and sticker lists that go with them.
 */
#include "api/video_upload.h"

#include "api/families.h"
#include "net/command/register_commands.h"

namespace Trovi::API {

void RegisterVideoUploadCommands() {
  RegisterCommands<VideoUploader, CreateVideo, VideoSounds, VideoStickerHistories>();
}

}  // namespace Trovi::API
