#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The source of the date. Without one provided, the system's clock is read.
class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual double UnixSeconds() const = 0;
};

// A length of time, exact to the millisecond.
class TimeSpan {
 public:
  constexpr TimeSpan() = default;
  constexpr TimeSpan(int hours, int minutes, int seconds) : _ms(((hours * 60LL + minutes) * 60 + seconds) * 1000) {}

  // An amount beyond some 30,000 years is cut to that, and NaN is zero.
  static TimeSpan FromMilliseconds(double milliseconds);
  static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromHours(days * 24); }

  // The parts of "2 days 03:04:05"; each is negative in a negative span.
  int Days() const { return static_cast<int>(_ms / 86'400'000); }
  int Hours() const { return static_cast<int>(_ms / 3'600'000 % 24); }
  int Minutes() const { return static_cast<int>(_ms / 60'000 % 60); }
  int Seconds() const { return static_cast<int>(_ms / 1000 % 60); }
  int Milliseconds() const { return static_cast<int>(_ms % 1000); }

  double TotalDays() const { return TotalHours() / 24; }
  double TotalHours() const { return TotalSeconds() / 3600; }
  double TotalMinutes() const { return TotalSeconds() / 60; }
  double TotalSeconds() const { return TotalMilliseconds() / 1000; }
  double TotalMilliseconds() const { return static_cast<double>(_ms); }

  // d, h or H, m, s and f as in a date pattern, without a sign. No pattern gives "[-][d.]hh:mm:ss".
  std::string ToString(std::string_view pattern = {}) const;

  auto operator<=>(const TimeSpan&) const = default;
  TimeSpan operator-() const { return TimeSpan() - *this; }
  TimeSpan operator+(TimeSpan span) const { return FromMilliseconds(TotalMilliseconds() + span.TotalMilliseconds()); }
  TimeSpan operator-(TimeSpan span) const { return FromMilliseconds(TotalMilliseconds() - span.TotalMilliseconds()); }
  TimeSpan& operator+=(TimeSpan span) { return *this = *this + span; }
  TimeSpan& operator-=(TimeSpan span) { return *this = *this - span; }

 private:
  int64_t _ms = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// What a calendar and a clock show, from year 1 to 9999; sums stop at those ends. It carries no time zone: the caller
// knows whether it is local or UTC.
//
// Patterns: yyyy yy, MM M, dd d, ddd (토) dddd (토요일), HH H, hh h, tt (오전, 오후), mm m, ss s, f ff fff. Text in
// single quotes, a character after a backslash and anything else stand for themselves.
class DateTime {
 public:
  // 0001-01-01 00:00:00, which serves as "never".
  constexpr DateTime() = default;
  // Throws std::out_of_range for a date or time that does not exist; TryMake gives nothing instead.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static std::optional<DateTime> TryMake(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today() { return Now().Date(); }
  // In UTC.
  static DateTime FromUnixSeconds(double seconds);
  static int DaysInMonth(int year, int month);

  // Year, month and day parted by - / or . and then, optionally, a space or T and hh:mm[:ss[.fff]]. With Z or an offset
  // after that, the result is the local time of that moment.
  static std::optional<DateTime> Parse(std::string_view text);
  // The same text read as a moment in UTC; a text without Z or an offset is taken to be `unnamedZone` ahead of UTC.
  static std::optional<DateTime> ParseUtc(std::string_view text, TimeSpan unnamedZone);
  // The text must match the pattern of y, M, d, H, m, s and f wholly.
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return _sinceYearOne.Hours(); }
  int Minute() const { return _sinceYearOne.Minutes(); }
  int Second() const { return _sinceYearOne.Seconds(); }
  int Millisecond() const { return _sinceYearOne.Milliseconds(); }
  engine::DayOfWeek DayOfWeek() const { return static_cast<engine::DayOfWeek>((_sinceYearOne.Days() + 1) % 7); }
  DateTime Date() const { return DateTime().AddDays(_sinceYearOne.Days()); }
  TimeSpan TimeOfDay() const { return *this - Date(); }

  DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  // A day that the new month lacks becomes its last.
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const { return AddMonths(years * 12); }

  // These two take this as UTC.
  int64_t ToUnixSeconds() const;
  DateTime ToLocalTime() const;
  // Takes this as local.
  DateTime ToUniversalTime() const;

  // No pattern gives "yyyy-MM-dd HH:mm:ss".
  std::string ToString(std::string_view pattern = {}) const;

  auto operator<=>(const DateTime&) const = default;
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime earlier) const { return _sinceYearOne - earlier._sinceYearOne; }

 private:
  TimeSpan _sinceYearOne;
};

}  // namespace engine
