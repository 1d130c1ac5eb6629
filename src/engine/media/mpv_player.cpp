#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include <mpv/client.h>
#include <mpv/render.h>

#include "engine/base/heap.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/media/frame_renderer.h"
#include "engine/media/video_player.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Event = VideoPlayer::EventType;
using Error = VideoPlayer::ErrorCode;

// Property changes that the player follows, by the reply number they are observed under.
enum Observed : uint64_t { kPause = 1, kEofReached, kPausedForCache, kDuration, kTimePos, kWidth, kHeight, kShownSize };

// A grab opens the file anew on a decoder of its own; on a busy machine that alone can take a second or two.

struct PlayerOptions {
  VideoPlayer::Options options;
  FrameRendererMaker renderers;
  int rendererChanges = 0;  // a handle made before the last change draws with a renderer no longer wanted
};

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char lower, char any) { return std::tolower(static_cast<unsigned char>(any)) == lower; });
}

int64_t IntProperty(mpv_handle* mpv, const char* name) {
  int64_t value = 0;
  mpv_get_property(mpv, name, MPV_FORMAT_INT64, &value);
  return value;
}

// The playlist entry that a loadfile command's reply names; 0, which mpv never gives one, when it names none.
int64_t LoadedEntry(const mpv_event& reply) {
  const mpv_node& result = static_cast<const mpv_event_command*>(reply.data)->result;
  if (reply.error < 0 || result.format != MPV_FORMAT_NODE_MAP) return 0;
  const mpv_node_list& map = *result.u.list;
  for (int field = 0; field < map.num; ++field) {
    const mpv_node& value = map.values[field];
    if (std::string_view(map.keys[field]) == "playlist_entry_id" && value.format == MPV_FORMAT_INT64) {
      return value.u.int64;
    }
  }
  return 0;
}

// mpv's software renderer, drawing where and when it is told.
class SoftwareContext {
 public:
  explicit SoftwareContext(mpv_handle* mpv) {
    mpv_render_param params[] = {{MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_SW)},
                                 {MPV_RENDER_PARAM_INVALID, nullptr}};
    if (mpv_render_context_create(&_render, mpv, params) < 0) throw std::runtime_error("mpv cannot draw");
  }
  SoftwareContext(const SoftwareContext&) = delete;
  SoftwareContext& operator=(const SoftwareContext&) = delete;
  ~SoftwareContext() { mpv_render_context_free(_render); }

  // mpv calls `wake` from its own threads whenever there is something to draw; it may call nothing of mpv's.
  void SetUpdateCallback(mpv_render_update_fn wake, void* context) {
    mpv_render_context_set_update_callback(_render, wake, context);
  }
  bool HasNewFrame() { return (mpv_render_context_update(_render) & MPV_RENDER_UPDATE_FRAME) != 0; }
  mpv_render_context* Get() const { return _render; }

  // Draws the newest frame into `pixels`, RGBA, fitted to the size, opaque.
  void Render(uint8_t* pixels, int width, int height) {
    int size[2] = {width, height};
    size_t stride = static_cast<size_t>(width) * 4;
    // Blocking until the frame's moment would hold the caller for most of a frame's time.
    int block = 0;
    mpv_render_param params[] = {{MPV_RENDER_PARAM_SW_SIZE, size},
                                 {MPV_RENDER_PARAM_SW_FORMAT, const_cast<char*>("rgb0")},
                                 {MPV_RENDER_PARAM_SW_STRIDE, &stride},
                                 {MPV_RENDER_PARAM_SW_POINTER, pixels},
                                 {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &block},
                                 {MPV_RENDER_PARAM_INVALID, nullptr}};
    if (mpv_render_context_render(_render, params) < 0) return;
    const size_t bytes = stride * static_cast<size_t>(height);
    for (size_t alpha = 3; alpha < bytes; alpha += 4) pixels[alpha] = 255;
  }
  void Render(Texture& texture) { Render(texture.Pixels().data(), texture.Width(), texture.Height()); }

 private:
  mpv_render_context* _render = nullptr;
};

// Each new frame is drawn on a thread of this renderer's, at the video's display size, and copied out by TakeFrame.
class SoftwareFrames final : public FrameRenderer {
 public:
  ~SoftwareFrames() override {
    if (!_renderer.joinable()) return;
    _signal.Stop();
    _renderer.join();
    _context->SetUpdateCallback(nullptr, nullptr);
  }

