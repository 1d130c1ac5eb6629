#include "core/config/global_config.h"
#include "core/config/main_tutorial_type.h"
#include "core/util/file_util.h"
#include "engine/base/format.h"
#include "engine/base/per_run.h"
#include "engine/base/text.h"
#include "platform/ciphers.h"
#include "platform/configuration.h"
#include "platform/settings.h"

namespace Trovi {
namespace {

// Phones hold these names, misspellings included.
constexpr std::string_view s_notiOptionKey = "SetNoti";
constexpr std::string_view s_autoLoginKey = "AudoLogin";
constexpr std::string_view _firstUsingUserKey = "FirstUsingUser";
constexpr std::string_view _dailyAlarmKey = "DailyAlaram";
constexpr std::string_view _currentTimeKey = "CurrentTime";
constexpr std::string_view s_effectSndKey = "SndEffect";
constexpr std::string_view s_bgSndKey = "SndBG";

Settings& Store() { return Use<Settings>(); }
bool IsOnByDefault(std::string_view key) { return Store().GetInt(key, 1) == 1; }
std::string MonthAndDay() { return DateTime::Now().ToString("MM-dd"); }

// A damaged entry reads as its default, logged: failing the read would abandon whatever asked for it (the start's
// automatic login among them) with no way for the player to get past it.
void LogDamaged(std::string_view key) {
  Log::Error(Format("The stored setting {0} is damaged, so its default is used", key));
}

}  // namespace

void GlobalConfig::SetInit() {
  byte_secreteBytes = Md5(ToBytes(Use<Configuration>().Text("settings_pass_phrase")));
  f_effectSndSettingValue = GetEffectSoundVolume();
}

bool GlobalConfig::GetNotiOption() const { return IsOnByDefault(s_notiOptionKey); }
void GlobalConfig::SetNotiOption(bool b_value) { Store().SetInt(s_notiOptionKey, b_value); }
bool GlobalConfig::GetAutoLoginOption() const { return IsOnByDefault(s_autoLoginKey); }
void GlobalConfig::SetAutoLoginOption(bool b_value) { Store().SetInt(s_autoLoginKey, b_value); }
bool GlobalConfig::CheckFirstUsingUser() const { return IsOnByDefault(_firstUsingUserKey); }
void GlobalConfig::SetFirstUsingUser(int value) { Store().SetInt(_firstUsingUserKey, value); }
bool GlobalConfig::GetDailyAlarmEnable() const { return IsOnByDefault(_dailyAlarmKey); }
void GlobalConfig::SetDailyAlarmEnable(int value) { Store().SetInt(_dailyAlarmKey, value); }
void GlobalConfig::SetCurrentTime() { Store().SetString(_currentTimeKey, MonthAndDay()); }

bool GlobalConfig::CheckAlarmEnable() {
  if (Store().GetString(_currentTimeKey) == MonthAndDay()) return GetDailyAlarmEnable();
  SetCurrentTime();
  SetDailyAlarmEnable(1);
  return true;
}

bool GlobalConfig::GetTutorialProgress(MAIN_TUTORIAL_TYPE tutorialType) const {
  return Store().GetInt(EnumName(tutorialType)) == 1;
}

void GlobalConfig::SetTutorialProgress(MAIN_TUTORIAL_TYPE tutorialType, int value) {
  Store().SetInt(EnumName(tutorialType), value);
}

float GlobalConfig::GetEffectSoundVolume() const { return Store().GetFloat(s_effectSndKey, 1); }

void GlobalConfig::SetEffectSoundVolume(float f_volume) {
  if (f_volume == f_effectSndSettingValue) return;
  ChangeEffectVolumeCallBack(f_volume);
  f_effectSndSettingValue = f_volume;
  Store().SetFloat(s_effectSndKey, f_volume);
  OnChangeVolume();
}

float GlobalConfig::GetBGSoundVolume() const { return Store().GetFloat(s_bgSndKey, 0.5f); }

void GlobalConfig::SetBGSoundVolume(float i_volume) {
  Store().SetFloat(s_bgSndKey, i_volume);
  OnChangeVolume();
}

bool GlobalConfig::HashKeyEncryptPrefs(std::string_view s_key) const {
  return Store().HasKey(GetEncryptKeyString(s_key));
}

int GlobalConfig::GetEncryptPrefs(std::string_view s_key, int i_defalut) const {
  const auto value = ParseInt(GetEncryptPrefs(s_key, ToString(i_defalut)));
  if (!value) LogDamaged(s_key);
  return value.value_or(i_defalut);
}

std::string GlobalConfig::GetEncryptPrefs(std::string_view s_key, std::string_view s_default) const {
  if (!HashKeyEncryptPrefs(s_key)) return std::string(s_default);
  try {
    const Bytes stored = FromBase64(Store().GetString(GetEncryptKeyString(s_key)));
    return ToText(Decrypt(Cipher::TripleDesEcb, stored, byte_secreteBytes));
  } catch (const CipherError&) {
    LogDamaged(s_key);
    return std::string(s_default);
  }
}

void GlobalConfig::SetEncryptPrefs(std::string_view s_key, int i_value) { SetEncryptPrefs(s_key, ToString(i_value)); }

void GlobalConfig::SetEncryptPrefs(std::string_view s_key, std::string_view s_value) {
  const Bytes enciphered = Encrypt(Cipher::TripleDesEcb, ToBytes(s_value), byte_secreteBytes);
  Store().SetString(GetEncryptKeyString(s_key), ToBase64(enciphered));
}

// The raw digest read as UTF-8, and so mostly replacement characters: stored names have always been made this way.
std::string GlobalConfig::GetEncryptKeyString(std::string_view s_key) {
  return EncodeUtf8(DecodeUtf8(ToText(Md5(ToBytes(s_key)))));
}

std::string GlobalConfig::GetEncryptNameString(std::string_view s_name) { return ToBase64(Md5(ToBytes(s_name))); }

std::string GlobalConfig::GetEncryptFileNameString(std::string_view s_name) {
  return FileUtil::StripFileName(GetEncryptNameString(s_name));
}

}  // namespace Trovi
