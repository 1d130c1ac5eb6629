/*
 * Runs the start-up check as a chain of callbacks: Start sets a timer, the timer sends the version
 * request, and the answer goes to the global configuration before the sign-up page tries its
 * login.
 */
#include "main/older/developer/temp.h"

#include "core/config/global_config.h"
#include "core/util/string_util.h"
#include "engine/base/format.h"
#include "net/data_module/data_module.h"
#include "startup/older/ui_sign_up_page.h"

namespace Trovi {
namespace {

// In red, so that each moment stands out in the log.
void Tell(std::string_view moment) { StringUtil::PrintLog(Format("Temp {0}", moment), "red"); }

}  // namespace

std::string Temp::RefData::ToString() const { return Format("{0} _{1}", i_idx, s_str); }

void Temp::Awake() { Tell("Awake"); }

void Temp::OnEnable() { Tell("OnEnable"); }

void Temp::OnDisable() { Tell("OnDisable"); }

void Temp::Start() {
  Tell("Start");
  After(kDelaySeconds, {this, &Temp::CheckVersion});
}

void Temp::CheckVersion() {
  DataModule::GetInstance()->LoadData_new(LOAD_DATA_API::VERSION_CHK, {}, {this, &Temp::CheckedVersion});
}

void Temp::CheckedVersion(bool success, const Json& answer, const std::string& /*text*/) {
  // A failed request ends the chain here, with neither the version check nor the login attempted.
  if (!success) return;
  GlobalConfig::GetInstance()->ChkAppVersionUpdate(answer);
  UISignUpPage::ChkAutoLogin(nullptr);
}

}  // namespace Trovi
