#pragma once

#include <string>

#include "base/json.h"
#include "base/refusal.h"

namespace sandbox {

// A text of an enciphered order; an order without it is refused.
inline std::string OrderText(const Json& order, const std::string& key) {
  if (!order.contains(key) || !order.at(key).is_string()) throw Refusal{"bad_request", "요청이 올바르지 않습니다."};
  return order.at(key);
}

}  // namespace sandbox
