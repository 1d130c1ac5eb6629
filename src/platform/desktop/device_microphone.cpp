#include "platform/desktop/device_microphone.h"

#include <atomic>
#include <mutex>

#include <QAudioSource>
#include <QMediaDevices>
#include <QThread>

#include "engine/base/log.h"
#include "engine/qt/qt_speaker.h"

namespace platform {
namespace {

constexpr double kKeptSeconds = 2;

// The last seconds of sound, written by the capture thread, read by the main one.
class SoundRing {
 public:
  void Reset(int rate) {
    const std::lock_guard lock(_mutex);
    _values.assign(static_cast<size_t>(kKeptSeconds * rate), 0.0f);
    _written = 0;
  }
  void Write(const float* values, size_t count) {
    const std::lock_guard lock(_mutex);
    for (size_t i = 0; i < count; ++i) _values[(_written + static_cast<int64_t>(i)) % std::ssize(_values)] = values[i];
    _written += static_cast<int64_t>(count);
  }
  int64_t Written() const {
    const std::lock_guard lock(_mutex);
    return _written;
  }
  bool Read(int64_t first, std::span<float> out) const {
    const std::lock_guard lock(_mutex);
    if (first < _written - std::ssize(_values) || first + std::ssize(out) > _written) return false;
    for (size_t i = 0; i < out.size(); ++i) out[i] = _values[(first + static_cast<int64_t>(i)) % std::ssize(_values)];
    return true;
  }

 private:
  mutable std::mutex _mutex;
  std::vector<float> _values;
  int64_t _written = 0;
};

// What the capture writes into.
class RingDevice final : public QIODevice {
 public:
  explicit RingDevice(SoundRing& ring) : _ring(ring) { open(WriteOnly | Unbuffered); }

 private:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    _ring.Write(reinterpret_cast<const float*>(data), static_cast<size_t>(size) / sizeof(float));
    return size;
  }

  SoundRing& _ring;
};

// Captures on a thread of its own, so that a slow frame loses no sound.
class DeviceMicrophone final : public Microphone, private QThread {
 public:
  explicit DeviceMicrophone(QAudioDevice device) : _device(std::move(device)) {}
  ~DeviceMicrophone() override { End(); }

  std::vector<std::string> Devices() const override { return {_device.description().toStdString()}; }
  bool Start(int rate) override {
    End();
    _rate = rate;
    _ring.Reset(rate);
    _failed = false;
    start();
    return true;
  }
  void End() override {
    if (!isRunning()) return;
    quit();
    wait();
  }
  bool IsRecording() const override { return isRunning() && !_failed; }

  int Rate() const override { return _rate; }
  int Channels() const override { return 1; }
  int64_t WrittenFrames() const override { return _ring.Written(); }
  bool Read(int64_t first, std::span<float> out) const override { return _ring.Read(first, out); }

 private:
  void run() override {
    QAudioFormat format;
    format.setSampleRate(_rate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Float);
    RingDevice ring(_ring);
    QAudioSource source(_device, format);
    source.start(&ring);
    if (source.error() != QAudio::NoError) {
      _failed = true;
      return engine::Log::Error("The microphone would not open");
    }
    exec();
    source.stop();
  }

  QAudioDevice _device;
  SoundRing _ring;
  int _rate = 44100;
  std::atomic<bool> _failed = false;
};

}  // namespace

std::shared_ptr<Microphone> MakeDesktopMicrophone() {
  if (engine::MayHaveSound(true)) {
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (!device.isNull()) return std::make_shared<DeviceMicrophone>(device);
  }
  engine::Log::Info("There is no microphone, so the phone hums in its place");
  return MakeSynthesisedMicrophone();
}

}  // namespace platform
