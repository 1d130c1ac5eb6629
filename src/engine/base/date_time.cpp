/*
 * Implements calendar dates and time spans on top of a single count of milliseconds since year 1.
 * Writing and exact parsing both cut their pattern into tokens with TakeToken; writing spells each
 * token, parsing feeds it to a Scanner that fills Fields. Free-form parsing drives the same
 * Scanner by hand. Parsed numbers pass through TryMake, which rejects impossible dates, and sums
 * pass through operator+, which holds them within the supported years.
 */
#include "engine/base/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "engine/base/format.h"
#include "engine/base/per_run.h"
#include "engine/base/text.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kYearOne = chrono::year(1) / 1 / 1;
constexpr int kLastYear = 9999;
// Counts the days from 0001-01-01 up to, but not including, 10000-01-01.
constexpr double kDaysInAllYears = 3'652'059;

DateTime UnixEpoch() { return {1970, 1, 1}; }

// Dropping the part of a day rounds down here, because operator+ keeps a DateTime from going below
// year 1.
chrono::year_month_day CalendarOf(DateTime time) { return kYearOne + chrono::days((time - DateTime()).Days()); }

// The offset is looked up for a given moment because daylight saving can change it. It is positive
// east of UTC.
TimeSpan ZoneOffsetAt(DateTime utc) {
  const std::time_t seconds = utc.ToUnixSeconds();
  std::tm local{};
  localtime_r(&seconds, &local);
  return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

// A run of one pattern letter, or literal text, which has no letter.
struct Token {
  char letter = 0;
  std::string_view text;
  int Width() const { return static_cast<int>(text.size()); }
};

// Removes one token from the front of the pattern, which must not be empty. Something is removed
// on each call, so the callers' loops end. Unquoted literal text comes a byte at a time; a Korean
// character therefore passes as several tokens, which the callers join or match in order.
Token TakeToken(std::string_view& pattern) {
  const auto take = [&](size_t count) {
    const std::string_view taken = pattern.substr(0, count);
    pattern.remove_prefix(taken.size());
    return taken;
  };
  const char first = pattern[0];
  if (Contains("yMdHhmsft", {&first, 1})) return {first, take(pattern.find_first_not_of(first))};
  if (first == '\\' || first == '\'') take(1);
  // The opening quote or backslash is already gone here. A quote that is never closed takes the
  // rest of the pattern.
  const Token literal{0, take(first == '\'' ? pattern.find('\'') : 1)};
  if (first == '\'') take(1);
  return literal;
}

// The width is a minimum: 7 under "dd" gives "07", but longer numbers are not cut.
std::string Digits(int value, const Token& token) { return PadLeft(std::to_string(value), token.Width(), '0'); }

// Expects a span that is not negative, since the parts of a negative one each carry their own
// minus sign.
std::string SpellClock(TimeSpan span, const Token& token) {
  switch (token.letter) {
    case 'd':
      return Digits(span.Days(), token);
    case 'H':
    case 'h':
      return Digits(span.Hours(), token);
    case 'm':
      return Digits(span.Minutes(), token);
    case 's':
      return Digits(span.Seconds(), token);
    case 'f':
      // Cuts instead of rounding: 45 ms is "045", so "ff" gives "04" and "fffff" gives "04500".
      return PadRight(ToString(span.Milliseconds(), "D3"), token.Width(), '0').substr(0, token.Width());
    default:
      return std::string(token.text);
  }
}

std::string SpellDate(DateTime time, const Token& token) {
  switch (token.letter) {
    case 'y':
      return Digits(token.Width() <= 2 ? time.Year() % 100 : time.Year(), token);
    case 'M':
      return Digits(time.Month(), token);
    case 'd':
      if (token.Width() <= 2) return Digits(time.Day(), token);
      // The letters start at Sunday to match the numbering of DayOfWeek.
      return Substring("일월화수목금토", static_cast<int>(time.DayOfWeek()), 1) + (token.Width() > 3 ? "요일" : "");
    case 'h':
      // Maps 0 and 12 to 12, and 13 to 1.
      return Digits((time.Hour() + 11) % 12 + 1, token);
    case 't':
      return time.Hour() < 12 ? "오전" : "오후";
    default:
      return SpellClock(time.TimeOfDay(), token);
  }
}

// Reads a date from left to right; after one mismatch it never finishes.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : _rest(text) {}

  bool Finished() const { return _matched && _rest.empty(); }

  // Tries an optional character: a miss consumes nothing and does not count as a mismatch, unlike
  // Expect.
  bool Skip(std::string_view anyOf) {
    if (_rest.empty() || !Contains(anyOf, _rest.substr(0, 1))) return false;
    _rest.remove_prefix(1);
    return true;
  }

  void Expect(std::string_view anyOf) { _matched &= Skip(anyOf); }

  int Number(size_t minDigits, size_t maxDigits) { return ParseInt(TakeDigits(minDigits, maxDigits)).value_or(0); }

  TimeSpan Fraction(size_t minDigits, size_t maxDigits) {
    // Up to maxDigits are consumed but just three count: "5" means 500 ms and "123456" means 123
    // ms. Padding guarantees three digits, so the parse below has a value.
    const std::string milliseconds = PadRight(TakeDigits(minDigits, maxDigits).substr(0, 3), 3, '0');
    return TimeSpan::FromMilliseconds(*ParseInt(milliseconds));
  }

  // Accepts "Z", "+09", "+0900" and "+09:00". Having no zone is not an error; unexpected text
  // stays unread and makes Finished false.
  std::optional<TimeSpan> ZoneOffset() {
    if (Skip("Z")) return TimeSpan();
    const bool west = _rest.starts_with('-');
    if (!Skip("+-")) return std::nullopt;
    const int hours = Number(2, 2);
    Skip(":");
    const TimeSpan offset(hours, Number(0, 2), 0);
    // Negating the finished span gives the minutes the sign too, so "-05:30" is minus five and a
    // half hours.
    return west ? -offset : offset;
  }

 private:
  std::string_view TakeDigits(size_t min, size_t max) {
    const std::string_view digits = _rest.substr(0, std::min(max, _rest.find_first_not_of("0123456789")));
    // Too few digits mark the scan as failed but reading goes on, so callers check once, at the
    // end.
    _matched &= digits.size() >= min;
    _rest.remove_prefix(digits.size());
    return digits;
  }

  std::string_view _rest;
  bool _matched = true;
};

