#include "app/marks.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <QQuickWindow>

#include "core/scene/scene_controller.h"
#include "engine/qt/stage.h"
#include "engine/scene/scenes.h"
#include "main/shell/ui_main_page_manager.h"

namespace Trovi {
bool HomeIsUp() {
  const auto pages = UIMainPageManager::Instance();
  const auto scenes = SceneController::GetInstance();
  return pages && pages->PageArray().front() && scenes && !scenes->IsSwitching();
}

void PrintMark(const std::string& text) {
  std::printf("trovi-mark %s\n", text.c_str());
  std::fflush(stdout);
}

void PrintMarksIfAsked() {
  if (!std::getenv("TROVI_MARKS")) return;
  QQuickWindow& window = engine::Stage::Current().Window();
  auto drawn = std::make_shared<std::pair<bool, bool>>();  // the first frame, the home page
  // The app draws on the main thread, so each check sees the state that was just drawn.
  QObject::connect(
      &window, &QQuickWindow::frameSwapped, &window,
      [&window, drawn] {
        if (!drawn->first && !engine::Scenes::CurrentName().empty()) {
          drawn->first = true;
          PrintMark("first-frame " + std::to_string(window.width()) + "x" + std::to_string(window.height()));
        }
        if (!drawn->second && HomeIsUp()) {
          drawn->second = true;
          PrintMark("home");
        }
      },
      Qt::DirectConnection);
}

}  // namespace Trovi
