#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>

#include "app/bench/bench_scenario.h"
#include "app/marks.h"
#include "engine/qt/frame_costs.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/recycling_list.h"

namespace Trovi {
namespace {

constexpr const char* kLongList = "gallery/lists/LongList";
constexpr int kFewRows = 100;
constexpr int kManyRows = 100'000;
constexpr double kFlingSeconds = 2;  // each of three times
constexpr double kWarmUpSeconds = 2;
// A fling: a quick stroke of this share of the list's height, then a rest while the list coasts.
constexpr float kStroke = 0.5F;
constexpr int kStrokeFrames = 4;
constexpr double kCoastSeconds = 0.5;

// The kit's sample ranking, cut to its first `rows` rows: the same cells, filled by the same code.
class FirstRows final : public Tracked, public ListSource {
 public:
  FirstRows(ListSource& rows, int count) : _rows(rows), _count(count) {}

  int GetNumberOfCells(RecyclingList& list) override { return std::min(_count, _rows.GetNumberOfCells(list)); }
  float GetCellViewSize(RecyclingList& list, int row) override { return _rows.GetCellViewSize(list, row); }
  Ref<Component> GetCellView(RecyclingList& list, int row) override { return _rows.GetCellView(list, row); }

 private:
  ListSource& _rows;
  int _count;
};

ListSource* SourceOn(const SceneObject& object) {
  for (const Ref<Component>& component : object.Components()) {
    if (auto* source = dynamic_cast<ListSource*>(component.Get())) return source;
  }
  return nullptr;
}

}  // namespace

struct BenchScenario::Flung {
  std::vector<double> costs;
  int passed = 0;  // rows, as a check that the flings moved the list
};

// The two lists fling alike, from their middle row up and down in turn, so that neither reaches an end. They take
// turns in the order A B B A A B, so that neither gains from coming later.
Routine BenchScenario::FlingLists() {
  co_await FlingList(kFewRows, kWarmUpSeconds, nullptr);
  std::map<int, Flung> flung;
  for (const int rows : {kFewRows, kManyRows, kManyRows, kFewRows, kFewRows, kManyRows}) {
    co_await FlingList(rows, kFlingSeconds, &flung[rows]);
  }
  for (const auto& [rows, each] : flung) {
    PrintMark("list rows=" + std::to_string(rows) + " passed=" + std::to_string(each.passed) + " " +
              CostSummary(each.costs));
  }
}

Routine BenchScenario::FlingList(int rows, double seconds, Flung* into) {
  const Ref<SceneObject> page = SceneObject::Instantiate(kLongList);
  const Ref<RecyclingList> list = page->Child<RecyclingList>("Ranking");
  ListSource* ranking = SourceOn(*page);
  if (!ranking) throw std::runtime_error("The long list has no source");
  const auto firstRows = std::make_unique<FirstRows>(*ranking, rows);
  list->SetSource(firstRows.get());
  co_await NextFrame();
  list->JumpTo(rows / 2);
  co_await RealSeconds(kBenchSettleSeconds);

  const Rect area = list->GetComponent<RectTransform>()->ScreenRect();
  const Vector2 middle = area.Center(), stroke{0, area.height * kStroke / 2};
  int passed = 0;
  FrameCosts::Current().Begin();
  for (bool up = true; FrameCosts::Current().Kept() < seconds * 60; up = !up) {
    const int from = list->NearestIndex();
    co_await Drag(middle - (up ? stroke : -stroke), middle + (up ? stroke : -stroke), kStrokeFrames);
    co_await RealSeconds(kCoastSeconds);
    passed += std::abs(list->NearestIndex() - from);
  }
  const std::vector<double> costs = FrameCosts::Current().End();
  if (into) {
    into->costs.insert(into->costs.end(), costs.begin(), costs.end());
    into->passed += passed;
  }
  page->Destroy();
  co_await NextFrame();
}

}  // namespace Trovi
