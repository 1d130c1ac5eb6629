/*
 * Plays the mixer's output on the default sound device. The first Play looks for a device and
 * starts a thread, where an audio sink pulls samples through a stream that asks the mixer for
 * them. The mixer is reached from both sides: by Play and Listen on the caller's thread, and by
 * the stream whenever the device wants data.
 */
#include "engine/qt/qt_speaker.h"

#include <QAudioSink>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QThread>

namespace engine {
namespace {

constexpr int kRate = Mixer::kRate;
constexpr int kFrameBytes = Mixer::kChannels * sizeof(int16_t);
// A twentieth of a second of sound: a larger buffer rides out longer delays but makes each sound
// start later.
constexpr int kBufferBytes = kRate / 20 * kFrameBytes;

// The mixer's output as an endless file.
class MixStream final : public QIODevice {
 public:
  explicit MixStream(Mixer& mixer) : _mixer(mixer) { open(ReadOnly | Unbuffered); }

  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override { return kBufferBytes; }

 private:
  qint64 readData(char* data, qint64 size) override {
    // Rounds down to whole frames: were a frame 4 bytes, a request for 10 would be answered with
    // 8.
    const size_t frames = size / kFrameBytes;
    _mixer.Mix({reinterpret_cast<int16_t*>(data), frames * Mixer::kChannels}, kRate);
    return frames * kFrameBytes;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

  Mixer& _mixer;
};

// Feeds the device from a thread of its own, so that a slow frame is not heard.
class QtSpeaker final : public Speaker, private QThread {
 public:
  ~QtSpeaker() override {
    // The thread uses the mixer and the device, so it must have ended before those members are
    // destroyed. If it never started, wait returns at once.
    quit();
    wait();
  }

  void Listen(std::weak_ptr<MixListener> listener) override { _mixer.Listen(std::move(listener)); }

  void Play(std::weak_ptr<Voice> voice) override {
    _mixer.Add(std::move(voice));
    // Only the first sound looks for a device; a device plugged in later is not noticed.
    if (std::exchange(_probed, true)) return;
    if (MayHaveSound()) _device = QMediaDevices::defaultAudioOutput();
    _device.isNull() ? Log::Info("There is no sound device") : start();
  }

 private:
  void run() override {
    QAudioFormat format;
    format.setSampleRate(kRate);
    format.setChannelCount(Mixer::kChannels);
    format.setSampleFormat(QAudioFormat::Int16);
    // Made here and not as members, so that they belong to this thread and its event loop serves
    // them.
    MixStream stream(_mixer);
    QAudioSink sink(_device, format);
    sink.setBufferSize(kBufferBytes);
    sink.start(&stream);
    if (sink.error() != QAudio::NoError) return Log::Error("The sound device would not open");
    exec();
  }

  Mixer _mixer;
  QAudioDevice _device;
  bool _probed = false;
};

}  // namespace

bool MayHaveSound(bool capture) {
#ifdef Q_OS_LINUX
  // Any one sign is enough: a named PulseAudio server, its socket, or an ALSA device node, whose
  // name ends in p for playback and c for capture. QDir lists device nodes only with the System
  // filter.
  return qEnvironmentVariableIsSet("PULSE_SERVER") ||
         QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/pulse/native") ||
         !QDir("/dev/snd").entryList({capture ? "pcm*c" : "pcm*p"}, QDir::System).isEmpty();
#else
  return true;
#endif
}

std::shared_ptr<Speaker> MakeQtSpeaker() { return std::make_shared<QtSpeaker>(); }

}  // namespace engine