  void Start(mpv_handle* mpv) override {
    _context = std::make_unique<SoftwareContext>(mpv);
    _context->SetUpdateCallback(&DrawSignal::Wake, &_signal);
    _renderer = std::thread([this] { RenderLoop(); });
  }

  bool TakeFrame(TexturePtr& frame) override {
    const std::lock_guard lock(_mutex);
    if (!_fresh) return false;
    _fresh = false;
    if (!frame || frame->Width() != _drawnWidth || frame->Height() != _drawnHeight || frame->Card()) {
      frame = Texture::Create(_drawnWidth, _drawnHeight);
    }
    std::copy(_drawn.begin(), _drawn.end(), frame->Pixels().begin());
    return true;
  }

  void Discard() override {
    const std::lock_guard lock(_mutex);
    _fresh = false;
    _signal.Discard();
  }

  void DrawAt(int width, int height) override { _signal.SetSize(width, height); }

 private:
  void RenderLoop() {
    std::vector<uint8_t> pixels;
    DrawnFrame last;
    while (const std::optional<DrawSignal::Job> job = _signal.Wait()) {
      const DrawnFrame::Due due = last.Check(*job, _context->Get());
      if (!due.draw) continue;
      pixels.resize(static_cast<size_t>(job->width) * job->height * 4);
      _context->Render(pixels.data(), job->width, job->height);
      if (!due.show) continue;
      last = {job->width, job->height, job->discards};
      const std::lock_guard lock(_mutex);
      if (job->discards != _signal.Discards()) continue;
      std::swap(_drawn, pixels);
      _drawnWidth = job->width;
      _drawnHeight = job->height;
      _fresh = true;
    }
  }

  std::unique_ptr<SoftwareContext> _context;
  DrawSignal _signal;
  std::thread _renderer;
  std::mutex _mutex;
  std::vector<uint8_t> _drawn;  // the newest frame, RGBA
  int _drawnWidth = 0;
  int _drawnHeight = 0;
  bool _fresh = false;  // drawn since the last TakeFrame
};

std::unique_ptr<FrameRenderer> StartRenderer(mpv_handle* mpv) {
  if (const FrameRendererMaker& maker = PerRun<PlayerOptions>().renderers) {
    try {
      std::unique_ptr<FrameRenderer> renderer = maker();
      renderer->Start(mpv);
      return renderer;
    } catch (const std::exception& error) {
      Log::Warning(std::string("The video is drawn in memory instead: ") + error.what());
    }
  }
  std::unique_ptr<FrameRenderer> renderer = MakeSoftwareFrameRenderer();
  renderer->Start(mpv);
  return renderer;
}

// A decoded picture is a megabyte or more. Left to itself, the C library's allocator raises the size from which it maps
// a block of its own to that of the largest block freed, so the pictures of each new video come from the heap instead,
// between smaller blocks that keep the freed space from being given back: the memory grew by 20 to 70 MB over 200
// swipes of the feed. Once videos play, a fixed threshold keeps every large block mapped apart and handed back once
// freed. Not before: at the start, the same threshold cost the first frame 30 ms and the home page 90 ms in page
// faults.
constexpr int kMappedBlockBytes = 128 * 1024;

void MapPicturesApart() {
  static std::once_flag once;
  std::call_once(once, [] { heap::MapBlocksApartFrom(kMappedBlockBytes); });
}

std::string SourceOptions(const std::string& source) {
  const SourceLimits limits = SourceLimitsOf(source);
  return "protocol_whitelist=[" + limits.protocols + "],format_whitelist=[" + limits.formats + "]";
}

// Ending an mpv instance waits while its core stops its threads and closes its outputs, which holds the caller for tens
// of milliseconds. The main thread hands the instances it is done with, their renderers already gone, to this
// thread, which ends them in turn; at the process's end it ends what is left before it stops, and any handed to it
// after that end on the spot.
constinit std::atomic<bool> enderGone{false};

class HandleEnder {
 public:
  static HandleEnder& Shared() {
    static HandleEnder ender;
    return ender;
  }
  ~HandleEnder() {
    {
      const std::lock_guard lock(_mutex);
      _closing = true;
    }
    _wake.notify_one();
    _thread.join();
    enderGone = true;
  }

  static void End(mpv_handle* mpv) {
    if (enderGone) return mpv_terminate_destroy(mpv);
    Shared().Hand(mpv);
  }

 private:
  HandleEnder() : _thread([this] { Work(); }) {}

  void Hand(mpv_handle* mpv) {
    {
      const std::lock_guard lock(_mutex);
      _left.push_back(mpv);
    }
    _wake.notify_one();
  }

