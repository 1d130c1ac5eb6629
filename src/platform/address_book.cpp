/*
 * Serves the device profile's contacts as an address book. Both requests queue a lambda for the
 * next frame, and the permission and the contacts are looked up when that lambda runs, not when
 * the request is made. A contact's id is its index in the profile's list, which is how FetchPhoto
 * finds the picture for an entry that ReadAll gave out.
 */
#include "platform/address_book.h"

#include "engine/base/per_run.h"
#include "engine/base/text.h"
#include "engine/scene/background.h"
#include "platform/device_profile.h"
#include "platform/permissions.h"

namespace platform {

using namespace engine;

namespace {

class DeviceAddressBook final : public AddressBook, public Tracked {
 public:
  void ReadAll(Read read) override {
    CallNextFrame({this, [read] {
                     if (!Use<Permissions>().IsGranted(Permissions::kContacts)) return read(Authorization::Denied, {});
                     std::vector<Entry> entries;
                     const std::vector<Contact>& contacts = Use<DeviceProfile>().contacts;
                     for (size_t i = 0; i < contacts.size(); ++i) {
                       entries.push_back(ContactEntry(static_cast<int>(i), contacts[i]));
                     }
                     read(Authorization::Authorized, entries);
                   }});
  }

  void FetchPhoto(int id, PhotoFetched fetched) override {
    CallNextFrame({this, [id, fetched] {
                     const std::vector<Contact>& contacts = Use<DeviceProfile>().contacts;
                     // The sign is tested before the cast, because -1 as a size_t would be a huge
                     // index. With three contacts, ids 0 to 2 are known.
                     const bool known = id >= 0 && static_cast<size_t>(id) < contacts.size();
                     if (!known || !contacts[static_cast<size_t>(id)].photo) return fetched(std::nullopt);
                     fetched(contacts[static_cast<size_t>(id)].photo->file);
                   }});
  }
};

}  // namespace

AddressBook::Entry ContactEntry(int id, const Contact& contact) {
  // Decoded first so that the split falls between code points and never inside a multi-byte
  // letter: "Kim" gives the last name "K" and the first name "im". An empty name takes its rest
  // from 0, since substr(1) would throw.
  const std::u32string name = DecodeUtf8(contact.name);
  AddressBook::Entry entry{.id = id,
                           .lastName = EncodeUtf8(std::u32string_view(name).substr(0, 1)),
                           .firstName = EncodeUtf8(std::u32string_view(name).substr(name.empty() ? 0 : 1))};
  if (!contact.phone.empty()) entry.phoneNumbers.push_back(contact.phone);
  return entry;
}

std::shared_ptr<AddressBook> MakeDeviceAddressBook() { return std::make_shared<DeviceAddressBook>(); }

}  // namespace platform
