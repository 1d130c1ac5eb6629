/*
 * Turns values into bytes and back with nothing between them to tell where one ends, so a reader
 * has to ask for the same types in the same order as they were written. The writer only appends to
 * its buffer. The reader draws every byte through Take, which is the one place that moves it
 * forward.
 */
#include "net/tables/cache_format.h"

#include "net/tables/data_table_list.h"

namespace Trovi {
namespace {

constexpr int kGroupBits = 7;
constexpr uint8_t kMoreGroups = 0x80;

}  // namespace

void CacheWriter::WriteInteger(uint64_t value, size_t width) {
  for (size_t i = 0; i < width; ++i) _bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A text of 300 bytes starts with 0xAC 0x02: the low seven bits, 0x2C, with the flag set, then 300
// >> 7 = 2.
void CacheWriter::Write(const std::string& text) {
  size_t length = text.size();
  for (; length >= kMoreGroups; length >>= kGroupBits) _bytes.push_back(static_cast<uint8_t>(length | kMoreGroups));
  _bytes.push_back(static_cast<uint8_t>(length));
  _bytes.insert(_bytes.end(), text.begin(), text.end());
}

// Checked before the view is cut, since asking a span for more than it holds is undefined.
ByteView CacheReader::Take(uint64_t length) {
  if (length > _left.size()) throw DataTableError("the file ends early");
  const ByteView taken = _left.first(length);
  _left = _left.subspan(length);
  return taken;
}

uint64_t CacheReader::ReadInteger(size_t width) {
  const ByteView bytes = Take(width);
  uint64_t value = 0;
  for (size_t i = 0; i < width; ++i) value |= uint64_t{bytes[i]} << (8 * i);
  return value;
}

// Five groups hold any 32-bit length; a damaged file that sets the top bit further on would shift bits past the
// number's width.
uint64_t CacheReader::ReadLength() {
  uint64_t length = 0;
  for (int shift = 0; shift < 32; shift += kGroupBits) {
    const uint64_t group = ReadInteger(1);
    length |= (group & (kMoreGroups - 1)) << shift;
    if (!(group & kMoreGroups)) return length;
  }
  // Reached when the fifth group, at shift 28, still has its flag set.
  throw DataTableError("a text's length has too many bytes");
}

void CacheReader::Read(std::string& text) { text = ToText(Take(ReadLength())); }

size_t CacheReader::ReadCount() {
  const auto count = static_cast<int32_t>(ReadInteger(sizeof(int32_t)));
  if (count < 0) throw DataTableError("a count is negative");
  // With at least a byte to an element, no valid count exceeds the bytes left, so a damaged one
  // fails before any element is built.
  if (static_cast<size_t>(count) > _left.size()) throw DataTableError("a count runs past the end");
  return count;
}

}  // namespace Trovi
