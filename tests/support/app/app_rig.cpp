/*
 * Runs the app inside a test against a sandbox server while watching its HTTP exchanges. The
 * constructor and Restart both end in Connect, which puts a WatchedHttp in front of the real Http
 * and readies the scene. From there a test either calls SignIn, which fetches tables, session and
 * player data step by step, or StartAtHome, which runs the start-up routine. What requests and
 * replies reveal gathers in one SecretsWatch, which the destructor checks.
 */
#include "support/app/app_rig.h"

#include <algorithm>
#include <limits>

#include "api/system.h"
#include "app/wiring.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/reflect.h"
#include "net/data_module/data_module.h"
#include "net/session.h"
#include "net/tables/data_table_downloader.h"
#include "net/tables/table_sync.h"
#include "support/app/returning_member.h"
#include "support/app/secrets_watch.h"

namespace Trovi {

namespace {

// Downloads, caches and registers every table that the reply names, as start-up does, then calls `done`: at once when
// it names none, and never when a download or the last write fails.
void SyncTables(const API::CheckDataVersionResponse& reply, Action done) {
  if (!NamesAnyTable(reply)) return done();
  const auto downLoader = SceneObject::Create("DataTableDownLoader")->AddComponent<DataTableDownLoader>();
  downLoader->CompleteMsg = {downLoader, [done](auto table, const std::string&, int queueCnt) {
                               // StoreTable comes first so that it runs for each table, not only
                               // for one that arrives with queueCnt 0.
                               if (StoreTable(std::move(table)) && queueCnt == 0) done();
                             }};
  DownLoadNamedTables(*downLoader, reply);
}

// Each Connect makes a new one, so after a Restart the count begins at 0 again and a cap set by
// ShortenTimeOuts is gone.
class WatchedHttp final : public Http {
 public:
  WatchedHttp(SecretsWatch& secrets, const Sandbox& server) : _secrets(secrets), _server(server) {}

  HttpCall Send(HttpRequest request, Done done) override {
    ++exchanges;
    _server.CatchUp();
    request.timeOut = std::min(request.timeOut, longestTimeOut);
    _secrets.TakeFromForm(request.form);
    for (const HttpPart& part : request.parts) {
      if (part.fileName.empty()) _secrets.TakeFromForm(part.name + "=" + ToText(part.data));
    }
    Done heard{&_secrets, [this, done](const HttpResponse& response) {
                 _secrets.TakeFromAnswer(response.Text());
                 done(response);
               }};
    return _real->Send(std::move(request), std::move(heard));
  }

  int exchanges = 0;
  double longestTimeOut = std::numeric_limits<double>::max();

 private:
  SecretsWatch& _secrets;
  const Sandbox& _server;
  std::shared_ptr<Http> _real = MakeReal();
};

}  // namespace

AppRig::AppRig(Driver::Options options)
    : _options(options),
      server(_serverFolder.Path()),
      app(options),
      phone({.dataFolder = _phoneFolder.Path(), .server = server.Url()}) {
  Connect();
}

AppRig::~AppRig() {
  secrets.Keep(Session::Id());
  secrets.Check(phone.DataFolder() + "/outbox.jsonl");
  // Members are destroyed in reverse order, which would end the phone before the app; the reset
  // ends the app while both phone and server still stand.
  app.reset();
}

void AppRig::Connect() {
  app->OnFrameTime([this](double seconds) { server.KeepUpWith(seconds); });
  Provide<Http>(std::make_shared<WatchedHttp>(secrets, server));
  ConnectApp();
  SceneObject::Create("UIPopupManager")->AddComponent<UIPopupManager>();
  app->Step();
}

void AppRig::Restart() {
  // emplace destroys the old Driver before it builds the new one, so Connect has to set the
  // frame-time hook again.
  app.emplace(_options);
  phone.Provide();
  Connect();
}

bool AppRig::LoadTables() {
  // Owns both callbacks, which write to the local synced, so that neither runs after this call has
  // returned.
  const Tracked waiting;
  bool synced = false;
  auto& check = GetApi<API::CheckDataVersion>();
  FillTableVersions(check.RequestData());
  check.CompleteMsg = {&waiting, [&](const auto& reply) { SyncTables(reply, {&waiting, [&] { synced = true; }}); }};
  check.Request();
  app->WaitForIdle();
  return synced;
}

void AppRig::SignIn(const std::string& id) {
  GetApi<API::GetAppVersion>().Request();
  GetApi<API::GetAppConfig>().Request();
  if (!LoadTables()) throw std::runtime_error("The tables could not be loaded");
  const Json session = server.OpenSession(phone.device->deviceId, id);
  secrets.TakeFromAnswer(session.Dump());
  Session::SetId(session["sess_id"].AsString());
  // Not through the GetLoadData command, whose reply would load the main scene.
  const auto keep = [](bool success, const Json& answer, const std::string&) {
    if (success) PlayerInfo::GetInstnace()->UpdateFromLoadData(FromJson<API::GetLoadDataResponse>(answer));
  };
  DataModule::GetInstance()->LoadData_new(LOAD_DATA_API::MAIN_DATA, {{"currentTime", 0}}, keep);
  app->WaitForIdle();
  // keep passes over a failed load in silence, so the missing player data is what reveals it.
  if (!PlayerInfo::GetInstnace()->HasPlayerData()) throw std::runtime_error("The member could not sign in");
  server.ClearLog();
}

void AppRig::StartAtHome(const std::string& id) {
  RememberMember(server, id);
  const Ref<SceneObject> runner = SceneObject::Create("StartAtHome");
  // The routine runs on this object and goes on to the home page, so the object has to survive the
  // scene loads on the way.
  runner->KeepAcrossScenes();
  const RoutineHandle startUp = runner->AddComponent<Component>()->StartRoutine(StartUpToHome());
  app->WaitUntil([&] { return !startUp.IsRunning(); });
  runner->Destroy();
}

void AppRig::Confirm(std::string_view message) {
  app->WaitForText(message);
  app->Tap("확인");
}

void AppRig::LogIn(const std::string& id, const std::string& password) {
  app->Type("input_id", id);
  app->Type("input_pw", password);
  app->Tap("btn_login");
}

// The cast holds only while the Http in use is the one that Connect provided; after a test
// provides another, neither this nor ExchangeCount may be called.
void AppRig::ShortenTimeOuts(double seconds) { static_cast<WatchedHttp&>(Use<Http>()).longestTimeOut = seconds; }
int AppRig::ExchangeCount() const { return static_cast<WatchedHttp&>(Use<Http>()).exchanges; }

}  // namespace Trovi
