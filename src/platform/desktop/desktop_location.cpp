#include "platform/desktop/desktop_location.h"

#include <cmath>

#include <QFile>
#include <QNmeaPositionInfoSource>

#include "engine/scene/time.h"
#include "platform/walker.h"

namespace platform {

using namespace engine;

namespace {

// Well within the five seconds that the map waits for a first position.
constexpr double kPatienceSeconds = 2;

std::unique_ptr<QGeoPositionInfoSource> OpenRecording(const std::string& path) {
  auto source = std::make_unique<QNmeaPositionInfoSource>(QNmeaPositionInfoSource::SimulationMode);
  auto* file = new QFile(QString::fromStdString(path), source.get());
  if (!file->open(QIODevice::ReadOnly)) {
    Log::Error("The NMEA file cannot be read: " + path);
    return nullptr;
  }
  source->setDevice(file);
  return source;
}

std::unique_ptr<QGeoPositionInfoSource> OpenSystemSource() {
  return std::unique_ptr<QGeoPositionInfoSource>(
      QGeoPositionInfoSource::createSource("geoclue2", {{"desktopId", "trovi"}}, nullptr));
}

double KnownOrZero(double value) { return std::isnan(value) ? 0 : value; }

class DesktopLocation final : public Walker {
 public:
  explicit DesktopLocation(std::string nmeaFile) : _nmeaFile(std::move(nmeaFile)) {}

 private:
  void SetListening(bool listening) override {
    Walker::SetListening(listening);
    _source = !listening ? nullptr : _nmeaFile.empty() ? OpenSystemSource() : OpenRecording(_nmeaFile);
    if (!_source) return;
    _waitUntil = Time::UnscaledNow() + kPatienceSeconds;
    QObject::connect(_source.get(), &QGeoPositionInfoSource::positionUpdated,
                     [this](const QGeoPositionInfo& info) { Receive(info); });
    QObject::connect(_source.get(), &QGeoPositionInfoSource::errorOccurred, [this] { _waitUntil = 0; });
    _source->startUpdates();
  }

  bool HasSignal() const override { return HasWalked() || Time::UnscaledNow() >= _waitUntil; }

  void Receive(const QGeoPositionInfo& info) {
    if (HasWalked() || !info.isValid()) return;
    const QGeoCoordinate at = info.coordinate();
    MoveTo({at.longitude(), at.latitude()});
    Report({.place = {at.longitude(), at.latitude()},
            .altitude = KnownOrZero(at.altitude()),
            .horizontalAccuracy = KnownOrZero(info.attribute(QGeoPositionInfo::HorizontalAccuracy)),
            .timestamp = static_cast<double>(info.timestamp().toSecsSinceEpoch())});
  }

  std::string _nmeaFile;
  std::unique_ptr<QGeoPositionInfoSource> _source;
  double _waitUntil = 0;
};

}  // namespace

std::shared_ptr<Location> MakeDesktopLocation(std::string nmeaFile) {
  return std::make_shared<DesktopLocation>(std::move(nmeaFile));
}

}  // namespace platform
