/*
 * Keeps the payment products in the tables' cache encoding, the version ahead of the list.
 */
#include "net/tables/cache_format.h"
#include "records/purchase.h"

namespace Trovi::API {

Bytes PaymentProductsResponse::Write() const {
  CacheWriter writer;
  writer.Write(data_version);
  writer.Write(products);
  return writer.Take();
}

void PaymentProductsResponse::Read(ByteView bytes) {
  CacheReader reader(bytes);
  reader.Read(data_version);
  // Reading a list appends to it, so old products would otherwise stay in front.
  products.clear();
  reader.Read(products);
}

}  // namespace Trovi::API
