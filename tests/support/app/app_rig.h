#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/per_run.h"
#include "support/app/sandbox.h"
#include "support/app/secrets_watch.h"
#include "support/driver.h"
#include "support/scripted_phone.h"
#include "support/temp_folder.h"

namespace Trovi {

// The whole app on a scripted phone, against a sandbox server of its own. It starts in an empty scene that has a popup
// manager, with nobody signed in and nothing sent.
class AppRig {
 public:
  // Before all else, so that it hears the whole run; the rig checks it when it ends.
  SecretsWatch secrets;

  AppRig() : AppRig(Driver::Options()) {}
  explicit AppRig(Driver::Options options);
  ~AppRig();

  // Ends the run and starts another. The server and the phone, with its data folder, stay as they are.
  void Restart();
  // Gives the app what start-up would for the ready member, or the one named: the version and configuration replies, a
  // session and the player's state. It stays in this scene, and leaves the server's request log empty.
  void SignIn(const std::string& id = {});
  // Syncs the data tables as start-up does, and says whether that succeeded. SignIn includes it.
  bool LoadTables();
  // Starts the app and lets it log that member in by itself, up to a home page with nothing more on its way. The
  // first advert and the first-visit overlays count as seen. The server's request log is kept.
  void StartAtHome(const std::string& id = {});
  // Waits for a notice that says this, and confirms it.
  void Confirm(std::string_view message);
  // Types into the login popup and taps its button.
  void LogIn(const std::string& id, const std::string& password);
  // Cuts every HTTP time-out down to this many real seconds.
  void ShortenTimeOuts(double seconds);
  // The HTTP exchanges begun in this run, those that found no server included.
  int ExchangeCount() const;
  bool HasQuit() const { return phone.application->hasQuit; }

 private:
  void Connect();

  Driver::Options _options;
  TempFolder _serverFolder;
  TempFolder _phoneFolder;

 public:
  // After the folders, which must outlive them.
  Sandbox server;
  std::optional<Driver> app;
  ScriptedPhone phone;
};

}  // namespace Trovi
