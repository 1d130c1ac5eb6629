#include "pictures/easel.h"

#include <stdexcept>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace sandbox {

Easel::Easel() {
  static char name[] = "trovi-sandbox";
  static char* arguments[] = {name, nullptr};
  static int count = 1;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qunsetenv("QT_QPA_PLATFORMTHEME");
  qunsetenv("DISPLAY");
  _application = std::make_unique<QGuiApplication>(count, arguments);
}

Easel::~Easel() = default;

std::string DrawPng(const std::string& svg) {
  QSvgRenderer renderer(QByteArray::fromStdString(svg));
  if (!renderer.isValid()) throw std::runtime_error("a picture is not valid SVG");
  QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();

  QBuffer png;
  image.save(&png, "PNG");
  return png.data().toStdString();
}

}  // namespace sandbox
