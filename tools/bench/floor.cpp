/*
 * Shows a one-label Qt Quick window until the process is ended from outside, and separately grabs
 * the primary screen to a file. Each function builds its own QGuiApplication, so a process runs
 * just one of them.
 */
#include "floor.h"

#include <cstdio>

#include <QGuiApplication>
#include <QPixmap>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScreen>

namespace bench {
namespace {

QByteArray FloorScene(int width, int height) {
  return QStringLiteral(R"(import QtQuick
Window {
    width: %1; height: %2; visible: true; color: "white"
    Text { anchors.centerIn: parent; text: "안녕하세요"; font.pixelSize: 30 }
})")
      .arg(width)
      .arg(height)
      .toUtf8();
}

}  // namespace

int RunFloor(int argc, char** argv, int width, int height) {
  qputenv("QSG_RENDER_LOOP", "basic");  // as the app draws, so that both pay for the same loop
  QGuiApplication application(argc, argv);
  QQmlApplicationEngine qml;
  qml.loadData(FloorScene(width, height));
  // A scene that fails to load leaves no root object.
  if (qml.rootObjects().isEmpty()) return 1;
  auto* window = qobject_cast<QQuickWindow*>(qml.rootObjects().front());
  bool drawn = false;
  QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
    // The signal comes with every frame; only the first is marked.
    if (std::exchange(drawn, true)) return;
    std::printf("trovi-mark first-frame %dx%d\n", window->width(), window->height());
    // Standard output into a pipe is buffered in blocks, which would hold the mark back.
    std::fflush(stdout);
  });
  return QGuiApplication::exec();
}

int SaveScreen(int argc, char** argv, const char* file) {
  QGuiApplication application(argc, argv);
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen && screen->grabWindow(0).save(QString::fromUtf8(file)) ? 0 : 1;
}

}  // namespace bench
