/*
 * Builds Korean duration text from a span's day, hour, minute and second parts: 90 seconds reads
 * "1분30초".
 */
#include "core/util/duration_text.h"

namespace Trovi {

std::string DurationText(TimeSpan span) {
  const auto part = [](int amount, const char* unit) { return amount > 0 ? std::to_string(amount) + unit : ""; };
  return part(span.Days(), "일") + part(span.Hours(), "시간") + part(span.Minutes(), "분") + part(span.Seconds(), "초");
}

}  // namespace Trovi
