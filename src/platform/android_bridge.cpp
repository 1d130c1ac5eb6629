/*
 * Routes texts from plugins to receivers through a map keyed by "object.method". A second Receive
 * for the same address replaces the first. SendMessage looks the receiver up only when the next
 * frame runs, so one registered in between still gets the text.
 */
#include "platform/android_bridge.h"

#include <map>

#include "engine/base/per_run.h"
#include "engine/scene/background.h"

namespace platform {

using namespace engine;

namespace {

struct Receivers {
  std::map<std::string, AndroidBridge::Receiver> byAddress;
};

std::string AddressOf(std::string_view object, std::string_view method) {
  return std::string(object) + "." + std::string(method);
}

}  // namespace

void AndroidBridge::Receive(std::string_view object, std::string_view method, Receiver receiver) {
  PerRun<Receivers>().byAddress[AddressOf(object, method)] = std::move(receiver);
}

void AndroidBridge::SendMessage(std::string_view object, std::string_view method, std::string text) {
  CallNextFrame(Action::Unowned([address = AddressOf(object, method), text = std::move(text)] {
    // An unknown address gets an empty receiver from operator[], which the test below catches.
    const Receiver& receiver = PerRun<Receivers>().byAddress[address];
    if (!receiver) return Log::Warning("Nobody receives the plugin's message to " + address);
    receiver(text);
  }));
}

}  // namespace platform
