#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/scene/texture.h"

struct mpv_handle;

namespace engine {

// Draws one playing video's frames through mpv's render interface, somewhere the screen can show them: by default its
// software renderer into memory; in a window that draws with OpenGL, its OpenGL renderer on the graphics card.
// Each draws on a thread of its own, so that the main thread only takes the newest frame.
class FrameRenderer {
 public:
  virtual ~FrameRenderer() = default;

  // Binds the renderer to the handle, before any file is loaded: mpv plays nothing without it. Throws when it cannot.
  // It is ended before the handle is.
  virtual void Start(mpv_handle* mpv) = 0;
  // The newest frame drawn since the last call, in `frame`, which is made anew at a new size. False when there is
  // none. Main thread.
  virtual bool TakeFrame(TexturePtr& frame) = 0;
  // Forgets what was drawn so far, and what is being drawn: the handle goes on to another file, whose first frame is
  // the next that TakeFrame gives. Main thread.
  virtual void Discard() = 0;
};

// Wakes a renderer's drawing thread whenever mpv has something for it. mpv calls Wake from its own threads.
class DrawSignal {
 public:
  static void Wake(void* signal);
  // Until woken or stopped; false once stopped.
  bool Wait();
  void Stop();

 private:
  std::mutex _mutex;
  std::condition_variable _wake;
  bool _woken = false;
  bool _stopping = false;
};

using FrameRendererMaker = std::function<std::unique_ptr<FrameRenderer>()>;

// Into memory, with mpv's software renderer.
std::unique_ptr<FrameRenderer> MakeSoftwareFrameRenderer();

// What every player opened from now on draws with; an empty maker goes back to the software renderer. A renderer
// that cannot start gives way to the software one, with a line in the log.
void SetFrameRendererMaker(FrameRendererMaker maker);
// What players opened now draw with: one whose frames must be in memory opens with the software renderer and puts
// this back.
FrameRendererMaker CurrentFrameRendererMaker();

}  // namespace engine
