#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/describe/members.hpp>

#include "records/form.h"

namespace Trovi {

// The members of an order, in wire order, all texts.
using OrderMembers = std::vector<std::pair<std::string_view, std::string_view>>;

// Compact JSON in which every character outside printable ASCII is a \u escape with upper-case digits, since the
// request cipher would turn it into "?" and the server reads the escape.
std::string WriteOrderJson(const OrderMembers& members);

// The JSON enciphered with the request cipher and escaped for the form field `data`.
Escaped SealOrderJson(std::string_view json);

// For a described record whose members are all texts:
//
//   struct STRUCT_EXCHANGE_INFO { std::string symbol, token_count, passwd, otp_number; };
//   BOOST_DESCRIBE_STRUCT(STRUCT_EXCHANGE_INFO, (), (symbol, token_count, passwd, otp_number))
//   api.RequestData().data = SealOrder(order);
template <class Record>
std::string WriteOrderJson(const Record& record) {
  OrderMembers members;
  boost::mp11::mp_for_each<boost::describe::describe_members<Record, boost::describe::mod_public>>(
      [&](auto member) { members.emplace_back(member.name, record.*member.pointer); });
  return WriteOrderJson(members);
}

template <class Record>
Escaped SealOrder(const Record& record) {
  return SealOrderJson(WriteOrderJson(record));
}

}  // namespace Trovi
