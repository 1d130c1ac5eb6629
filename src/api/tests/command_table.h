#pragma once

#include <string>
#include <vector>

#include "engine/base/json.h"
#include "net/command/api_data_base.h"

namespace Trovi::API {

// What the server expects of one command, written down apart from its records.
//
// `keys` and `reply` list fields: `name` is text, `name:u64` has that type, `name{...}` is an object, `name[...]` a
// list of objects and `name[]` a list of plain values. samples.h says which value stands for each type.
struct CommandCase {
  // How it is sent. Whatever spends points, batteries, tokens, chances, entries or money, or uses up a right of the
  // day, reaches the server at most once: one that spends is attempted again only when no connection was made, and an
  // order is never attempted again, its lost answer telling the player to look; a game's start is an order that spends
  // batteries, entries or plays. A code's check spends one of the tries the server allows. The others are attempted up
  // to four times. All but the quiet show the busy popup.
  enum class Manner { Quiet, QuietSpends, Busy, Spends, Order, Start };

  std::string code;
  Manner manner;
  std::string keys;   // after api_code and return_type, in wire order
  std::string reply;  // after result and result_text

  // The command, with a sample value in each field of its request.
  ApiDataBase& (*fill)();
  // Waits for the next good reply and gives its record, written out again. Null without a completion handler.
  void (*listen)(Callback<void(const Json&)> heard);
  // Reads an answer into the reply record and writes that out again.
  Json (*decode)(const Json& answer);
  // What an order's player is told when its outcome is unknown; null for the wallet's notice.
  const char* unsureNotice = nullptr;
};

const std::vector<CommandCase>& CommandTable();

}  // namespace Trovi::API