  void Work() {
    std::unique_lock lock(_mutex);
    while (true) {
      _wake.wait(lock, [this] { return _closing || !_left.empty(); });
      if (_left.empty()) return;
      mpv_handle* const mpv = _left.front();
      _left.erase(_left.begin());
      lock.unlock();
      mpv_terminate_destroy(mpv);
      lock.lock();
    }
  }

  std::mutex _mutex;
  std::condition_variable _wake;
  std::vector<mpv_handle*> _left;
  bool _closing = false;
  std::thread _thread;  // last, so that it starts once the rest is there
};

// One mpv instance: a playing player's, whose frames a renderer draws, or a still grab's, drawn when asked.
class MpvHandle {
 public:
  enum class Use { Playing, Still };

  // `audio` is a list of outputs, or empty for a decoder that plays no sound.
  MpvHandle(const std::string& audio, Use use)
      : _mpv(mpv_create()), _audio(audio), _rendererChanges(PerRun<PlayerOptions>().rendererChanges) {
    if (!_mpv) throw std::runtime_error("mpv could not be created");
    MapPicturesApart();
    const std::pair<const char*, std::string> options[] = {
        {"vo", "libmpv"},
        {"ao", audio.empty() ? "null" : audio},
        {"aid", audio.empty() ? "no" : "auto"},
        {"hwdec", "no"},
        // The software renderer cannot turn a picture, and asserts when asked to: Loaded turns it with a filter.
        {"video-rotate", "no"},
        {"sw-fast", "yes"},
        // A phone plays one video at a time: mpv's own count, one decoding thread per core and one more, is started
        // and joined at every file, and its frame threading holds the first picture back until each thread has a
        // frame. Four decode a 720 x 1280 video many times faster than it plays.
        {"vd-lavc-threads", "4"},
        {"keep-open", "yes"},
        {"idle", "yes"},
        {"pause", "yes"},
        {"hr-seek", "yes"},
        {"audio-pitch-correction", "yes"},
        // Nothing but the file or address itself is opened or run.
        {"ytdl", "no"},
        {"load-scripts", "no"},
        {"osc", "no"},
        {"input-default-bindings", "no"},
        {"input-vo-keyboard", "no"},
        {"load-unsafe-playlists", "no"},
        // The playlist reader of mpv itself never runs, and FFmpeg's reads only what SourceOptions allows.
        {"demuxer", "lavf"},
        {"demuxer-lavf-o", SourceOptions("")},
    };
    for (const auto& [name, value] : options) mpv_set_option_string(_mpv, name, value.c_str());
    if (mpv_initialize(_mpv) < 0) {
      mpv_terminate_destroy(_mpv);
      throw std::runtime_error("mpv could not start");
    }
    mpv_request_log_messages(_mpv, "error");
    try {
      if (use == Use::Playing) _frames = StartRenderer(_mpv);
      if (use == Use::Still) _still = std::make_unique<SoftwareContext>(_mpv);
    } catch (...) {
      mpv_terminate_destroy(_mpv);
      throw;
    }
  }
  MpvHandle(const MpvHandle&) = delete;
  MpvHandle& operator=(const MpvHandle&) = delete;
  // The renderers end before the handle they draw for, here; the handle ends aside.
  ~MpvHandle() {
    _frames.reset();
    _still.reset();
    HandleEnder::End(_mpv);
  }

  mpv_handle* Get() const { return _mpv; }

  // Whether a player opening another file may keep this handle rather than make one: it plays with the sound outputs
  // and draws with the renderer that a new one would.
  bool Suits(const std::string& audio) const {
    return audio == _audio && _rendererChanges == PerRun<PlayerOptions>().rendererChanges;
  }

  // `reply`, when not 0, is the number that its MPV_EVENT_COMMAND_REPLY comes with.
  void Command(std::initializer_list<const char*> words, uint64_t reply = 0) {
    std::vector<const char*> args(words);
    args.push_back(nullptr);
    mpv_command_async(_mpv, reply, args.data());
  }
  void Set(const char* name, const std::string& value) { mpv_set_property_string(_mpv, name, value.c_str()); }
  void SetFlag(const char* name, bool on) { Set(name, on ? "yes" : "no"); }
  void SetNumber(const char* name, double value) { mpv_set_property_async(_mpv, 0, name, MPV_FORMAT_DOUBLE, &value); }
  int64_t Int(const char* name) const { return IntProperty(_mpv, name); }
  double Number(const char* name) const {
    double value = 0;
    mpv_get_property(_mpv, name, MPV_FORMAT_DOUBLE, &value);
    return value;
  }
  std::string Text(const char* name) const {
    char* value = mpv_get_property_string(_mpv, name);
    std::string text = value ? value : "";
    mpv_free(value);
    return text;
  }

