#include "platform/contacts_file.h"

namespace platform {

using namespace engine;

namespace {

void PutInt(Bytes& file, size_t value) {
  for (const int shift : {24, 16, 8, 0}) file.push_back(static_cast<uint8_t>(value >> shift));
}

void PutBlock(Bytes& file, ByteView block) {
  PutInt(file, block.size());
  file.insert(file.end(), block.begin(), block.end());
}

// After one read past the end, every read is empty.
class Cursor {
 public:
  explicit Cursor(ByteView file) : _rest(file) {}

  bool Failed() const { return _failed; }
  int32_t Int(int size = 4) {
    uint32_t value = 0;
    for (const uint8_t byte : Take(size)) value = value << 8 | byte;
    return static_cast<int32_t>(value);
  }
  ByteView Block() { return Take(Int()); }

 private:
  ByteView Take(int32_t count) {
    if (count < 0 || static_cast<size_t>(count) > _rest.size()) _failed = true;
    if (_failed) return {};
    const ByteView taken = _rest.first(count);
    _rest = _rest.subspan(count);
    return taken;
  }

  ByteView _rest;
  bool _failed = false;
};

Contact ReadContact(Cursor& cursor) {
  Contact contact{.name = ToText(cursor.Block()), .phone = ToText(cursor.Block())};
  if (cursor.Int(1) == 0) return contact;
  contact.photo = Contact::Photo{.width = cursor.Int(), .height = cursor.Int()};
  const ByteView file = cursor.Block();
  contact.photo->file.assign(file.begin(), file.end());
  return contact;
}

}  // namespace

Bytes WriteContactsFile(const std::vector<Contact>& contacts) {
  Bytes file;
  PutInt(file, contacts.size());
  for (const Contact& contact : contacts) {
    PutBlock(file, ToBytes(contact.name));
    PutBlock(file, ToBytes(contact.phone));
    file.push_back(contact.photo.has_value());
    if (!contact.photo) continue;
    PutInt(file, contact.photo->width);
    PutInt(file, contact.photo->height);
    PutBlock(file, contact.photo->file);
  }
  return file;
}

std::optional<std::vector<Contact>> ReadContactsFile(ByteView file) {
  Cursor cursor(file);
  std::vector<Contact> contacts;
  for (int32_t left = cursor.Int(); left > 0 && !cursor.Failed(); --left) contacts.push_back(ReadContact(cursor));
  if (cursor.Failed()) return std::nullopt;
  return contacts;
}

}  // namespace platform
