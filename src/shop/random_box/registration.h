#pragma once

namespace Trovi {

// The daily random box.
void RegisterRandomBox();

}  // namespace Trovi