// Fields that the text does not name keep these defaults, so a time read alone falls on
// 0001-01-01.
struct Fields {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  TimeSpan fraction;

  std::optional<DateTime> Make() const {
    const auto time = DateTime::TryMake(year, month, day, hour, minute, second);
    return time ? std::optional(*time + fraction) : std::nullopt;
  }

  void Scan(Scanner& in, const Token& token) {
    const size_t width = token.text.size();
    // A single letter accepts one or two digits; longer runs need exactly their own width, so
    // "yyyyMMdd" splits "20240305" without separators.
    const auto number = [&] { return in.Number(width, std::max<size_t>(width, 2)); };
    switch (token.letter) {
      case 'y':
        year = number();
        // Two-digit years pivot at 50: 49 is 2049 and 50 is 1950.
        if (width <= 2) year += year < 50 ? 2000 : 1900;
        return;
      case 'M':
        return void(month = number());
      case 'd':
        return void(day = number());
      case 'H':
      case 'h':
        return void(hour = number());
      case 'm':
        return void(minute = number());
      case 's':
        return void(second = number());
      case 'f':
        return void(fraction = in.Fraction(width, width));
      default:
        for (const char& c : token.text) in.Expect({&c, 1});
    }
  }
};

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  TimeSpan span;
  // The limit keeps the value and the sum of two such values below 2^53, where doubles hold whole
  // milliseconds exactly; the arithmetic operators go through doubles and rely on this.
  if (!std::isnan(milliseconds)) span._ms = std::llround(std::clamp(milliseconds, -1e15, 1e15));
  return span;
}

std::string TimeSpan::ToString(std::string_view pattern) const {
  std::string text = pattern.empty() && _ms < 0 ? "-" : "";
  // 26 hours gives "1.02:00:00"; below one day the day part is left out.
  if (pattern.empty()) pattern = Days() ? "d.hh:mm:ss" : "hh:mm:ss";
  while (!pattern.empty()) text += SpellClock(_ms < 0 ? -*this : *this, TakeToken(pattern));
  return text;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const auto time = TryMake(year, month, day, hour, minute, second);
  if (!time) throw std::out_of_range("No such date or time");
  *this = *time;
}

std::optional<DateTime> DateTime::TryMake(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  // The order matters: the year is checked before the calendar uses it, and a bad month makes
  // DaysInMonth return 0, which no day can satisfy.
  if (!within(year, 1, kLastYear) || !within(day, 1, DaysInMonth(year, month)) || !within(hour, 0, 23) ||
      !within(minute, 0, 59) || !within(second, 0, 59)) {
    return std::nullopt;
  }
  const chrono::days days = chrono::sys_days(chrono::year(year) / month / day) - kYearOne;
  // Built by addition from the default value, because the constructor with fields calls TryMake
  // itself.
  return DateTime().AddDays(static_cast<double>(days.count())) + TimeSpan(hour, minute, second);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::UtcNow() {
  if (const WallClock* clock = TryUse<WallClock>()) return FromUnixSeconds(clock->UnixSeconds());
  return FromUnixSeconds(chrono::duration<double>(chrono::system_clock::now().time_since_epoch()).count());
}

DateTime DateTime::FromUnixSeconds(double seconds) { return UnixEpoch().AddSeconds(seconds); }

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) return 0;
  return static_cast<int>(unsigned((chrono::year(year) / month / chrono::last).day()));
}

