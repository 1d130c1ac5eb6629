#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/callback.h"

namespace platform {

// The phone's contacts as its own contacts service gives them: `Use<AddressBook>().ReadAll({this, &Invite::Read})`.
class AddressBook {
 public:
  enum class Authorization { Authorized, Denied };

  struct Entry {
    int id = 0;  // asks for the photo
    std::string lastName;
    std::string firstName;
    std::vector<std::string> phoneNumbers;
  };

  using Read = engine::Callback<void(Authorization, const std::vector<Entry>&)>;
  // The picture file, or nothing when the contact has none or it cannot be had.
  using PhotoFetched = engine::Callback<void(const std::optional<engine::Bytes>&)>;

  virtual ~AddressBook() = default;
  // Answers in a later frame; only an authorised read has contacts.
  virtual void ReadAll(Read read) = 0;
  virtual void FetchPhoto(int id, PhotoFetched fetched) = 0;
};

// The contacts of the device profile, authorised while the contacts permission is granted. A Korean name's first
// letter is its family name.
std::shared_ptr<AddressBook> MakeDeviceAddressBook();

struct Contact;
// The entry of a contact of the profile, as the device's book gives it under the number `id`.
AddressBook::Entry ContactEntry(int id, const Contact& contact);

}  // namespace platform
