#pragma once

#include "server/routes.h"

namespace sandbox {

// Each family is one file of this folder.
void AddSystemCommands(Routes& routes);
void AddTableCommands(Routes& routes);
void AddAccountCommands(Routes& routes);
void AddProfileCommands(Routes& routes);
void AddFileAddresses(Routes& routes, const Settings& settings);

inline void AddAllFamilies(Routes& routes, const Settings& settings) {
  AddSystemCommands(routes);
  AddTableCommands(routes);
  AddAccountCommands(routes);
  AddProfileCommands(routes);
  AddFileAddresses(routes, settings);
}

}  // namespace sandbox
