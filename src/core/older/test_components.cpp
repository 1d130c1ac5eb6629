#include "core/older/test_components.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/view_list/quarno_view_list.h"
#include "engine/base/date_time.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/text.h"

namespace Trovi {

void Temp2::Awake() { list_temp = Child<QuarnoViewListUGUI>("list_temp"); }

void Temp2::Start() { After(0.3, {this, &Temp2::FillList}); }

void Temp2::FillList() {
  list_temp->Object()->SetActive(true);
  ViewListRows a_data;
  a_data.reserve(kRows);
  for (int i = 0; i < kRows; ++i) a_data.push_back(std::make_shared<ViewListItemData>(i, Format("{0}_content", i)));
  list_temp->DataProvider(a_data, "", 0, false);
  Log::Info(Format("a_data.len :{0}", a_data.size()));
}

bool TempListCell::LoadImg(int i_loadIndex, bool b_refreshFlag) {
  if (!QuarnoViewListItemUGUI::LoadImg(i_loadIndex, b_refreshFlag)) return false;
  const auto& rows = *_viewList()->GetDataAry();
  const auto* row = dynamic_cast<const ViewListItemData*>(rows[static_cast<size_t>(i_loadIndex)].get());
  Child<Text>("Content_Txt")->SetPlainText(row ? row->s_content : std::string());
  return true;
}

void TestCell::Start() {
  // The pattern's colon is escaped, as a duration's pattern wants; nothing reads the text.
  [[maybe_unused]] const std::string text = TimeSpan::FromSeconds(70).ToString("mm\\:ss");
}

// Closed with its component, so that no connection outlives the object that opened it.
ClientSocket::~ClientSocket() {
  if (socket >= 0) ::close(socket);
}

void ClientSocket::Start() {
  socket = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  // A failed check would otherwise pass unseen.
  if (socket < 0) Log::Warning(Format("ClientSocket: no socket ({0})", std::strerror(errno)));
}

}  // namespace Trovi
