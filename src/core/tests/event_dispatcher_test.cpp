/*
 * Checks in what order an AnimationEventListener calls its listeners and how it removes, defers or
 * skips them. Listen puts a Listener component on the shared bus under "ping", and Ping raises
 * that event and returns the names noted in the fixture's `heard` list. Ping clears the list
 * first, so its result covers one dispatch, while tests that call DispatchEvent themselves read
 * what has gathered so far. A test acts on the bus from inside a dispatch by setting a listener's
 * `then`.
 */
#include "core/events/event_relays.h"
#include "core/tests/frame_test.h"

namespace Trovi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Listener : Component {
  void OnEvent() {
    note();
    // Runs after the note, so a handler that throws or changes the bus here has already been
    // recorded.
    then();
  }
  void OnAnimation(const AnimationListenerEvent& event) { payloads.push_back(event.s_eventName); }

  Action note;
  Action then;
  std::vector<std::string> payloads;
};

class EventDispatcherTest : public FrameTest {
 protected:
  Ref<Listener> Listen(const std::string& name, ListenerOptions options = {}) {
    const auto listener = SceneObject::Create(name)->AddComponent<Listener>();
    listener->note = Note(name);
    bus->AddEventListener("ping", listener, &Listener::OnEvent, options);
    return listener;
  }
  std::vector<std::string> Ping() {
    heard.clear();
    bus->DispatchEvent("ping");
    return heard;
  }

  Ref<AnimationEventListener> bus = SceneObject::Create("Bus")->AddComponent<AnimationEventListener>();
};

TEST_F(EventDispatcherTest, HigherPriorityAndLaterRegistrationComeFirst) {
  const auto low = Listen("low");
  Listen("first", {.i_priority = 5});
  Listen("second", {.i_priority = 5, .b_isOnce = true});
  // Same target, type and handler as before: "low" is still heard once and last, so the 9 neither
  // adds an entry nor moves the old one.
  bus->AddEventListener("ping", low, &Listener::OnEvent, {.i_priority = 9});
  EXPECT_THAT(Ping(), ElementsAre("second", "first", "low"));
  EXPECT_THAT(Ping(), ElementsAre("first", "low"));
}

TEST_F(EventDispatcherTest, RemovalsDuringADispatchLeaveTheRestServedOnce) {
  Listen("d");
  const auto c = Listen("c"), b = Listen("b");
  // The latest registration is called first, so "a" runs while b, c and d still wait. It removes b
  // by its handler and c by its object, and d must still be reached exactly once in the shortened
  // list.
  Listen("a")->then = {this, [&] {
                         bus->RemoveEventListener("ping", b, &Listener::OnEvent);
                         bus->RemoveEventListenerObj(c->Object());
                       }};
  EXPECT_THAT(Ping(), ElementsAre("a", "d"));
}

TEST_F(EventDispatcherTest, EveryDeferredRemovalHappens) {
  // These removals are only queued: the next ping still reaches both listeners, and the step after
  // it carries out both.
  for (const char* name : {"a", "b"}) bus->RegisterRemoveEventListener("ping", Listen(name), &Listener::OnEvent);
  EXPECT_THAT(Ping(), ElementsAre("b", "a"));
  driver.Step();
  EXPECT_THAT(Ping(), IsEmpty());
}

TEST_F(EventDispatcherTest, WhatAHandlerRaisesOrRegistersWaitsItsTurn) {
  const auto listener = Listen("old");
  bus->AddEventListener(AnimationEventListener::S_DISPATCH_EVENT, listener, &Listener::OnAnimation);
  listener->then = {this, [&] {
                      // Events raised inside a handler are held back until it returns, then
                      // delivered in order before the outer dispatch ends; no step is needed.
                      bus->OnTriggerAnimationEvent("one");
                      bus->OnTriggerAnimationEvent("two");
                      EXPECT_THAT(listener->payloads, IsEmpty());
                      Listen("new", {.i_priority = -10});
                    }};
  EXPECT_THAT(Ping(), ElementsAre("old"));
  EXPECT_THAT(listener->payloads, ElementsAre("one", "two"));
  // Without this the second ping would raise both events again, and the check inside the handler
  // would fail on the payloads already kept.
  listener->then = nullptr;
  // "new" missed the ping that registered it, and now comes ahead of "old" even at priority -10.
  EXPECT_THAT(Ping(), ElementsAre("new", "old"));
}

