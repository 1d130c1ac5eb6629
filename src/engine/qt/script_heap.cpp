#include "engine/qt/script_heap.h"

#include <algorithm>
#include <utility>

#include <QQmlEngine>
#include <private/qv4engine_p.h>
#include <private/qv4mm_p.h>

namespace engine {
namespace {

// The script engine's own rule: once its heap is full it sweeps, if it holds more than 16 chunks and more than twice
// what the last sweep left; otherwise it takes another chunk.
constexpr size_t kFewestSlotsSwept = QV4::Chunk::AvailableSlots * 16;
constexpr size_t kGrowthBeforeSweep = 2;
// What the two frames that open a screen take of the heap: up to some 15,000 slots were seen beside a small scene,
// and some 40,000 beside the map's, whose objects keep 175,000 alive; so a quarter of what the last sweep left, or
// 1 MB where that is less; but at most a quarter of the heap, so that a small heap is not swept at every screen.
constexpr size_t kRoomForAScreen = 1024 * 1024 / QV4::Chunk::SlotSize;
constexpr size_t kLiveSlotsPerRoom = 4;
constexpr size_t kSlotsPerRoom = 4;
// The script engine's least limit for the bytes that its values hold outside the heap.
constexpr size_t kFewestOutsideBytes = 128 * 1024;

int64_t freed = 0;

size_t UsedSlots(const QV4::BlockAllocator& allocator) { return allocator.usedMem() / QV4::Chunk::SlotSize; }

ScriptHeapFill FillOfEngine(const QQmlEngine& qml) {
  const QV4::MemoryManager& memory = *qml.handle()->memoryManager;
  return {.totalSlots = memory.blockAllocator.totalSlots() + memory.icAllocator.totalSlots(),
          .usedSlots = UsedSlots(memory.blockAllocator) + UsedSlots(memory.icAllocator),
          .usedAfterLastSweep = memory.usedSlotsAfterLastFullSweep,
          .outsideBytes = memory.unmanagedHeapSize,
          .outsideLimit = memory.unmanagedHeapSizeGCLimit};
}

// Past its limit, the bytes held outside the heap start a sweep; within a quarter of it, that sweep is near.
bool OutsideIsNearItsLimit(const ScriptHeapFill& fill) { return fill.outsideBytes * 4 >= fill.outsideLimit * 3; }

// As the script engine moves the limit after a sweep that the bytes outside started: doubled while they fill most of
// it, halved while they fill little. Without this every frame that freed a template would sweep again.
void MoveOutsideLimit(QV4::MemoryManager& memory) {
  const size_t outside = memory.unmanagedHeapSize;
  size_t& limit = memory.unmanagedHeapSizeGCLimit;
  if (outside * 4 >= limit * 3) {
    limit = std::max(limit, outside) * 2;
  } else if (outside * 4 <= limit) {
    limit = std::max(kFewestOutsideBytes, limit / 2);
  }
}

}  // namespace

ScriptHeap::ScriptHeap(QQmlEngine& qml) : _qml(qml), _freedAtLastFrame(freed) {}

ScriptHeapFill ScriptHeap::Fill() const { return FillOfEngine(_qml); }
ScriptHeapFill ScriptHeap::FillOf(const QObject& built) { return FillOfEngine(*qmlEngine(&built)); }

bool ScriptHeap::SweepIsNear(const ScriptHeapFill& fill) {
  if (OutsideIsNearItsLimit(fill)) return true;
  const size_t sweepsAt = std::max(fill.totalSlots, fill.usedAfterLastSweep * kGrowthBeforeSweep + 1);
  const size_t room =
      std::min(std::max(kRoomForAScreen, fill.usedAfterLastSweep / kLiveSlotsPerRoom), fill.totalSlots / kSlotsPerRoom);
  const size_t soon = fill.usedSlots + room;
  return soon >= sweepsAt && std::max(fill.totalSlots, soon) > kFewestSlotsSwept;
}

void ScriptHeap::TemplateFreed() { ++freed; }

bool ScriptHeap::FrameEnded() {
  if (std::exchange(_freedAtLastFrame, freed) == freed) return false;
  const ScriptHeapFill fill = Fill();
  if (!SweepIsNear(fill)) return false;
  _qml.collectGarbage();
  if (OutsideIsNearItsLimit(fill)) MoveOutsideLimit(*_qml.handle()->memoryManager);
  return true;
}

void ScriptHeap::Sweep() { _qml.collectGarbage(); }

}  // namespace engine
