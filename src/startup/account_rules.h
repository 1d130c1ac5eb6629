#pragma once

#include <string_view>

// What the account screens accept before they ask the server.
namespace Trovi {

inline constexpr char kBadPhoneNumberNotice[] = "휴대폰 번호를 올바르게 입력하세요!\n(예 0101230987)";
// How long a texted code may be typed in.
inline constexpr int kCodeLimitSeconds = 180;

bool IsValidEmail(std::string_view text);
// Six digits. The day is not compared with the month's length.
bool IsYYMMDD(std::string_view text);
// True when a mobile number stands anywhere in the text.
bool IsValidCellPhoneNumber(std::string_view text);

}  // namespace Trovi
