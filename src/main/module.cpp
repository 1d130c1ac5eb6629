/*
 * Registers the main screen by calling one function for each of its sub-folders; what a new
 * sub-folder registers stays unknown to the program until its call is added to RegisterMainModule.
 */
#include "main/module.h"

#include "main/badges/registration.h"
#include "main/bar_scene/registration.h"
#include "main/battery/registration.h"
#include "main/events/registration.h"
#include "main/home/registration.h"
#include "main/missions/registration.h"
#include "main/older/registration.h"
#include "main/shell/registration.h"
#include "main/tutorial/registration.h"

namespace Trovi {

void RegisterMainModule() {
  // One call for each sub-folder.
  RegisterBadges();
  RegisterBatteries();
  RegisterEvents();
  RegisterMissions();
  RegisterTutorials();
  RegisterMainShell();
  RegisterBarScene();
  RegisterHome();
  RegisterOlderMain();
}

}  // namespace Trovi
