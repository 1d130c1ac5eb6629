#include "main/older/developer/temp.h"

#include "core/config/global_config.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "net/data_module/data_module.h"
#include "startup/older/ui_sign_up_page.h"

namespace Trovi {
namespace {

// Warnings, so that they stand out in a log printed at its usual level.
void Tell(std::string_view moment) { Log::Warning(Format("Temp {0}", moment)); }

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
  if (!success) return;
  GlobalConfig::GetInstance()->ChkAppVersionUpdate(answer);
  UISignUpPage::ChkAutoLogin(nullptr);
}

}  // namespace Trovi
