#pragma once

#include <string>

#include "core/ui_base.h"
#include "engine/ui/recycling_list.h"
#include "net/images/held_picture.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

namespace Trovi {

// One thumbnail of a popular tag's strip. Pressing it opens the tag's grid, not the video.
class UIHashTagCell final : public UIBase {
 public:
  using OnImageClick = Callback<void()>;

  void SetData(const std::string& idx, const std::string& url);
  void InitTexture();
  void ReleaseTexture();
  // Whole inside the thumbnail's box, its shape kept, a small one enlarged; nothing for none.
  void SetTexture(TexturePtr texture);
  void Click();

  const std::string& VideoIdx() const { return _idx; }
  const std::string& Url() const { return _url; }

  OnImageClick ImageClickCallBack;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Ref<RawImage> _image;
  HeldPicture _picture;
  std::string _url;
  std::string _idx;
  float _boxWidth = -1;  // the image's own size, measured at the first texture
  float _boxHeight = -1;
};

// One popular tag: "#" and its name, a button to its grid, and up to eight of its videos in a strip.
class UIHashTagSearchCell final : public UIBase, public ListSource {
 public:
  static constexpr int MAX_CELL_VIEW = 8;

  // A tag that the popular tag manager does not hold leaves the row as it was.
  void SetData(const std::string& id);
  void TagVideoListComplete(const std::string& id);
  void PlusClick();
  void ResetScroll();

  const std::string& TagId() const { return _id; }

  int GetNumberOfCells(RecyclingList& list) override;
  float GetCellViewSize(RecyclingList& list, int dataIndex) override;
  Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;

 protected:
  void Awake() override;

 private:
  void CellVisibilityChanged(Ref<Component> cell, int index, bool visible);

  Ref<RecyclingList> _scroller;
  Ref<Text> _title;
  float _cellWidth = 0;
  std::string _id;
};

}  // namespace Trovi