  // A playing handle's newest frame.
  bool TakeFrame(TexturePtr& frame) { return _frames->TakeFrame(frame); }
  void DiscardFrames() { _frames->Discard(); }
  // The size the renderer draws at, the video's as shown; a frame of another size was drawn before it was known.
  void DrawAt(int width, int height) {
    _drawWidth = std::clamp(width, 0, Texture::kMaxSide);
    _drawHeight = std::clamp(height, 0, Texture::kMaxSide);
    _frames->DrawAt(_drawWidth, _drawHeight);
  }
  bool IsDrawnAtSize(const Texture& frame) const {
    return frame.Width() == _drawWidth && frame.Height() == _drawHeight;
  }
  // A still handle's frame, drawn into the texture when there is one.
  bool TakeStill(Texture& picture) {
    if (!_still->HasNewFrame()) return false;
    _still->Render(picture);
    return true;
  }

 private:
  mpv_handle* _mpv;
  const std::string _audio;
  const int _rendererChanges;
  int _drawWidth = 0;
  int _drawHeight = 0;
  std::unique_ptr<FrameRenderer> _frames;
  std::unique_ptr<SoftwareContext> _still;
};

bool HasTrack(const MpvHandle& mpv, std::string_view type) {
  const int64_t count = mpv.Int("track-list/count");
  for (int64_t track = 0; track < count; ++track) {
    if (mpv.Text(("track-list/" + std::to_string(track) + "/type").c_str()) == type) return true;
  }
  return false;
}

void LogMessage(const mpv_event& event) {
  const auto* message = static_cast<const mpv_event_log_message*>(event.data);
  std::string text = std::string(message->prefix) + ": " + message->text;
  while (!text.empty() && text.back() == '\n') text.pop_back();
  Log::Debug("video: " + text);
}

// A still frame from a decoder of its own, which ends once the frame is there or it has failed.
struct FrameGrab {
  std::unique_ptr<MpvHandle> mpv;
  TexturePtr picture;
  Callback<void(TexturePtr)> done;
  Clock::duration timeOut;     // for the frame, once the file is open
  Clock::time_point deadline;  // to open the file, then for the frame
  bool loaded = false;
};

// Making a decoder and opening its file take a while of their own on a busy phone, and are not the frame's wait.
constexpr auto kGrabOpenTimeOut = std::chrono::seconds(5);

class MpvPlayer final : public VideoPlayer {
 public:
  ~MpvPlayer() override { _mpv.reset(); }

  // The handle of the file open before goes on to this one where it suits: making a handle and ending one each hold
  // the main thread for tens of milliseconds, and a new renderer's first frame takes longer than the next.
  void Open(const std::string& pathOrUrl, bool autoPlay) override {
    std::unique_ptr<MpvHandle> before = Unload();
    _source = pathOrUrl;
    if (!IsPlayableSource(pathOrUrl)) {
      Log::Error("The video player opens only a local file or an http(s) address: " + pathOrUrl);
      return Raise(Event::Error, Error::NotAllowed);
    }
    const std::string& audio = PerRun<PlayerOptions>().options.audioOutputs;
    if (before && before->Suits(audio)) {
      _mpv = std::move(before);
      Reuse();
    } else {
      before.reset();
      try {
        _mpv = std::make_unique<MpvHandle>(audio, MpvHandle::Use::Playing);
      } catch (const std::exception& error) {
        Log::Error(std::string("The video player could not start: ") + error.what());
        return Raise(Event::Error, Error::LoadFailed);
      }
      Observe();
    }
    ApplySettings();
    _state = {.wantsPlay = autoPlay};
    _mpv->Set("demuxer-lavf-o", SourceOptions(pathOrUrl));
    _mpv->Command({"loadfile", pathOrUrl.c_str(), "replace"}, ++_loads);
  }

  void Play() override {
    if (!_mpv || _state.failed) return;
    _state.wantsPlay = true;
    _state.startRaised = false;
    if (_state.finished) _mpv->Command({"seek", "0", "absolute+exact"});
    _state.finished = false;
    if (_state.loaded) _mpv->SetFlag("pause", false);
  }

  void Pause() override {
    _state.wantsPlay = false;
    if (_mpv) _mpv->SetFlag("pause", true);
  }

