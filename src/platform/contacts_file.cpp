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

}  // namespace platform
