/*
 * Fills gallery pages with made-up data to exercise RecyclingList. Two components act as list
 * sources: in Awake each loads its sprites and hands itself to the list, which then asks it for
 * the number of cells, their sizes and their views. Row contents are computed from the index
 * alone, so a row looks the same whenever it comes back into view. AddListsToGallery registers
 * both components by name along with the pages that show them.
 */
#include "engine/ui/list_gallery.h"

#include "engine/base/format.h"
#include "engine/scene/gallery.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/recycling_list.h"

namespace engine {
namespace {

// The 13 moods and 11 creatures share no common factor, so a pair of the two repeats only after
// 143 rows.
constexpr const char* kMoods[] = {"산책하는", "배고픈", "용감한",   "졸린",   "반짝이는", "달리는",  "수줍은",
                                  "신나는",   "느긋한", "부지런한", "새벽의", "행운의",   "노래하는"};
constexpr const char* kCreatures[] = {"도토리", "고양이", "도깨비", "다람쥐", "구름이", "호랑이",
                                      "별사탕", "너구리", "탐험가", "수달",   "사냥꾼"};
constexpr const char* kTowns[] = {"서울 마포구", "부산 해운대구", "대전 유성구", "제주 서귀포시", "광주 동구",
                                  "경기 수원시", "인천 연수구",   "강원 춘천시", "대구 수성구"};

template <class Choices>
const auto& Pick(const Choices& choices, int index) {
  // The index wraps round, so 13 picks the first mood again. It must not be negative, and the
  // choices must not be empty. The result refers into the choices and lives no longer than they
  // do.
  return choices[index % std::size(choices)];
}

// A ranking of 100,000 made-up members.
class SampleRanking : public Component, public ListSource {
  static constexpr int kMembers = 100'000;
  // An index from 0, so this row shows rank 73,419.
  static constexpr int kMine = 73'418;
  static constexpr const char* kRow = "gallery/lists/RankRow";

  void Awake() override {
    // Loaded before SetSource, because GetCellView picks from the portraits.
    _portraits = Resources::LoadSpriteSheet("ui/atlas/uimonstericon/UIMonsterIcon");
    _list = Child<RecyclingList>("Ranking");
    _list->SetSource(this);
    Child<Button>("Top_Btn")->OnClick.Add(this, [this] { _list->JumpTo(0, {.seconds = 0.5}); });
    Child<Button>("Mine_Btn")->OnClick.Add(this, [this] { _list->JumpTo(kMine, {0.5, 0.5, 0.5}); });
  }

  int GetNumberOfCells(RecyclingList&) override { return kMembers; }
  // Rows share one height, read from the template, so no row has to be built to measure it.
  float GetCellViewSize(RecyclingList&, int) override { return RecyclingList::TemplateSize(kRow).y; }

  Ref<Component> GetCellView(RecyclingList& list, int index) override {
    const Ref<RectTransform> cell = list.TakeCell<RectTransform>(kRow);
    // Each value is set on every call, so nothing depends on what the cell showed before.
    SceneObject& row = *cell->Object();
    row.Set("rank", Format("{0:N0}", index + 1));
    row.Set("portrait", Pick(_portraits, index * 3).Path());
    row.Set("nickname", index == kMine ? "나" : Format("{0} {1}", Pick(kMoods, index), Pick(kCreatures, index)));
    row.Set("town", Pick(kTowns, index));
    // Integer division, with both terms falling or holding as the index grows, so points never
    // rise down the ranking: the first row gets 450,000 + 33,333 = 483,333 and the last 89 + 0.
    row.Set("points", Format("{0:N0} LP", 9'000'000 / (index + 20) + (kMembers - index) / 3));
    row.Set("mine", index == kMine);
    return cell;
  }

  std::vector<Sprite> _portraits;
  Ref<RecyclingList> _list;
};

// A looping strip of banners, and a texture.
class SamplePictures : public Component, public ListSource {
  static constexpr const char* kBanner = "gallery/lists/Banner";

  void Awake() override {
    _banners = Resources::LoadSpriteSheet("art/banners");
    Child<RecyclingList>("Banners")->SetSource(this);
    Child<RawImage>("Texture")->SetTexture(Resources::LoadTexture("art/brand/app_icon"));
  }

  int GetNumberOfCells(RecyclingList&) override { return static_cast<int>(_banners.size()); }
  // A banner is as long as the list's view, so one fills it at a time.
  float GetCellViewSize(RecyclingList& list, int) override { return static_cast<float>(list.ViewLength()); }

  Ref<Component> GetCellView(RecyclingList& list, int index) override {
    const Ref<Image> banner = list.TakeCell<Image>(kBanner);
    banner->SetSprite(_banners[index]);
    return banner;
  }

  std::vector<Sprite> _banners;
};

}  // namespace

void AddListsToGallery() {
  RegisterComponent("SampleRanking", []() -> Component* { return new SampleRanking(); });
  RegisterComponent("SamplePictures", []() -> Component* { return new SamplePictures(); });
  AddToGallery({"kit/pictures", [] { SceneObject::Instantiate("gallery/lists/Pictures"); }});
  AddToGallery({"kit/long_list", [] { SceneObject::Instantiate("gallery/lists/LongList"); }});
}

}  // namespace engine
