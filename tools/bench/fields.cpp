/*
 * Finds "key=" where it begins a word and parses the number after it: p50 in "cold_p50=9 p50=7"
 * gives 7, while a value like "7ms" gives NaN.
 */
#include "fields.h"

#include <cmath>
#include <cstdlib>

namespace bench {

double FieldOf(const std::string& text, std::string_view key) {
  const std::string wanted = std::string(key) + "=";
  for (size_t at = text.find(wanted); at != std::string::npos; at = text.find(wanted, at + 1)) {
    if (at > 0 && text[at - 1] != ' ') continue;
    const char* start = text.c_str() + at + wanted.size();
    char* end = nullptr;
    const double value = std::strtod(start, &end);
    if (end != start && (*end == '\0' || *end == ' ')) return value;
    return NAN;
  }
  return NAN;
}

}  // namespace bench
