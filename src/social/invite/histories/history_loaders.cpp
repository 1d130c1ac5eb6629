#include "social/invite/histories/history_loaders.h"

#include "engine/base/text.h"
#include "engine/scene/scene_object.h"
#include "net/data_module/data_module.h"
#include "social/invite/histories/my_page_histories.h"

namespace Trovi {
namespace {

constexpr int kPageSize = 20;
constexpr int kMostPages = 200;  // a server whose cursor never ends cannot keep the history loading

}  // namespace

void LeafletHistoryLoader::OpenWholeHistory() {
  const auto panel = UIMyPage_leafletHistory::GetInstance();
  if (!panel) return;
  const auto loader = panel->Object()->GetOrAddComponent<LeafletHistoryLoader>();
  loader->_collected = Json::Array();
  loader->_pages = 0;
  loader->LoadPage("");
}

void LeafletHistoryLoader::LoadPage(const std::string& cursor) {
  Form form;
  form.Set("end_cursor", cursor);
  form.Set("limit", std::to_string(kPageSize));
  DataModule::GetInstance()->LoadData_new(LOAD_DATA_API::LEAFLET_HISTORY_INFO, std::move(form),
                                          {this,
                                           [this, cursor](bool success, const Json& reply, const std::string&) {
                                             if (success) PageLoaded(cursor, reply);
                                           }},
                                          {.showLabel = true});
}

void LeafletHistoryLoader::PageLoaded(const std::string& cursor, const Json& reply) {
  for (const Json& entry : reply["data"].Items()) _collected.Push(entry);
  const std::string next = reply["page_info"]["end_cursor"].AsString();
  const bool more = EqualsIgnoreCase(reply["page_info"]["next_page"].AsString(), "true") && next != cursor;
  if (more && ++_pages < kMostPages) return LoadPage(next);
  Object()->Require<UIMyPage_leafletHistory>()->LaunchPanel(true, Json::Object({{"data", _collected}}));
}

void NotificationHistoryLoader::OpenWholeHistory() {
  const auto panel = UIMyPage_pushHistory::GetInstance();
  if (!panel) return;
  const auto loader = panel->Object()->GetOrAddComponent<NotificationHistoryLoader>();
  loader->_collected = {};
  loader->_pages = 0;
  loader->LoadPage("");
}

// The first page is asked by number, the later ones by the cursor of the page before.
void NotificationHistoryLoader::LoadPage(const std::string& cursor) {
  _notices.RequestData().end_cursor = cursor;
  _notices.RequestData().page = cursor.empty() ? 1 : 0;
  _notices.RequestData().limit = kPageSize;
  _notices.CompleteMsg = {this, &NotificationHistoryLoader::PageLoaded};
  _notices.Request();
}

// The unread count is the first page's: being sent the list counts as having read it.
void NotificationHistoryLoader::PageLoaded(const API::GetNotificationListResponse& reply) {
  if (_pages == 0) _collected.new_count = reply.new_count;
  _collected.data.insert(_collected.data.end(), reply.data.begin(), reply.data.end());
  const std::string& cursor = _notices.RequestData().end_cursor;
  const bool more = EqualsIgnoreCase(reply.page_info.next_page, "true") && reply.page_info.end_cursor != cursor;
  if (more && ++_pages < kMostPages) return LoadPage(reply.page_info.end_cursor);
  Object()->Require<UIMyPage_pushHistory>()->LaunchPanel(true, _collected);
}

}  // namespace Trovi
