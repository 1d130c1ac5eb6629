#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/reflect.h"
#include "platform/prelude.h"

// The encodings of a table's cache file. Nothing is padded or tagged.
//
//   unsigned integer   little-endian, in its own width
//   string             its length in bytes as LEB128, then its UTF-8
//   array              a signed 32-bit count, then the elements
//   record             its listed fields, in order
namespace Trovi {

class CacheWriter {
 public:
  template <std::unsigned_integral T>
  void Write(T value) {
    WriteInteger(value, sizeof(T));
  }
  void Write(const std::string& text);
  template <class T>
  void Write(const std::vector<T>& items) {
    Write(static_cast<uint32_t>(items.size()));
    for (const T& item : items) Write(item);
  }
  template <Reflected Record>
  void Write(const Record& record) {
    ForEachField(record, [this](std::string_view, const auto& field) { Write(field); });
  }

  Bytes Take() { return std::move(_bytes); }

 private:
  void WriteInteger(uint64_t value, size_t width);

  Bytes _bytes;
};

// Throws DataTableError for anything that runs past the end, and never allocates on the word of a count.
class CacheReader {
 public:
  explicit CacheReader(ByteView file) : _left(file) {}

  template <std::unsigned_integral T>
  void Read(T& value) {
    value = static_cast<T>(ReadInteger(sizeof(T)));
  }
  void Read(std::string& text);
  template <class T>
  void Read(std::vector<T>& items) {
    for (size_t count = ReadCount(); count > 0; --count) Read(items.emplace_back());
  }
  template <Reflected Record>
  void Read(Record& record) {
    ForEachField(record, [this](std::string_view, auto& field) { Read(field); });
  }

  size_t ReadCount();
  bool AtEnd() const { return _left.empty(); }

 private:
  ByteView Take(uint64_t length);
  uint64_t ReadInteger(size_t width);
  uint64_t ReadLength();

  ByteView _left;
};

}  // namespace Trovi
