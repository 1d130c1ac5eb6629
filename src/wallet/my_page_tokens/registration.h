#pragma once

namespace Trovi {

// The older my page's token section.
void RegisterMyPageTokens();

}  // namespace Trovi
