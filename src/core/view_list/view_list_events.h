#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/events/custom_event.h"

namespace Trovi {

// A row of the video screens' list. Screens derive their rows from ViewListItemData.
struct IViewListItemData {
  virtual ~IViewListItemData() = default;
};

struct ViewListItemData : IViewListItemData {
  ViewListItemData() = default;
  ViewListItemData(int i_idx, std::string s_content) : i_idx(i_idx), s_content(std::move(s_content)) {}

  int i_idx = 0;
  std::string s_content;
};

using ViewListRows = std::vector<std::shared_ptr<IViewListItemData>>;

// The list's events that carry its cue point.
struct QuarnoViewListDragNFlinkingEvent : CustomEvent {
  explicit QuarnoViewListDragNFlinkingEvent(std::string s_eventType = {}, float f_moveCuePoint = 0)
      : CustomEvent(std::move(s_eventType)), f_moveCuePoint(f_moveCuePoint) {}
  QuarnoViewListDragNFlinkingEvent& UpdateProp(std::string s_eventType, float cuePoint) {
    type = std::move(s_eventType);
    f_moveCuePoint = cuePoint;
    return *this;
  }

  float f_moveCuePoint = 0;
};

// A tap on an item, with the data row it shows.
struct QuarnoViewListClickItemEvent : CustomEvent {
  explicit QuarnoViewListClickItemEvent(std::string s_eventType = {}, int i_clickedItemLoadIndex = 0)
      : CustomEvent(std::move(s_eventType)), i_clickedItemLoadIndex(i_clickedItemLoadIndex) {}
  QuarnoViewListClickItemEvent& UpdateEvent(std::string s_eventType, int row) {
    type = std::move(s_eventType);
    i_clickedItemLoadIndex = row;
    return *this;
  }

  int i_clickedItemLoadIndex = 0;
};

// A line of the list that starts moving in.
struct QuarnoViewListInitMotionEvent : CustomEvent {
  QuarnoViewListInitMotionEvent(std::string s_eventType, int i_listItemIndex)
      : CustomEvent(std::move(s_eventType)), i_listItemIndex(i_listItemIndex) {}

  int i_listItemIndex = 0;
};

}  // namespace Trovi
