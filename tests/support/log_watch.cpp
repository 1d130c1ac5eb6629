/*
 * Stores each logged line from construction to destruction and turns faults into gtest failures:
 * one that matches no expectation fails as it is logged, and an expectation still unmet fails in
 * the destructor.
 */
#include "support/log_watch.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace engine {

LogWatch::~LogWatch() {
  Log::RemoveSink(this);
  for (const Expected& fault : _expected) EXPECT_TRUE(fault.came) << "No fault was logged with: " << fault.part;
}

void LogWatch::ExpectFault(std::string part) {
  const std::lock_guard lock(_mutex);
  _expected.push_back({std::move(part)});
}

bool LogWatch::Logged(std::string_view part) const {
  const std::lock_guard lock(_mutex);
  return std::ranges::any_of(_lines, [&](const std::string& line) { return line.find(part) != line.npos; });
}

void LogWatch::OnLine(Log::Level level, std::string_view line) {
  const std::lock_guard lock(_mutex);
  _lines.emplace_back(line);
  if (level != Log::Level::Fault) return;
  bool expected = false;
  for (Expected& fault : _expected) {
    // No break here: one fault may meet several expectations, and each must be marked as come.
    if (line.find(fault.part) != line.npos) expected = fault.came = true;
  }
  EXPECT_TRUE(expected) << "A fault was logged: " << line;
}

}  // namespace engine
