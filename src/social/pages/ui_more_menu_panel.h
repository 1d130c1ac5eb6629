#pragma once

#include "social/pages/older_page.h"

namespace Trovi {

// The older screens' menu of help pages, the tutorial, log-out and withdrawal, with the version line.
class UIMoreMenuPanel final : public Quarno::UIPopupBase {
 public:
  static Ref<UIMoreMenuPanel> GetInstance();

  void Init() override;
  void LaunchPanel(bool b_show) override;
  // "Quillvane Ver. [Dev]\nandroid 1.2 | ios 1.3\n1.0.7"; no marker on the live server.
  static std::string VersionInfo();

 private:
  void SetStage();
  void LogOut();
};

}  // namespace Trovi
