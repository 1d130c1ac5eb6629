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
// What the two frames that open a large screen take of the heap: up to some 15,000 slots were seen.
constexpr size_t kRoomForAScreen = 640 * 1024 / QV4::Chunk::SlotSize;

int64_t freed = 0;

size_t UsedSlots(const QV4::BlockAllocator& allocator) { return allocator.usedMem() / QV4::Chunk::SlotSize; }

ScriptHeapFill FillOfEngine(const QQmlEngine& qml) {
  const QV4::MemoryManager& memory = *qml.handle()->memoryManager;
  return {.totalSlots = memory.blockAllocator.totalSlots() + memory.icAllocator.totalSlots(),
          .usedSlots = UsedSlots(memory.blockAllocator) + UsedSlots(memory.icAllocator),
          .usedAfterLastSweep = memory.usedSlotsAfterLastFullSweep};
}

}  // namespace

ScriptHeap::ScriptHeap(QQmlEngine& qml) : _qml(qml), _freedAtLastFrame(freed) {}

ScriptHeapFill ScriptHeap::Fill() const { return FillOfEngine(_qml); }
ScriptHeapFill ScriptHeap::FillOf(const QObject& built) { return FillOfEngine(*qmlEngine(&built)); }

bool ScriptHeap::SweepIsNear(const ScriptHeapFill& fill) {
  const size_t sweepsAt = std::max(fill.totalSlots, fill.usedAfterLastSweep * kGrowthBeforeSweep + 1);
  const size_t soon = fill.usedSlots + kRoomForAScreen;
  return soon >= sweepsAt && std::max(fill.totalSlots, soon) > kFewestSlotsSwept;
}

void ScriptHeap::TemplateFreed() { ++freed; }

bool ScriptHeap::FrameEnded() {
  if (std::exchange(_freedAtLastFrame, freed) == freed) return false;
  if (!SweepIsNear(Fill())) return false;
  _qml.collectGarbage();
  return true;
}

}  // namespace engine