  void Stop() override {
    Pause();
    Seek(0, true);
  }

  void Close() override { Unload(); }

  void Seek(double seconds, bool exact) override {
    if (!_mpv) return;
    const std::string to = std::to_string(std::max(0.0, seconds));
    _mpv->Command({"seek", to.c_str(), exact ? "absolute+exact" : "absolute+keyframes"});
    _state.finished = false;
  }

  void SetRate(double rate) override {
    _rate = std::clamp(rate, 0.25, 4.0);
    if (_mpv) _mpv->SetNumber("speed", _rate);
  }
  void SetMuted(bool muted) override {
    _muted = muted;
    if (_mpv) _mpv->SetFlag("mute", muted);
  }
  void SetVolume(double volume) override {
    _volume = std::clamp(volume, 0.0, 1.0);
    if (_mpv) _mpv->SetNumber("volume", _volume * 100);
  }
  void SetLooping(bool looping) override {
    _looping = looping;
    if (_mpv) _mpv->Set("loop-file", looping ? "inf" : "no");
  }

  const std::string& Source() const override { return _source; }
  bool IsOpen() const override { return _mpv != nullptr; }
  bool IsPlaying() const override { return _mpv && !_state.paused && _state.loaded && !_state.finished; }
  bool IsFinished() const override { return _state.finished; }
  double Position() const override { return _state.position; }
  double Duration() const override { return _state.duration; }
  double Rate() const override { return _rate; }
  bool HasAudio() const override { return _state.hasAudio; }
  int Width() const override { return _state.width; }
  int Height() const override { return _state.height; }
  int Rotation() const override { return _state.rotation; }
  TexturePtr Frame() const override { return _frame; }

