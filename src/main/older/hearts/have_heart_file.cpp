/*
 * Turns a heart record into a fixed run of tagged, little-endian fields and back. Encode pushes
 * the fields through a Writer, and Decode takes the same fields in the same order through a Reader
 * whose position only moves forward, so a change to one function needs its match in the other.
 * Every mismatch ends in Reader::Fail, which throws with the byte position, and a record is
 * returned only once the end marker has proved to be the last byte.
 */
#include "main/older/hearts/have_heart_file.h"

#include <stdexcept>
#include <string_view>

#include "engine/base/format.h"

namespace Trovi::HaveHeartFile {
namespace {

constexpr char kLibraryName[] = "Trovi, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
// Both member names are part of the saved bytes and Decode compares them exactly, so a renamed one
// would make existing files unreadable.
constexpr char kCountMember[] = "i_haveHeartCnt";
constexpr char kChargeMember[] = "date_chargeTime";

enum Record : uint8_t { kHeader = 0x00, kClassWithMembersAndTypes = 0x05, kLibrary = 0x0C, kMessageEnd = 0x0B };
enum : uint8_t { kPrimitiveType = 0, kInt32 = 8, kDateTime = 13 };
constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;

// DateTime keeps 100-ns ticks from year one in the low 62 bits and its kind in the top two.
constexpr uint64_t kTickBits = (uint64_t{1} << 62) - 1;
constexpr uint64_t kLocalKind = uint64_t{2} << 62;
constexpr int64_t kTicksPerMillisecond = 10'000;

class Writer {
 public:
  void Byte(uint8_t value) { _bytes.push_back(value); }
  void Int32(int32_t value) { Little(static_cast<uint32_t>(value), 4); }
  void Int64(uint64_t value) { Little(value, 8); }
  // A 7-bit encoded length, then UTF-8.
  void Text(std::string_view text) {
    // Seven bits go out at a time, lowest first, with the high bit set while more follow: a length
    // of 200 becomes C8 01, and an empty text still writes one zero byte.
    for (size_t length = text.size();; length >>= 7) {
      const auto low = static_cast<uint8_t>(length & 0x7F);
      if (length < 0x80) {
        Byte(low);
        break;
      }
      Byte(low | 0x80);
    }
    _bytes.insert(_bytes.end(), text.begin(), text.end());
  }
  Bytes Take() { return std::move(_bytes); }

 private:
  void Little(uint64_t value, int size) {
    for (int i = 0; i < size; ++i) Byte(static_cast<uint8_t>(value >> (8 * i)));
  }
  Bytes _bytes;
};

class Reader {
 public:
  explicit Reader(ByteView bytes) : _bytes(bytes) {}

  uint8_t Byte() {
    Need(1);
    return _bytes[_at++];
  }
  int32_t Int32() { return static_cast<int32_t>(Little(4)); }
  uint64_t Int64() { return Little(8); }
  std::string Text() {
    size_t length = 0;
    for (int shift = 0;; shift += 7) {
      // Shifts 0 to 28 allow five length bytes; a sixth is refused, so a run of continuation bits
      // cannot push the shift past the width of the value.
      if (shift > 28) Fail("a text length runs on");
      const uint8_t part = Byte();
      length |= size_t{part & 0x7Fu} << shift;
      if ((part & 0x80) == 0) break;
    }
    Need(length);
    std::string text(_bytes.begin() + static_cast<std::ptrdiff_t>(_at),
                     _bytes.begin() + static_cast<std::ptrdiff_t>(_at + length));
    _at += length;
    return text;
  }
  void Expect(uint8_t value, std::string_view what) {
    // The read has already moved the position, so the byte named in the message is the one after
    // the mismatched value.
    if (Byte() != value) Fail(Format("{0} expected", what));
  }
  void ExpectInt32(int32_t value, std::string_view what) {
    if (Int32() != value) Fail(Format("{0} should be {1}", what, value));
  }
  void ExpectText(std::string_view value) {
    if (Text() != value) Fail(Format("\"{0}\" expected", value));
  }
  void ExpectEnd() const {
    if (_at != _bytes.size()) Fail("bytes follow the end marker");
  }
  [[noreturn]] void Fail(std::string_view why) const {
    throw std::runtime_error(Format("heart file, byte {0}: {1}", _at, why));
  }

