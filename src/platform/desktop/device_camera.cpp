#include "platform/desktop/device_camera.h"

#include <QCamera>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/qt/texture_image.h"
#include "platform/desktop/media_file_camera.h"
#include "platform/desktop/video_file.h"
#include "platform/permissions.h"

namespace platform {
namespace {

namespace Log = engine::Log;

// Asked before Qt is, whose media backend may crash on a machine without cameras or without its plugins.
bool MayHaveCamera() {
#ifdef Q_OS_LINUX
  return !QDir("/dev").entryList({"video*"}, QDir::System).isEmpty();
#else
  return true;
#endif
}

// Runs the device only while a hunt shows it, once the player has allowed it: the session is made on Start and ends on
// Stop.
class DeviceCamera final : public StreamingCamera, public engine::Tracked {
 public:
  explicit DeviceCamera(QCameraDevice device) : _device(std::move(device)) {}
  ~DeviceCamera() override { StopFeed(); }

 protected:
  void StartFeed() override {
    Permissions* permissions = engine::TryUse<Permissions>();
    if (!permissions || permissions->IsGranted(Permissions::kCamera)) return Open();
    permissions->Request(Permissions::kCamera, {this, &DeviceCamera::Answered});
  }

  void StopFeed() override {
    _session.reset();
    _sink.reset();
    _camera.reset();
  }

 private:
  void Take(const QVideoFrame& frame) {
    QImage image = frame.toImage();
    if (image.isNull()) return;
    constexpr int kSide = VideoFile::kLongestSide;
    if (image.width() > kSide || image.height() > kSide) image = image.scaled(kSide, kSide, Qt::KeepAspectRatio);
    if (engine::TexturePtr picture = engine::ToTexture(image)) Show(std::move(picture));
  }

  void Fail(const std::string& why) {
    ShowNothing();
    Log::Error("The camera " + _device.description().toStdString() +
               " stopped, so the hunt shows the drawn street: " + why);
  }

  void Answered(Permissions::Answer answer) {
    // The hunt may have ended while the player was asked.
    if (!IsStarted()) return;
    if (answer == Permissions::Answer::Granted) return Open();
    Log::Info("The camera is not allowed, so the hunt shows the drawn street");
  }

  void Open() {
    if (_camera) return;
    _camera = std::make_unique<QCamera>(_device);
    _sink = std::make_unique<QVideoSink>();
    _session = std::make_unique<QMediaCaptureSession>();
    _session->setCamera(_camera.get());
    _session->setVideoSink(_sink.get());
    // The sink may call from the backend's own thread; Show takes pictures from any.
    QObject::connect(
        _sink.get(), &QVideoSink::videoFrameChanged, _sink.get(), [this](const QVideoFrame& frame) { Take(frame); },
        Qt::DirectConnection);
    QObject::connect(_camera.get(), &QCamera::errorOccurred, _camera.get(),
                     [this](QCamera::Error, const QString& why) { Fail(why.toStdString()); });
    _camera->start();
  }

  QCameraDevice _device;
  std::unique_ptr<QCamera> _camera;
  std::unique_ptr<QVideoSink> _sink;
  std::unique_ptr<QMediaCaptureSession> _session;
};

std::shared_ptr<ArCamera> MakeDrawnStreet(const std::string& why) {
  if (!why.empty()) Log::Warning(why + ", so the hunts show the drawn street");
  return std::make_shared<DrawnStreetCamera>();
}

std::shared_ptr<ArCamera> ChooseCamera(const std::string& choice) {
  if (choice == "street") return MakeDrawnStreet("");
  if (choice.empty()) {
    std::shared_ptr<ArCamera> device = MakeDeviceCamera();
    return device ? device : MakeDrawnStreet("");
  }
  if (choice == "device") {
    std::shared_ptr<ArCamera> device = MakeDeviceCamera();
    return device ? device : MakeDrawnStreet("There is no camera");
  }
  if (!QFileInfo(QString::fromStdString(choice)).isFile()) return MakeDrawnStreet("There is no video file " + choice);
  return std::make_shared<MediaFileCamera>(choice);
}

}  // namespace

std::shared_ptr<ArCamera> MakeDeviceCamera() {
  if (!MayHaveCamera()) return nullptr;
  const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
  if (devices.isEmpty()) return nullptr;
  Log::Info("The hunts show the camera " + devices.front().description().toStdString());
  return std::make_shared<DeviceCamera>(devices.front());
}

void InstallDesktopCamera(const std::string& choice) { engine::Provide<ArCamera>(ChooseCamera(choice)); }

}  // namespace platform