  void GrabFrame(double seconds, int width, int height, Callback<void(TexturePtr)> done, GrabOptions options) override {
    FrameGrab grab{
        .done = std::move(done),
        .timeOut = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.timeOut)),
        .deadline = Clock::now() + kGrabOpenTimeOut};
    try {
      grab.picture = Texture::Create(width, height);
      if (!IsPlayableSource(_source)) throw std::runtime_error("nothing playable is open");
      grab.mpv = std::make_unique<MpvHandle>("", MpvHandle::Use::Still);
      grab.mpv->Set("hr-seek", options.exact ? "yes" : "no");
      // The grab's own decoder stands at the start of the file.
      if (seconds > options.timeThreshold) grab.mpv->Set("start", std::to_string(seconds));
      grab.mpv->Set("demuxer-lavf-o", SourceOptions(_source));
      grab.mpv->Command({"loadfile", _source.c_str()});
    } catch (const std::exception& error) {
      Log::Error(std::string("::Exception the video frame could not be grabbed: ") + error.what());
      return grab.done(nullptr);
    }
    _grabs.push_back(std::move(grab));
  }

  void Update() override {
    if (_mpv) {
      PollEvents();
      if (_mpv && IsCurrent()) TakeFrame();
      if (_mpv && _state.wantsPlay && !_state.startRaised && _state.frameShown && !_state.paused) {
        _state.startRaised = true;
        Raise(Event::Started, Error::None);
      }
    }
    UpdateGrabs();
  }

 private:
  struct State {
    bool wantsPlay = false;
    bool loaded = false;
    bool paused = true;
    bool finished = false;
    bool stalled = false;
    bool frameShown = false;
    bool startRaised = false;
    bool hasAudio = false;
    double position = 0;
    double duration = 0;
    int width = 0;
    int height = 0;
    int rotation = 0;
    bool seeking = false;
    bool failed = false;
    bool sizeTold = false;  // the file has told the size it shows at
  };

  // Raises Closing and leaves nothing open; the handle is the caller's to end or to go on with.
  std::unique_ptr<MpvHandle> Unload() {
    if (!_mpv) return nullptr;
    Raise(Event::Closing, Error::None);
    _frame = nullptr;
    _state = {};
    _entry = 0;
    _started = 0;
    return std::move(_mpv);
  }

  // A kept handle stops where it is; what it still reports of the file before is told apart by its playlist entry.
  void Reuse() {
    _mpv->SetFlag("pause", true);
    _mpv->Command({"vf", "clr", ""});
    _mpv->DiscardFrames();
  }

  // The events of the file last asked for, from its start: the entry is known from the reply to its loadfile.
  bool IsCurrent() const { return _entry != 0 && _started == _entry; }

  void Observe() {
    mpv_observe_property(_mpv->Get(), kPause, "pause", MPV_FORMAT_FLAG);
    mpv_observe_property(_mpv->Get(), kEofReached, "eof-reached", MPV_FORMAT_FLAG);
    mpv_observe_property(_mpv->Get(), kPausedForCache, "paused-for-cache", MPV_FORMAT_FLAG);
    mpv_observe_property(_mpv->Get(), kDuration, "duration", MPV_FORMAT_DOUBLE);
    mpv_observe_property(_mpv->Get(), kTimePos, "time-pos", MPV_FORMAT_DOUBLE);
    mpv_observe_property(_mpv->Get(), kWidth, "video-params/w", MPV_FORMAT_INT64);
    mpv_observe_property(_mpv->Get(), kHeight, "video-params/h", MPV_FORMAT_INT64);
    mpv_observe_property(_mpv->Get(), kShownSize, "video-out-params", MPV_FORMAT_NODE);
  }

  void ApplySettings() {
    SetRate(_rate);
    SetMuted(_muted);
    SetVolume(_volume);
    SetLooping(_looping);
  }

  // A handler may close or reopen the player, so each event checks that it is still the same.
  void PollEvents() {
    MpvHandle* const polled = _mpv.get();
    while (_mpv.get() == polled) {
      const mpv_event* event = mpv_wait_event(polled->Get(), 0);
      if (event->event_id == MPV_EVENT_NONE) return;
      Handle(*event);
    }
  }

  void Handle(const mpv_event& event) {
    switch (event.event_id) {
      case MPV_EVENT_COMMAND_REPLY:
        return Replied(event);
      case MPV_EVENT_START_FILE:
        return Starting(static_cast<const mpv_event_start_file*>(event.data)->playlist_entry_id);
      case MPV_EVENT_FILE_LOADED:
        if (IsCurrent()) Loaded();
        return;
      case MPV_EVENT_END_FILE:
        return Ended(*static_cast<const mpv_event_end_file*>(event.data));
      case MPV_EVENT_PROPERTY_CHANGE:
        // Whether it is paused, and the size it draws at, are the handle's, not the file's.
        if (IsCurrent() || event.reply_userdata == kPause || event.reply_userdata == kShownSize) {
          Changed(event.reply_userdata, *static_cast<mpv_event_property*>(event.data));
        }
        return;
      case MPV_EVENT_LOG_MESSAGE:
        return LogMessage(event);
      case MPV_EVENT_SEEK:
        if (IsCurrent()) Seeking(true);
        return;
      case MPV_EVENT_PLAYBACK_RESTART:
        if (IsCurrent()) Seeking(false);
        return;
      default:
        return;
    }
  }

  void Replied(const mpv_event& reply) {
    if (reply.reply_userdata != _loads || _entry != 0) return;
    _entry = LoadedEntry(reply);
    if (_entry != 0) return;
    Log::Error(std::string("::Exception the video could not be opened: ") + mpv_error_string(reply.error) + " " +
               _source);
    Fail(Error::LoadFailed);
  }

  // Frames drawn until now were the file's before, however late they come.
  void Starting(int64_t entry) {
    _started = entry;
    if (IsCurrent()) _mpv->DiscardFrames();
  }

  void Loaded() {
    _state.loaded = true;
    _state.duration = _mpv->Number("duration");
    _state.hasAudio = HasTrack(*_mpv, "audio");
    _state.width = static_cast<int>(_mpv->Int("width"));
    _state.height = static_cast<int>(_mpv->Int("height"));
    if (!HasTrack(*_mpv, "video")) {
      Log::Error("::Exception the video has no picture: " + _source);
      _mpv->SetFlag("pause", true);  // nor its sound, then
      return Fail(Error::DecodeFailed);
    }
    TurnUpright(static_cast<int>(_mpv->Int("current-tracks/video/demux-rotation")));
    Raise(Event::MetaDataReady, Error::None);
    if (!_mpv || !_state.loaded) return;
    Raise(Event::ReadyToPlay, Error::None);
    if (_mpv && _state.wantsPlay) _mpv->SetFlag("pause", false);
  }

  // `rotation` is clockwise, as the file asks for it to be shown.
  void TurnUpright(int rotation) {
    _state.rotation = (rotation % 360 + 360) % 360;
    const char* filter = _state.rotation == 90    ? "lavfi=[transpose=clock]"
                         : _state.rotation == 180 ? "lavfi=[hflip,vflip]"
                         : _state.rotation == 270 ? "lavfi=[transpose=cclock]"
                                                  : nullptr;
    if (filter) _mpv->Command({"vf", "set", filter});
  }

  void Ended(const mpv_event_end_file& end) {
    if (end.playlist_entry_id != _entry || end.reason != MPV_END_FILE_REASON_ERROR || _state.failed) return;
    Log::Error(std::string("::Exception the video could not be played: ") + mpv_error_string(end.error) + " " +
               _source);
    Fail(_state.loaded ? Error::DecodeFailed : Error::LoadFailed);
  }

  // A file fails once: what the decoder reports after that is the same fault.
  void Fail(Error error) {
    if (std::exchange(_state.failed, true)) return;
    Raise(Event::Error, error);
  }

  void Changed(uint64_t observed, const mpv_event_property& property) {
    if (property.format == MPV_FORMAT_NONE) return;
    const auto flag = [&] { return *static_cast<int*>(property.data) != 0; };
    const auto number = [&] { return *static_cast<double*>(property.data); };
    const auto whole = [&] { return static_cast<int>(*static_cast<int64_t*>(property.data)); };
    switch (observed) {
      case kPause:
        _state.paused = flag();
        break;
      case kEofReached:
        return Finished(flag());
      case kPausedForCache:
        return Stalled(flag());
      case kDuration:
        _state.duration = number();
        break;
      case kTimePos:
        _state.position = number();
        break;
      case kWidth:
        _state.width = whole();
        break;
      case kHeight:
        _state.height = whole();
        break;
      case kShownSize:
        return DrawAtShownSize(*static_cast<const mpv_node*>(property.data));
      default:
        break;
    }
  }

  // The video's size as shown, once turned, from mpv's output parameters.
  void DrawAtShownSize(const mpv_node& parameters) {
    if (parameters.format != MPV_FORMAT_NODE_MAP) return;
    int64_t size[2] = {0, 0};
    const mpv_node_list& map = *parameters.u.list;
    for (int field = 0; field < map.num; ++field) {
      const std::string_view key = map.keys[field];
      const int side = key == "dw" ? 0 : key == "dh" ? 1 : -1;
      if (side >= 0 && map.values[field].format == MPV_FORMAT_INT64) size[side] = map.values[field].u.int64;
    }
    _mpv->DrawAt(static_cast<int>(size[0]), static_cast<int>(size[1]));
    if (IsCurrent()) _state.sizeTold = true;
  }

  void Finished(bool reached) {
    if (!reached || _state.finished) return;
    _state.finished = true;
    _state.position = _state.duration;
    Raise(Event::FinishedPlaying, Error::None);
  }

  // mpv also restarts playback once a file has loaded, which is no seek of the player's.
  void Seeking(bool seeking) {
    if (seeking == _state.seeking) return;
    _state.seeking = seeking;
    Raise(seeking ? Event::StartedSeeking : Event::FinishedSeeking, Error::None);
  }

  void Stalled(bool stalled) {
    if (stalled == _state.stalled) return;
    _state.stalled = stalled;
    Raise(stalled ? Event::Stalled : Event::Unstalled, Error::None);
  }

  // A turned video's first frames can come before its filter turns them.
  bool IsUpright(const Texture& frame) const {
    const bool sideways = _state.rotation % 180 == 90;
    return !sideways || frame.Width() == frame.Height() || frame.Width() != _state.width;
  }

  // A frame drawn before its size was known, or before it was turned, is not shown. Nor is one before the file told its
  // size: a handle opened again holds the old picture and may draw it again at the old size.
  void TakeFrame() {
    TexturePtr frame = _frame;
    if (!_state.sizeTold || !_mpv->TakeFrame(frame) || !_mpv->IsDrawnAtSize(*frame) || !IsUpright(*frame)) return;
    _frame = std::move(frame);
    ShowFrame();
  }

  void ShowFrame() {
    _frame->Apply();
    if (!std::exchange(_state.frameShown, true)) Raise(Event::FirstFrameReady, Error::None);
  }

  void UpdateGrabs() {
    for (auto grab = _grabs.begin(); grab != _grabs.end();) {
      if (const auto result = Poll(*grab)) {
        FrameGrab ended = std::move(*grab);
        grab = _grabs.erase(grab);
        ended.mpv.reset();
        ended.done(*result ? ended.picture : nullptr);
      } else {
        ++grab;
      }
    }
  }

  // Empty while the grab goes on; then whether it has its frame.
  static std::optional<bool> Poll(FrameGrab& grab) {
    while (true) {
      const mpv_event* event = mpv_wait_event(grab.mpv->Get(), 0);
      if (event->event_id == MPV_EVENT_NONE) break;
      if (event->event_id == MPV_EVENT_FILE_LOADED) {
        grab.loaded = true;
        grab.deadline = Clock::now() + grab.timeOut;
      }
      const bool failed = event->event_id == MPV_EVENT_END_FILE &&
                          static_cast<const mpv_event_end_file*>(event->data)->reason == MPV_END_FILE_REASON_ERROR;
      if (failed) return false;
    }
    if (grab.loaded && grab.mpv->TakeStill(*grab.picture)) return true;
    if (Clock::now() > grab.deadline) {
      Log::Error("::Exception the video frame did not come in time");
      return false;
    }
    return std::nullopt;
  }

  void Raise(Event type, Error error) { OnEvent(type, error); }

  std::unique_ptr<MpvHandle> _mpv;
  std::string _source;
  uint64_t _loads = 0;   // loadfile commands sent, the last one's reply numbered so
  int64_t _entry = 0;    // the playlist entry of the file open, once its loadfile has replied
  int64_t _started = 0;  // the entry mpv last started
  State _state;
  TexturePtr _frame;
  double _rate = 1;
  double _volume = 1;
  bool _muted = false;
  bool _looping = false;
  std::vector<FrameGrab> _grabs;
};

}  // namespace