namespace {

// A date and time as written, and the offset from UTC that the text names, if it names one.
struct Written {
  DateTime time;
  std::optional<TimeSpan> offset;
};

std::optional<Written> ReadWritten(std::string_view text) {
  const std::string trimmed = Trim(text);
  // The scanner keeps a view, so the trimmed string must stay alive beside it.
  Scanner in(trimmed);
  Fields fields;
  std::optional<TimeSpan> offset;
  fields.year = in.Number(4, 4);
  in.Expect("-/.");
  fields.month = in.Number(1, 2);
  in.Expect("-/.");
  fields.day = in.Number(1, 2);
  // The time is optional, and an offset is looked for only after a time.
  if (in.Skip(" T")) {
    fields.hour = in.Number(1, 2);
    in.Expect(":");
    fields.minute = in.Number(1, 2);
    if (in.Skip(":")) fields.second = in.Number(1, 2);
    if (in.Skip(".")) fields.fraction = in.Fraction(1, 9);
    offset = in.ZoneOffset();
  }
  const auto time = in.Finished() ? fields.Make() : std::nullopt;
  if (!time) return std::nullopt;
  return Written{*time, offset};
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const auto written = ReadWritten(text);
  if (!written) return std::nullopt;
  // Subtracting the named offset gives UTC, which is then turned into local time. Without an
  // offset the fields are returned as written.
  return written->offset ? (written->time - *written->offset).ToLocalTime() : written->time;
}

std::optional<DateTime> DateTime::ParseUtc(std::string_view text, TimeSpan unnamedZone) {
  const auto written = ReadWritten(text);
  if (!written) return std::nullopt;
  // With an unnamed zone of 9 hours, "2024-03-05 09:00" becomes 00:00 UTC.
  return written->time - written->offset.value_or(unnamedZone);
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
  Scanner in(text);
  Fields fields;
  while (!pattern.empty()) fields.Scan(in, TakeToken(pattern));
  return in.Finished() ? fields.Make() : std::nullopt;
}

int DateTime::Year() const { return int(CalendarOf(*this).year()); }
int DateTime::Month() const { return static_cast<int>(unsigned(CalendarOf(*this).month())); }
int DateTime::Day() const { return static_cast<int>(unsigned(CalendarOf(*this).day())); }

DateTime DateTime::AddMonths(int months) const {
  // Numbers months from year 0, so 12 is January of year 1, the lowest allowed. January 31, 2024
  // plus one month is 24289, which is February 2024, and the day drops to 29. The sum is made in
  // 64 bits so that a huge `months` cannot overflow before the clamp.
  const int index = static_cast<int>(std::clamp(Year() * 12LL + Month() - 1 + months, 12LL, kLastYear * 12LL + 11));
  const int year = index / 12;
  const int month = index % 12 + 1;
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

int64_t DateTime::ToUnixSeconds() const {
  // Rounds down, so half a second before 1970 is -1 and not 0.
  return static_cast<int64_t>(std::floor((*this - UnixEpoch()).TotalSeconds()));
}

DateTime DateTime::ToLocalTime() const { return *this + ZoneOffsetAt(*this); }
// The offset depends on the UTC moment, which is not yet known. The inner lookup treats the local
// time as UTC to get an estimate, and the outer one takes the offset at that estimate.
DateTime DateTime::ToUniversalTime() const { return *this - ZoneOffsetAt(*this - ZoneOffsetAt(*this)); }

std::string DateTime::ToString(std::string_view pattern) const {
  if (pattern.empty()) pattern = "yyyy-MM-dd HH:mm:ss";
  std::string text;
  while (!pattern.empty()) text += SpellDate(*this, TakeToken(pattern));
  return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
  // The last moment is 9999-12-31 23:59:59.999. Subtracting a span also comes through here, so
  // both ends are held.
  const TimeSpan last = TimeSpan::FromDays(kDaysInAllYears) - TimeSpan::FromMilliseconds(1);
  DateTime sum;
  sum._sinceYearOne = std::clamp(_sinceYearOne + span, TimeSpan(), last);
  return sum;
}

}  // namespace engine
