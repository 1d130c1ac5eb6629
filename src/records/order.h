#pragma once

#include "records/record_bases.h"

namespace Trovi::API {

// An order that moves tokens or proves who the member is: `data = Escaped::Of(the enciphered JSON)`.
struct EncryptedOrderRequest : RequestBase {
  Escaped data;
};
BOOST_DESCRIBE_STRUCT(EncryptedOrderRequest, (RequestBase), (data))

}  // namespace Trovi::API