std::unique_ptr<VideoPlayer> VideoPlayer::Create() { return std::make_unique<MpvPlayer>(); }

void VideoPlayer::SetOptions(Options options) { PerRun<PlayerOptions>().options = std::move(options); }

void DrawSignal::Wake(void* signal) {
  auto& self = *static_cast<DrawSignal*>(signal);
  {
    const std::lock_guard lock(self._mutex);
    self._woken = true;
  }
  self._wake.notify_one();
}

std::optional<DrawSignal::Job> DrawSignal::Wait() {
  std::unique_lock lock(_mutex);
  _wake.wait(lock, [this] { return _woken || _stopping; });
  _woken = false;
  if (_stopping) return std::nullopt;
  return _job;
}

void DrawSignal::SetSize(int width, int height) {
  {
    const std::lock_guard lock(_mutex);
    if (width == _job.width && height == _job.height) return;
    _job.width = width;
    _job.height = height;
    _woken = true;
  }
  _wake.notify_one();
}

void DrawSignal::Discard() {
  const std::lock_guard lock(_mutex);
  ++_job.discards;
}

DrawnFrame::Due DrawnFrame::Check(const DrawSignal::Job& job, mpv_render_context* render) const {
  if (job.width <= 0 || job.height <= 0) return {};
  const bool asked = (mpv_render_context_update(render) & MPV_RENDER_UPDATE_FRAME) != 0;
  mpv_render_frame_info next{};
  mpv_render_param info{MPV_RENDER_PARAM_NEXT_FRAME_INFO, &next};
  const bool redraw = mpv_render_context_get_info(render, info) < 0 || (next.flags & MPV_RENDER_FRAME_INFO_REDRAW);
  const bool again = job.discards == discards && (asked || job.width != width || job.height != height);
  return {.draw = asked || again, .show = (asked && !redraw) || again};
}

