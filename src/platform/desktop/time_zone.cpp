/*
 * Picks a zone name from the TZ variable or the system's settings and writes it to TZ, where the C
 * library looks for local time.
 */
#include "platform/desktop/time_zone.h"

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace platform {
namespace {

constexpr char kSeoul[] = "Asia/Seoul";
constexpr std::string_view kZoneFolder = "zoneinfo/";

bool IsUniversal(std::string_view zone) {
  for (const std::string_view name :
       {"UTC", "Etc/UTC", "Etc/UCT", "UCT", "Universal", "Etc/Universal", "Zulu", "Etc/Zulu", "Etc/GMT", "GMT"}) {
    // Whole names only, so "Etc/GMT-9" still counts as a zone of its own.
    if (zone == name) return true;
  }
  return false;
}

std::string Trimmed(std::string text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  return text;
}

}  // namespace

std::string PhoneTimeZone(std::string_view variable, std::string_view systemZone) {
  if (!variable.empty()) return std::string(variable);
  if (systemZone.empty() || IsUniversal(systemZone)) return kSeoul;
  return {};
}

std::string SystemTimeZone() {
  std::string named;
  if (std::ifstream file("/etc/timezone"); std::getline(file, named) && !Trimmed(named).empty()) return Trimmed(named);
  std::error_code error;
  const std::string target = std::filesystem::read_symlink("/etc/localtime", error).string();
  // "/usr/share/zoneinfo/Europe/Berlin" gives "Europe/Berlin". A link that cannot be read leaves
  // the target empty, and so the answer.
  const size_t folder = target.find(kZoneFolder);
  return folder == std::string::npos ? std::string() : target.substr(folder + kZoneFolder.size());
}

void UsePhoneTimeZone() {
  const char* variable = std::getenv("TZ");
  const std::string zone = PhoneTimeZone(variable ? variable : "", SystemTimeZone());
  if (!zone.empty()) setenv("TZ", zone.c_str(), 1);
  // Makes the C library take up the new TZ now, as localtime_r need not look at it again.
  tzset();
}

}  // namespace platform
