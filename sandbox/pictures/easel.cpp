/*
 * Sets Qt up to draw without a screen and renders SVG text to PNG bytes in memory.
 */
#include "pictures/easel.h"

#include <cstdio>
#include <stdexcept>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace sandbox {

namespace {

// Qt also remarks on the desktop session, which a server does not have.
void ReportDrawingTrouble(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg || qstrcmp(context.category, "default") != 0)
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

Easel::Easel() {
  // QGuiApplication keeps referring to the count and the argument array, so they are static and
  // outlive it.
  static char name[] = "trovi-sandbox";
  static char* arguments[] = {name, nullptr};
  static int count = 1;
  // The environment must be ready before the application object is constructed, as Qt chooses its
  // platform then.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qunsetenv("QT_QPA_PLATFORMTHEME");
  qunsetenv("DISPLAY");
  QGuiApplication::setDesktopSettingsAware(false);
  qunsetenv("QT_IM_MODULE");
  qInstallMessageHandler(ReportDrawingTrouble);
  _application = std::make_unique<QGuiApplication>(count, arguments);
}

// Defined here, where QGuiApplication is a complete type; the header only declares it.
Easel::~Easel() = default;

std::string DrawPng(const std::string& svg) {
  QSvgRenderer renderer(QByteArray::fromStdString(svg));
  if (!renderer.isValid()) throw std::runtime_error("a picture is not valid SVG");
  QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();

  QBuffer png;
  image.save(&png, "PNG");
  return png.data().toStdString();
}

}  // namespace sandbox
