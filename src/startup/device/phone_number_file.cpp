#include "engine/base/text.h"
#include "startup/device/plugin_manager.h"

namespace Trovi {
namespace {

// After one read past the end, every read is empty.
class Cursor {
 public:
  explicit Cursor(ByteView file) : _rest(file) {}

  bool Failed() const { return _failed; }
  int32_t Int() {
    const ByteView bytes = Take(4);
    return _failed ? 0 : PluginManager::byteArrayToInt(bytes.first<4>());
  }
  uint8_t Flag() {
    const ByteView bytes = Take(1);
    return _failed ? 0 : bytes[0];
  }
  std::string Text() { return PluginManager::ByteToString(Take(Int())); }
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
  Contact contact{.name = cursor.Text()};
  contact.phone = cursor.Text();
  if (cursor.Flag() == 0) return contact;
  contact.photo = Contact::Photo{.width = cursor.Int(), .height = cursor.Int()};
  const ByteView file = cursor.Block();
  contact.photo->file.assign(file.begin(), file.end());
  return contact;
}

}  // namespace

int32_t PluginManager::byteArrayToInt(std::span<const uint8_t, 4> bytes) {
  uint32_t value = 0;
  for (const uint8_t byte : bytes) value = value << 8 | byte;
  return static_cast<int32_t>(value);
}

std::string PluginManager::ByteToString(ByteView bytes) { return EncodeUtf8(DecodeUtf8(ToText(bytes))); }

std::optional<std::vector<Contact>> PluginManager::ReadPhoneNumberFile(ByteView file) {
  Cursor cursor(file);
  std::vector<Contact> contacts;
  for (int32_t left = cursor.Int(); left > 0 && !cursor.Failed(); --left) contacts.push_back(ReadContact(cursor));
  if (cursor.Failed()) return std::nullopt;
  return contacts;
}

}  // namespace Trovi