 private:
  void Need(size_t count) const {
    // _at never passes the end, so this subtraction cannot wrap, whereas _at + count could for a
    // huge length read from the file.
    if (_bytes.size() - _at < count) Fail("the file ends early");
  }
  uint64_t Little(int size) {
    Need(static_cast<size_t>(size));
    uint64_t value = 0;
    // Each byte is widened before the shift, since an int could not be shifted by the 32 to 56
    // bits that the upper half needs.
    for (int i = 0; i < size; ++i) value |= uint64_t{_bytes[_at++]} << (8 * i);
    return value;
  }

  ByteView _bytes;
  size_t _at = 0;
};

// Fractions of a millisecond are dropped, so a time read back may differ by less than 1 ms. One
// second after the start of year one gives 1000 ms, or 10,000,000 ticks, with the local kind above
// them.
uint64_t ToTicks(DateTime time) {
  const auto ms = static_cast<int64_t>((time - DateTime()).TotalMilliseconds());
  return (static_cast<uint64_t>(ms * kTicksPerMillisecond) & kTickBits) | kLocalKind;
}

DateTime FromTicks(uint64_t ticks, const Reader& reader) {
  const auto ms = static_cast<double>((ticks & kTickBits) / kTicksPerMillisecond);
  // 62 bits of ticks reach beyond the year 14,000, so the stored value is checked before it
  // becomes a date.
  static const double kLast = (DateTime(9999, 12, 31, 23, 59, 59) - DateTime()).TotalMilliseconds() + 999;
  if (ms > kLast) reader.Fail("the charge time lies past the year 9999");
  return DateTime().AddMilliseconds(ms);
}

}  // namespace

Bytes Encode(const HaveHeartRecord& record) {
  Writer out;
  out.Byte(kHeader);
  for (const int32_t field : {kRootId, -1, 1, 0}) out.Int32(field);  // root, header id, major and minor version
  out.Byte(kLibrary);
  out.Int32(kLibraryId);
  out.Text(kLibraryName);
  out.Byte(kClassWithMembersAndTypes);
  out.Int32(kRootId);
  out.Text(kClassName);
  out.Int32(2);
  out.Text(kCountMember);
  out.Text(kChargeMember);
  // One type tag for each member comes first, then one primitive code for each; codes and values
  // keep the order of the names, count before charge time.
  out.Byte(kPrimitiveType);
  out.Byte(kPrimitiveType);
  out.Byte(kInt32);
  out.Byte(kDateTime);
  out.Int32(kLibraryId);
  out.Int32(record.i_haveHeartCnt);
  out.Int64(ToTicks(record.date_chargeTime));
  out.Byte(kMessageEnd);
  return out.Take();
}

HaveHeartRecord Decode(ByteView bytes) {
  Reader in(bytes);
  in.Expect(kHeader, "the header");
  // The root and library ids may be any numbers, but the class record must repeat them; Encode
  // writes 1 and 2.
  const int32_t root = in.Int32();
  in.ExpectInt32(-1, "the header id");
  in.ExpectInt32(1, "the major version");
  in.ExpectInt32(0, "the minor version");
  in.Expect(kLibrary, "the library record");
  const int32_t library = in.Int32();
  in.Text();  // whichever library wrote it
  in.Expect(kClassWithMembersAndTypes, "the class record");
  in.ExpectInt32(root, "the object id");
  in.ExpectText(kClassName);
  in.ExpectInt32(2, "the member count");
  in.ExpectText(kCountMember);
  in.ExpectText(kChargeMember);
  in.Expect(kPrimitiveType, "a primitive member");
  in.Expect(kPrimitiveType, "a primitive member");
  in.Expect(kInt32, "an Int32 count");
  in.Expect(kDateTime, "a DateTime charge time");
  in.ExpectInt32(library, "the library id");
  HaveHeartRecord record;
  record.i_haveHeartCnt = in.Int32();
  record.date_chargeTime = FromTicks(in.Int64(), in);
  in.Expect(kMessageEnd, "the end marker");
  in.ExpectEnd();
  return record;
}

}  // namespace Trovi::HaveHeartFile
