#pragma once

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

namespace engine {

// The part of an item, in scene units, that no clipping parent and no window edge cuts off.
QRectF VisibleSceneArea(const QQuickItem* item, QSizeF window);

// A picture of the window as it is drawn, with every shown item marked `secret` (an OTP key, a typed code) covered by
// a plain box: as a phone keeps a secure screen out of its captures, no picture of the screen, the app's own or a
// test's, holds what such an item shows.
QImage GrabWithoutSecrets(QQuickWindow& window);

}  // namespace engine
