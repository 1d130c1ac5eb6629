#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/bytes.h"

// PhoneNumber.dat, in which the Android plugin hands over the phone's contacts: a count, then for each contact its
// name, its number, a flag byte and, unless that is 0, its photo's width, height and file. Numbers are signed, 32 bits
// and big-endian; a text or a file follows its length in bytes.
namespace platform {

struct Contact {
  struct Photo {
    int32_t width = 0;  // as claimed; only the file itself is to be trusted
    int32_t height = 0;
    engine::Bytes file;

    bool operator==(const Photo&) const = default;
  };

  std::string name;
  std::string phone;
  std::optional<Photo> photo;

  bool operator==(const Contact&) const = default;
};

// The plugin's side: the app reads the file in PluginManager.
engine::Bytes WriteContactsFile(const std::vector<Contact>& contacts);

}  // namespace platform