int DrawSignal::Discards() {
  const std::lock_guard lock(_mutex);
  return _job.discards;
}

void DrawSignal::Stop() {
  {
    const std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _wake.notify_one();
}

std::unique_ptr<FrameRenderer> MakeSoftwareFrameRenderer() { return std::make_unique<SoftwareFrames>(); }

void SetFrameRendererMaker(FrameRendererMaker maker) {
  PerRun<PlayerOptions>().renderers = std::move(maker);
  ++PerRun<PlayerOptions>().rendererChanges;
}

FrameRendererMaker CurrentFrameRendererMaker() { return PerRun<PlayerOptions>().renderers; }

bool IsNetworkSource(const std::string& pathOrUrl) {
  return StartsWith(pathOrUrl, "http://") || StartsWith(pathOrUrl, "https://");
}

SourceLimits SourceLimitsOf(const std::string& pathOrUrl) {
  return {.protocols = IsNetworkSource(pathOrUrl) ? "http,https,tls,tcp" : "file", .formats = kVideoContainers};
}

bool IsPlayableSource(const std::string& pathOrUrl) {
  if (IsNetworkSource(pathOrUrl)) return true;
  if (pathOrUrl.empty() || pathOrUrl.find("://") != std::string::npos || pathOrUrl.find(':') == 0) return false;
  std::error_code error;
  return std::filesystem::is_regular_file(pathOrUrl, error);
}

}  // namespace engine
