#pragma once

#include <optional>
#include <vector>

#include "api/social.h"
#include "net/command/call.h"
#include "social/hashtag/search_manager.h"

namespace Trovi {

// The member search by nickname of the search manager, 20 members a page after the last member of the one before.
class FriendSearchObject final : public SearchObjectBase {
 public:
  static constexpr uint8_t LIMIT_COUNT = 20;

  struct FriendSearchParam final : SearchParam {
    std::optional<std::vector<API::UserSmallData>> Users;
  };

  using SearchObjectBase::SearchObjectBase;

  void Reset() override;
  // The same text again only while the last reply said there is a next page.
  bool IsSearch(const std::string& text) const override;
  void Search(const std::string& text) override;

 private:
  void CompleteRetrieveUsers(const API::RetrieveUsersResponse& reply);

  std::optional<API::RetrieveUsersResponse::PageInfoData> _lastPageInfo;
  Call<API::RetrieveUsers> _retrieve;
};

// Fills a member search for 20 members after the last one of `after`, or from the first without it.
void FillRetrieveUsers(API::RetrieveUsersRequest& request, const std::string& keyword,
                       const std::optional<API::RetrieveUsersResponse::PageInfoData>& after);

}  // namespace Trovi
