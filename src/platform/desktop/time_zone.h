#pragma once

#include <string>
#include <string_view>

namespace platform {

// The zone that the desktop phone's clock shows: the TZ variable when it names one, else the computer's own zone.
// A computer that names none, or only the universal zone that a fresh system starts with, is taken to be in Seoul,
// where the app is played. An empty answer leaves the computer's zone as it is.
std::string PhoneTimeZone(std::string_view variable, std::string_view systemZone);

// The computer's zone as its settings name it ("Europe/Berlin"): /etc/timezone, else where /etc/localtime leads.
std::string SystemTimeZone();

// Sets this run's local time to the phone's zone.
void UsePhoneTimeZone();

}  // namespace platform