TEST_F(EventDispatcherTest, AKeptRecordIsRaisedAgainUnderItsNewType) {
  const auto listener = Listen("ping");
  bus->AddEventListener("pong", listener, Note("pong"));
  CustomEvent kept("ping");
  EXPECT_TRUE(bus->DispatchEvent(kept.UpdateEvent("pong")));
  EXPECT_THAT(heard, ElementsAre("pong"));
  EXPECT_FALSE(bus->DispatchEvent(kept.UpdateEvent("pang")));
  EXPECT_EQ(kept.type, "pang");
}

// Priority and the once-only flag do not make another listener; the ignore flag does.
TEST_F(EventDispatcherTest, AListenerRecordIsItsTargetTypeHandlerAndIgnoreFlag) {
  const auto row = SceneObject::Create("Row")->AddComponent<Listener>();
  const auto record = [&](std::string type, int priority, bool once, bool ignoreInvisible) {
    return EventObj(row, std::move(type), {row, &Listener::OnEvent}, priority, once, ignoreInvisible);
  };
  const EventObj kept = record("ping", 5, true, false);
  EXPECT_TRUE(kept.CompareEventObj(record("ping", 0, false, false)));
  EXPECT_FALSE(kept.CompareEventObj(record("ping", 5, true, true)));
  EXPECT_FALSE(kept.CompareEventObj(record("pong", 5, true, false)));
  EXPECT_EQ(kept.ToString(), "target:Row type:ping handler:Listener");
  // Ordering looks at priority alone: the once-only and ignore flags both differ here, yet 5
  // against 5 gives 0.
  EXPECT_EQ(EventDispatcher::Compare(kept, record("ping", 5, false, true)), 0);
  EXPECT_LT(EventDispatcher::Compare(record("ping", -3, false, true), kept), 0);
  EXPECT_GT(EventDispatcher::Compare(kept, record("ping", -3, false, true)), 0);
}

// A gone listener still counts as met, and stays until a registration outside a dispatch prunes it.
TEST_F(EventDispatcherTest, AGoneListenerIsMetUncalledUntilTheNextRegistration) {
  Listen("gone")->Object()->Destroy();
  driver.Step();
  EXPECT_TRUE(bus->DispatchEvent("ping"));
  EXPECT_THAT(heard, IsEmpty());
  // The gone listener keeps its entry but has no name to show; had it not been pruned, the count
  // below would be 2.
  EXPECT_EQ(bus->DispAddEventList(), "DispAddEventList   count :1 \n0:\n");
  Listen("next");
  EXPECT_EQ(bus->DispAddEventList(), "DispAddEventList   count :1 \n0:Listener\n");
}

TEST_F(EventDispatcherTest, HiddenListenersAreReachedOnlyWhenTheyAsk) {
  Listen("gone")->Object()->Destroy();
  const auto asleep = Listen("asleep", {.b_isOnce = true});
  asleep->SetActive(false);
  const auto awake = Listen("awake", {.b_ignoreInvisible = false});
  awake->SetActive(false);
  // The throw is logged and goes no further: the dispatch still drops the once-only "asleep".
  awake->then = [] { throw std::runtime_error("broken"); };
  driver.Step();
  EXPECT_THAT(Ping(), ElementsAre("awake"));
  driver.WaitForText("EventDispatch>DispatchEvent exception :broken");
  EXPECT_FALSE(bus->HasEventListener("ping", asleep, &Listener::OnEvent));  // once only, though not reached
}

}  // namespace
}  // namespace Trovi
