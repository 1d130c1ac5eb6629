#include "social/pages/registration.h"

#include "engine/scene/gallery.h"
#include "social/pages/quarno_list_container.h"
#include "social/pages/quarno_tab_group.h"

namespace Trovi {

void RegisterOlderPages() { RegisterComponents<QuarnoListContainer, QuarnoListContainerInfo, QuarnoTabGroup>(); }

}  // namespace Trovi
