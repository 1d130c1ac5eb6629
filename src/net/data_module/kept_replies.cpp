/*
 * Looks things up in the kept replies by scanning their lists from the front, so the first row
 * with a matching id wins. Pointers handed out by the map look-ups lead into the kept reply itself
 * and must not be used once a newer one has been stored. The load-data reply is not held here but
 * read from the player's record on each call.
 */
#include "net/data_module/kept_replies.h"

#include <algorithm>

#include "core/player/player_info.h"
#include "engine/base/random.h"

namespace Trovi {
namespace {

template <class Row>
const Row* FindById(const std::vector<Row>& rows, const std::string& id) {
  // Ids are compared as decimal text, so "7" finds row 7, while "07" or an empty id finds nothing.
  const auto found = std::ranges::find_if(rows, [&](const Row& row) { return std::to_string(row.id) == id; });
  return found == rows.end() ? nullptr : &*found;
}

}  // namespace

API::GetLoadDataResponse* KeptReplies::_loadingUnionJsonData() {
  const auto player = PlayerInfo::GetInstnace();
  return player->HasPlayerData() ? &player->PlayerData : nullptr;
}

uint64_t KeptReplies::GetHaveMyleafletPoint() { return PlayerInfo::GetInstnace()->MyInfo().haveLeafletPoint; }

void KeptReplies::DataProvider_mapRelatedData(MapData reply) {
  // The events set aside belong to the reply being replaced, so a new one starts with none
  // excluded.
  _removeEventIDList.clear();
  _map = std::move(reply);
}

auto KeptReplies::FindStoreData(const std::string& id) const -> const MapData::StoreData* {
  return FindById(_map.storeList, id);
}

auto KeptReplies::FindEventData(const std::string& id) const -> const MapData::EventData* {
  return FindById(_map.eventList, id);
}

auto KeptReplies::FindStoreDataFromEventId(const std::string& eventId) const -> const MapData::StoreData* {
  const MapData::EventData* event = FindEventData(eventId);
  return event ? FindStoreData(std::to_string(event->storeId)) : nullptr;
}

auto KeptReplies::GetRandomATypeBannerLeafletData() const -> const MapData::LeafletData* {
  std::vector<const MapData::LeafletData*> candidates;
  for (const MapData::LeafletData& leaflet : _map.leafletList) {
    const std::string eventId = std::to_string(leaflet.eventId);
    if (std::ranges::count(_removeEventIDList, eventId) > 0) continue;
    const MapData::EventData* event = FindEventData(eventId);
    // Each leaflet counts singly: an event with three is three times as likely to be drawn as an
    // event with one.
    if (event && (event->bannerType == "A" || event->bannerType == "a")) candidates.push_back(&leaflet);
  }
  return candidates.empty() ? nullptr : candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

}  // namespace Trovi
