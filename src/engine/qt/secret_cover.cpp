/*
 * Grabs a window's picture and paints over each part that shows an item whose `secret` property is
 * true. GrabWithoutSecrets takes the picture first, then CollectSecrets walks the item tree from
 * the content item and gathers what VisibleSceneArea leaves of each marked item, and Cover draws a
 * box there. With nothing marked on show, the grab is returned as it came.
 */
#include "engine/qt/secret_cover.h"

#include <QPainter>
#include <private/qquickitem_p.h>

namespace engine {
namespace {

const QColor kCover(0xE4, 0xE7, 0xEE);
const QColor kDots(0x9A, 0xA1, 0xB0);
constexpr int kDotCount = 6;

void CollectSecrets(QQuickItem* item, QSizeF window, std::vector<QRectF>& areas) {
  // Being hidden or fully transparent applies to everything below an item too, so the walk need
  // not go further down.
  if (!item->isVisible() || item->opacity() == 0) return;
  if (item->property("secret").toBool()) {
    if (const QRectF area = VisibleSceneArea(item, window); !area.isEmpty()) areas.push_back(area);
    return;
  }
  for (QQuickItem* child : QQuickItemPrivate::get(item)->paintOrderChildItems()) CollectSecrets(child, window, areas);
}

// A rounded box with a row of dots, so that the picture says something was kept out of it.
void Cover(QPainter& painter, const QRectF& area) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(kCover);
  const qreal radius = std::min(area.height() / 4, 12.0);
  painter.drawRoundedRect(area, radius, radius);
  const qreal dot = std::clamp(area.height() / 8, 2.0, 8.0);
  const qreal step = dot * 3;
  // Centres the row. An area 40 high gives dots of radius 5 in steps of 15, so the first of the
  // six lies 37.5 left of the middle.
  qreal x = area.center().x() - step * (kDotCount - 1) / 2;
  painter.setBrush(kDots);
  for (int i = 0; i < kDotCount; ++i, x += step) painter.drawEllipse(QPointF(x, area.center().y()), dot, dot);
}

}  // namespace

QRectF VisibleSceneArea(const QQuickItem* item, QSizeF window) {
  QRectF area = item->mapRectToScene({{}, item->size()}) & QRectF({}, window);
  for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
    // Every clipping ancestor narrows the area, not just the nearest one.
    if (above->clip()) area &= above->mapRectToScene(above->clipRect());
  }
  return area;
}

QImage GrabWithoutSecrets(QQuickWindow& window) {
  QImage picture = window.grabWindow();
  if (picture.isNull()) return picture;
  std::vector<QRectF> areas;
  CollectSecrets(window.contentItem(), window.size(), areas);
  if (areas.empty()) return picture;
  const qreal scale = static_cast<qreal>(picture.width()) / std::max(1, window.width());
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  for (const QRectF& area : areas) {
    Cover(painter, {area.topLeft() * scale, area.size() * scale});
  }
  return picture;
}

}  // namespace engine
