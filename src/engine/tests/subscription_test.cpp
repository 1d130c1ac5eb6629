/*
 * Checks that a subscription ties listeners to an event or a callback field for as long as both
 * sides want it. The tests end it from each direction, by destroying the holder, destroying the
 * event, calling End, or ending it in the middle of a raise, and count what is still heard.
 */
#include "engine/base/subscription.h"

#include <gtest/gtest.h>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "support/driver.h"

namespace engine {
namespace {

// A screen that listens to something that outlives it.
class Listener : public Component {
 public:
  void Join(Event<void(int)>& event) { events.Add(event, this, &Listener::Heard); }
  void Heard(int value) { heard.push_back(value); }

  Subscription events;
  std::vector<int> heard;
};

// A tracked owner that is no component, so a subscription can be tested without a scene object.
struct Helper : Tracked {
  void Heard() { ++count; }
  Subscription events;
  int count = 0;
};

class SubscriptionTest : public testing::Test {
 protected:
  Driver driver;
};

TEST_F(SubscriptionTest, EndsWithTheComponentThatHoldsIt) {
  Event<void(int)> lasting;
  const Ref<Listener> listener = SceneObject::Create("screen")->AddComponent<Listener>();
  listener->Join(lasting);
  lasting(1);
  EXPECT_EQ(listener->heard, std::vector{1});

  listener->Object()->Destroy();
  driver.Step();
  EXPECT_FALSE(listener);
  EXPECT_FALSE(lasting.HasListeners());
  lasting(2);  // would reach a destroyed screen
}

// One call through the event and one through the field make 2. The event is gone before End runs,
// while the field still exists and must be emptied.
TEST_F(SubscriptionTest, OutlivesWhatItJoined) {
  Helper helper;
  Action field;
  {
    auto event = std::make_unique<Event<>>();
    helper.events.Add(*event, &helper, &Helper::Heard);
    helper.events.Set(field, &helper, &Helper::Heard);
    (*event)();
  }
  field();
  EXPECT_EQ(helper.count, 2);
  helper.events.End();  // touches neither the destroyed event nor the field
  field();
  EXPECT_EQ(helper.count, 2);
  EXPECT_FALSE(field);
}

TEST_F(SubscriptionTest, EndsEarlyAndJoinsAgain) {
  Event<> entered;
  Callback<int()> answer;
  Helper state;
  const auto join = [&] {
    state.events.Add(entered, &state, &Helper::Heard);
    // Once ended, the field is empty and calling it gives the int's default of 0, not 7.
    state.events.Set(answer, &state, [] { return 7; });
  };
  join();
  state.events.End();
  EXPECT_FALSE(state.events.Active());
  entered();
  EXPECT_EQ(state.count, 0);
  EXPECT_EQ(answer(), 0);

  join();
  entered();
  EXPECT_EQ(state.count, 1) << "joined once, heard once";
  EXPECT_EQ(answer(), 7);
}

TEST_F(SubscriptionTest, ListenersMayRaiseTheEventAgainOrEndTheirSubscription) {
  Event<void(int)> event;
  Subscription events;
  std::vector<std::string> heard;
  Helper owner;
  events.Add(event, &owner, [&](int depth) {
    heard.push_back("first " + std::to_string(depth));
    // Raised again from inside itself, before the second listener has had its turn at depth 0.
    if (depth == 0) event(1);
    if (depth == 1) events.End();
  });
  events.Add(event, &owner, [&](int depth) { heard.push_back("second " + std::to_string(depth)); });

  event(0);
  // The inner raise ends both; the outer one, still under way, then skips the second.
  EXPECT_EQ(heard, (std::vector<std::string>{"first 0", "first 1"}));
  event(0);
  EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
}  // namespace engine
