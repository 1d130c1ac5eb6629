#pragma once

#include <string>

#include "core/view_list/quarno_view_list_item.h"
#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace Trovi {

class QuarnoViewListUGUI;

// A developer's check of the video screens' list: a moment after it starts it fills `list_temp` with 2000 rows.
class Temp2 final : public Component {
 public:
  static constexpr int kRows = 2000;

 private:
  void Awake() override;
  void Start() override;
  void FillList();

  Ref<QuarnoViewListUGUI> list_temp;
};

// One row of Temp2's list: the row's text.
class TempListCell final : public QuarnoViewListItemUGUI {
 public:
  bool LoadImg(int i_loadIndex, bool b_refreshFlag) override;
};

// A developer's check of the minutes-and-seconds format; it keeps nothing.
class TestCell final : public Component {
 private:
  void Start() override;
};

// A developer's check that an IPv4 stream socket can be made. It connects nowhere, and closes the socket with itself.
class ClientSocket final : public Component {
 public:
  ~ClientSocket() override;
  // -1 until it has started, or when none could be made.
  int Socket() const { return socket; }

 private:
  void Start() override;

  int socket = -1;
};

}  // namespace Trovi
