#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "records/form.h"

namespace Trovi {

// A request record posts these two and then its own listed fields, in the order of the list. That list is the record's
// one statement of its keys: a form written out by hand beside it could drift from the record and post a key under a
// stale name. Fields are integers, plain std::string or Escaped. A command with no keys of its own uses this record
// itself.
struct RequestBase {
  std::string api_code;
  std::string return_type;
};
BOOST_DESCRIBE_STRUCT(RequestBase, (), (api_code, return_type))

// Sent as a plain GET, without any field.
struct GetRequestBase : RequestBase {};

// Sent as a multipart post: text fields go unescaped, FormFile fields as files.
struct MultisectionRequestBase : RequestBase {
  using File = FormFile;  // the name an upload record's file parts go by
};
BOOST_DESCRIBE_STRUCT(MultisectionRequestBase, (RequestBase), ())

// A command whose reply has no fields of its own uses this record itself.
struct ResponseBase {
  std::string result;       // "ok", or a word that the server chooses
  std::string result_text;  // the message for the player
};
BOOST_DESCRIBE_STRUCT(ResponseBase, (), (result, result_text))

// The base of the records `…NetData` that the older screens read from the second request path's answers.
struct NetDataBase {
  virtual ~NetDataBase() = default;
  // Runs once the keys have been read, for a record that works out more from them.
  virtual void Init() {}

  std::string result;
  std::string result_text;
};
BOOST_DESCRIBE_STRUCT(NetDataBase, (), (result, result_text))

}  // namespace Trovi
