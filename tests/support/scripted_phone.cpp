/*
 * Registers a set of phone services with the engine, so that an app under test meets scripted
 * answers in place of a player's. The scripted objects belong to ScriptedPhone and are registered
 * again by each Provide, keeping what a test has set or recorded, while others, such as the
 * configuration, are made anew. Answers of the picker and the permissions go through
 * CallNextFrame, so they do not arrive inside the call that asked.
 */
#include "support/scripted_phone.h"

#include <utility>

#include "engine/scene/background.h"
#include "platform/address_book.h"
#include "platform/ar_camera.h"
#include "platform/configuration.h"
#include "platform/desktop/outbox_text_messages.h"
#include "platform/desktop/profile_bridge.h"
#include "platform/desktop/sheet_adverts.h"
#include "platform/desktop/sheet_offerwall.h"
#include "platform/desktop/sheet_store.h"
#include "platform/desktop/time_zone.h"
#include "platform/map/module.h"
#include "platform/motion.h"
#include "platform/storage.h"

namespace platform {

MediaPicker::Permission ScriptedMediaPicker::Pick(Kind, const std::string&, Picked picked) {
  if (permission == Permission::Granted) {
    // The choice is copied now, so a later change to it does not alter this pick. Without
    // permission, `picked` is not called at all.
    engine::CallNextFrame(engine::Action::Unowned([picked, path = choice] { picked(path); }));
  }
  return permission;
}

bool ScriptedMediaPicker::OpenSettings() {
  if (hasSettings) ++settingsOpened;
  return hasSettings;
}

void PhonePermissions::Request(std::string_view permission, Answered answered) {
  ++asked[std::string(permission)];
  // The answer is settled at the time of asking; changing `answers` while it is held has no effect
  // on it.
  engine::Action answer = engine::Action::Unowned([answered, answer = AnswerTo(permission)] { answered(answer); });
  holds ? _held.push_back(std::move(answer)) : engine::CallNextFrame(std::move(answer));
}

void PhonePermissions::AnswerHeld() {
  holds = false;
  for (engine::Action& answer : std::exchange(_held, {})) engine::CallNextFrame(std::move(answer));
}

Permissions::Answer PhonePermissions::AnswerTo(std::string_view permission) const {
  const auto found = answers.find(permission);
  return found == answers.end() ? Answer::Granted : found->second;
}

ScriptedPhone::ScriptedPhone(Options options) : _options(std::move(options)) {
  // The temporary folder is a member, so it lasts as long as the phone, and a second Provide finds
  // the same data in it.
  if (_options.dataFolder.empty()) _options.dataFolder = _temporary.emplace().Path();
  Provide();
}

void ScriptedPhone::Provide() {
  UsePhoneTimeZone();
  engine::Provide(std::make_shared<Configuration>(Configuration::DefaultPath(), _options.server));
  ProvideStorage(_options.dataFolder);
  engine::Provide(device);
  engine::Provide<Application>(application);
  engine::Provide<AddressOpener>(browser);
  engine::Provide<Clipboard>(clipboard);
  engine::Provide<MediaPicker>(gallery);
  engine::Provide<Store>(MakeSheetStore());
  engine::Provide<AdvertService>(MakeSheetAdverts());
  engine::Provide<OfferwallService>(MakeSheetOfferwall());
  engine::Provide<PushService>(push);
  engine::Provide<AndroidBridge>(MakeProfileBridge());
  engine::Provide<Permissions>(permissions);
  engine::Provide<TextMessages>(MakeOutboxTextMessages());
  engine::Provide<AddressBook>(MakeDeviceAddressBook());
  engine::Provide<Microphone>(MakeSynthesisedMicrophone());
  engine::Provide<Analytics>(analytics);
  location->Stop();
  engine::Provide<Location>(location);
  PhoneAim::Install();
  // The app's phone always has a camera; the drawn street is the one that starts at once and tracks nothing.
  DrawnStreetCamera::Install();
  RegisterMapModule();
}

}  // namespace platform
