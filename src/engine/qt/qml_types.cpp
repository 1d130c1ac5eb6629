/*
 * Makes C++ classes available to QML templates as module `engine` 1.0: most as types that a
 * template can create, and Stage as a singleton that hands out the existing object.
 */
#include "engine/qt/qml_types.h"

#include "engine/qt/instanced_sprites.h"
#include "engine/qt/particle_quads.h"
#include "engine/qt/picture_item.h"
#include "engine/qt/stage.h"
#include "engine/qt/world_pictures.h"

namespace engine {

void RegisterQmlTypes() {
  qmlRegisterType<ParticleQuads>("engine", 1, 0, "ParticleQuads");
  qmlRegisterType<Node3D>("engine", 1, 0, "Node3D");
  qmlRegisterType<InstancedSprite>("engine", 1, 0, "InstancedSprite");
  qmlRegisterType<InstancedText>("engine", 1, 0, "InstancedText");
  qmlRegisterType<QuadInstances>("engine", 1, 0, "QuadInstances");
  qmlRegisterType<AtlasPixels>("engine", 1, 0, "AtlasPixels");
  qmlRegisterType<PicturePixels>("engine", 1, 0, "PicturePixels");
  qmlRegisterType<TextPixels>("engine", 1, 0, "TextPixels");
  qmlRegisterSingletonType<Stage>("engine", 1, 0, "Stage", [](QQmlEngine*, QJSEngine*) {
    // The callback runs when QML first needs the Stage, so one must exist by then, not yet at
    // registration. Without C++ ownership the QML engine would delete it.
    QQmlEngine::setObjectOwnership(&Stage::Current(), QQmlEngine::CppOwnership);
    return &Stage::Current();
  });
  qmlRegisterType<PictureItem>("engine", 1, 0, "PictureItem");
}

}  // namespace engine
