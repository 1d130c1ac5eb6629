#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/hashtag.h"
#include "core/singleton.h"
#include "net/command/call.h"

namespace Trovi {

class SearchManager;

// One kind of text search. It remembers the last text it searched, so that the same text is not sent twice in a row.
class SearchObjectBase : public Tracked {
 public:
  // What a search hands to the manager's subscribers: the text it searched, and what the kind found.
  struct SearchParam {
    virtual ~SearchParam() = default;
    std::string Text;
  };

  explicit SearchObjectBase(SearchManager& searchManager);

  virtual void Reset();
  // Subclasses call this first, then send their command with _prevText.
  virtual void Search(const std::string& text);
  virtual bool IsSearch(const std::string& text) const;

 protected:
  std::string _prevText;
  Ref<SearchManager> _searchManager;
};

// Searches hashtags by a word of their name.
class HashTagSearchObject final : public SearchObjectBase {
 public:
  struct HashTagSearchParam final : SearchParam {
    // Spelled as the rest of the app spells it. None when the reply has no tags.
    std::optional<std::vector<API::RetrieveTagsResponse::TagData>> TagDates;
  };

  using SearchObjectBase::SearchObjectBase;

  void Search(const std::string& text) override;
  void CompleteRetrieveTags(const API::RetrieveTagsResponse& response);
};

// The scene's text searches, one search object per kind, handing every result to its subscribers.
class SearchManager final : public MonoSingleton<SearchManager> {
 public:
  enum class SEARCH_TYPE { HASH_TAG_TYPE = 0, FRIEND_TYPE = 1, MAX_TYPE = 2 };
  using OnComplete = Event<void(SEARCH_TYPE searchType, const SearchObjectBase::SearchParam& param)>;

  // Forgets the last texts, so that the next search is sent even with the same text.
  void Init();
  void Search(SEARCH_TYPE searchType, const std::string& text);
  void Complete(SEARCH_TYPE searchType, const SearchObjectBase::SearchParam& param);

  OnComplete CompleteCallBack;

 protected:
  void Awake() override;

 private:
  SearchObjectBase* SearchObject(SEARCH_TYPE searchType) const;

  std::array<std::unique_ptr<SearchObjectBase>, static_cast<size_t>(SEARCH_TYPE::MAX_TYPE)> _searchObjects;
};

}  // namespace Trovi
