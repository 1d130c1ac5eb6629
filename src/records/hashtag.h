/*
 * Carries hashtag searches, the popular tags and the details of a single tag. The search and
 * popular commands share one reply type, so a change to its list reaches both.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/record_bases.h"

namespace Trovi::API {

struct HashTagData {
  uint64_t id = 0;
  std::string name;
  uint64_t used_count = 0;
};
BOOST_DESCRIBE_STRUCT(HashTagData, (), (id, name, used_count))

struct RetrieveTagsRequest : RequestBase {
  std::string keyword;
};
BOOST_DESCRIBE_STRUCT(RetrieveTagsRequest, (RequestBase), (keyword))

struct RetrieveTagsResponse : ResponseBase {
  using TagData = HashTagData;

  // Test that it holds a value before reading it: an empty list is a different answer from none,
  // and value() throws on none.
  std::optional<std::vector<TagData>> tags;  // none when the reply carries no list
};
BOOST_DESCRIBE_STRUCT(RetrieveTagsResponse, (ResponseBase), (tags))

using PopularVideoTagsRequest = RequestBase;  // it sends no fields
using PopularVideoTagsResponse = RetrieveTagsResponse;

struct GetVideoTagRequest : RequestBase {
  uint64_t id = 0;
};
BOOST_DESCRIBE_STRUCT(GetVideoTagRequest, (RequestBase), (id))

struct GetVideoTagResponse : ResponseBase {
  uint64_t id = 0;
  std::string name;
  std::string detail;
  uint64_t used_count = 0;
};
BOOST_DESCRIBE_STRUCT(GetVideoTagResponse, (ResponseBase), (id, name, detail, used_count))

}  // namespace Trovi::API
