#pragma once

namespace Trovi {

// The media import popup, its strip and its trim bar.
void RegisterVideoMakerImport();

}  // namespace Trovi
