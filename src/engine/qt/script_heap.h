#pragma once

#include <cstddef>
#include <cstdint>

class QObject;
class QQmlEngine;

namespace engine {

// How full the templates' script heap is, in the script engine's slots and bytes.
struct ScriptHeapFill {
  size_t totalSlots = 0;
  size_t usedSlots = 0;  // garbage included, until a sweep
  size_t usedAfterLastSweep = 0;
  size_t outsideBytes = 0;  // held by its values outside the heap: strings, arrays, property tables
  size_t outsideLimit = 0;
};

// The script engine sweeps its heap when an allocation finds it full, which is most often while a screen's template
// is being built: the sweep, several milliseconds, lands in the frame that opens the screen. So once such a sweep is
// near, the heap is swept at the end of a frame that freed a template's objects, while nothing is being built; the next
// build takes the room freed.
class ScriptHeap {
 public:
  explicit ScriptHeap(QQmlEngine& qml);

  ScriptHeapFill Fill() const;
  // Of the heap of the engine that built this template object.
  static ScriptHeapFill FillOf(const QObject& built);
  // The script engine would sweep before a large screen's template has been built, as its heap fills or the bytes
  // that its values hold outside the heap pass their limit.
  static bool SweepIsNear(const ScriptHeapFill& fill);
  // The last scene object of a template has gone, and its QObjects with it.
  static void TemplateFreed();
  // True when it swept.
  bool FrameEnded();
  // Whether or not a sweep is near.
  void Sweep();

 private:
  QQmlEngine& _qml;
  int64_t _freedAtLastFrame;
};

}  // namespace engine
