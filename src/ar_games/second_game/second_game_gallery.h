#pragma once

namespace Trovi {

void AddSecondGameGallery();

}  // namespace Trovi
