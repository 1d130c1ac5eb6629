#pragma once

namespace Trovi {

void RegisterMapModule();

}  // namespace Trovi
