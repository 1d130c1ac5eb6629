#include "engine/qt/qml_types.h"

#include "engine/qt/picture_item.h"
#include "engine/qt/stage.h"

namespace engine {

void RegisterQmlTypes() {
  qmlRegisterSingletonType<Stage>("engine", 1, 0, "Stage", [](QQmlEngine*, QJSEngine*) {
    QQmlEngine::setObjectOwnership(&Stage::Current(), QQmlEngine::CppOwnership);
    return &Stage::Current();
  });
  qmlRegisterType<PictureItem>("engine", 1, 0, "PictureItem");
}

}  // namespace engine
