#pragma once

#include "engine/base/ref.h"
#include "platform/prelude.h"

namespace Trovi {

// The media import popup, its strip and its trim bar.
void RegisterVideoMakerImport();

class UIMakeVideo_popupImportMedia;
// The import popup on a canvas of its own over the scene's popups, as the maker holds it.
Ref<UIMakeVideo_popupImportMedia> ShowImportStage();

}  // namespace Trovi
