#include "main/module.h"

#include "main/shell/registration.h"

namespace Trovi {

void RegisterMainModule() {
  // One call for each sub-folder.
  RegisterMainShell();
}

}  // namespace Trovi
