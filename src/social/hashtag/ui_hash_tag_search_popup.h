#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/popup/ui_popup_base.h"
#include "engine/ui/recycling_list.h"
#include "net/images/held_picture.h"

namespace engine {
class InputField;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace Trovi {

// The source of one list of the hashtag popup. It makes itself the list's source.
class UIHashTagScrollDataBase : public Tracked, public ListSource {
 public:
  explicit UIHashTagScrollDataBase(Ref<RecyclingList> list);

  int GetNumberOfCells(RecyclingList& list) override;
  float GetCellViewSize(RecyclingList& list, int dataIndex) override;
  Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;
  virtual void Init() {}
  virtual void DeInit() {}

  // Reloads the list and jumps to its first row.
  void ResetScroll();

 protected:
  Ref<RecyclingList> _list;
};

// The popular tags, as the popular tag manager holds them.
class UIHashTagScrollData final : public UIHashTagScrollDataBase {
 public:
  UIHashTagScrollData(Ref<RecyclingList> list, Ref<SceneObject> progressBlock);

  void Init() override;
  void DeInit() override;
  void TagListComplete();

  int GetNumberOfCells(RecyclingList& list) override;
  float GetCellViewSize(RecyclingList& list, int dataIndex) override;
  Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;

 private:
  void TagVideoListComplete(const std::string& id);
  void ShowLooks();

  Ref<SceneObject> _progressBlock;
  float _rowHeight = 0;
  std::vector<std::string> _ids;
};

// The event banners, one filling the strip, with an indicator each. A slow drag rests on the nearest banner, a flick
// moves exactly one, and choosing an indicator jumps to its banner. Nothing slides by itself.
class UIHashTagEventBannerScrollData final : public UIHashTagScrollDataBase {
 public:
  UIHashTagEventBannerScrollData(Ref<RecyclingList> list, Ref<ToggleGroup> toggleGroup);

  void Init() override;
  void DeInit() override;
  void CompleteDownloadBannerTexture(const std::string& url, TexturePtr texture);
  void CompleteAllTextureDownload();
  // The banner under the strip's snap watch point.
  int GetSnapDataIdx() const;
  void OnChangeDragState(Scroller::DragState dragState, const PointerEvent& eventData);
  void ScrollerScrolledDelegate(double position);
  void ToggleChanged(int index, bool on);
  void ScrollerSnappedDelegate(int dataIndex);

  int GetNumberOfCells(RecyclingList& list) override;
  float GetCellViewSize(RecyclingList& list, int dataIndex) override;
  Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;

  int SnapIndex() const { return _snapIndex; }

 private:
  void ResetToggles();
  double SnapWatchOffset() const;
  double BannerWidth() const;

  Ref<ToggleGroup> _toggleGroup;
  std::vector<Ref<Toggle>> _toggles;
  int _snapIndex = -1;
};

// The hashtag home: event banners, a search field and the popular tags with their first videos. A search opens the
// results popup; a tag opens its grid.
class UIHashTagSearchPopUp final : public UIPopupBase {
 public:
  enum class HASH_TAG_UI_TYPE { HASH_TAG_TYPE = 0, EVENT_BANNER_TYPE = 1, MAX_TYPE = 2 };

  void Init() override;
  void Show();
  void HIde(bool fromEscapeKey) override;
  void SearchClick();
  void BackClick();

  UIHashTagScrollDataBase& Source(HASH_TAG_UI_TYPE type) const { return *_sources.at(static_cast<size_t>(type)); }

 protected:
  void OnDestroy() override;

 private:
  Ref<InputField> _inputField;
  std::array<std::unique_ptr<UIHashTagScrollDataBase>, static_cast<size_t>(HASH_TAG_UI_TYPE::MAX_TYPE)> _sources;
  bool _shown = false;
};

}  // namespace Trovi
