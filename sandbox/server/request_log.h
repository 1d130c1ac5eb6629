#pragma once

#include <deque>
#include <string>

#include "base/cipher.h"
#include "base/json.h"
#include "server/http.h"

namespace sandbox {

// The latest requests, for tests to read. It holds them as sent, passwords included, so it never leaves memory, and
// its list shows passwords, codes, tokens and cookies masked, as the app's own log does.
class RequestLog {
 public:
  // What the log keeps of a request: the start of its body and of each value, its parts' sizes and digests.
  struct Entry {
    Json json;
    size_t bytes = 0;  // of the body and the values kept
  };
  // Deciphers what the request carries enciphered; it needs no lock.
  static Entry Describe(const Request& request, const Cipher& cipher);
  // Notes a request as it arrives and gives its number, counted from 1. The oldest entries go once there are too many,
  // or they hold too much.
  int64_t Add(Entry entry, const std::string& fault);
  void Finish(int64_t number, const Response& response);
  Json List(const std::string& target, int64_t after) const;
  // One value of one request as sent, for a test that asks for that one thing: {"value", "deciphered"} of the field
  // `name`, {"value"} of the header `name`, or {"value"} of the body. Null when there is none.
  enum class Part { Field, Header, Body };
  Json Unmasked(int64_t number, Part part, const std::string& name) const;
  void Clear() {
    _entries.clear();
    _bytes = 0;
  }

 private:
  std::deque<Entry> _entries;
  size_t _bytes = 0;
  int64_t _count = 0;
};

}  // namespace sandbox
