/*
 * Pins down what callbacks and events do when an owner, a listener or the event itself goes away
 * at an awkward moment. Counter derives from Tracked, so destroying one empties the references and
 * callbacks tied to it, and its total shows which calls arrived.
 */
#include "engine/base/callback.h"

#include <gtest/gtest.h>

#include "engine/base/per_run.h"

namespace engine {
namespace {

struct Counter : Tracked {
  void Add(int amount) { total += amount; }
  void Bump() { ++total; }
  int total = 0;
};

TEST(Ref, ReadsAsNullOnceItsTargetIsGoneAndThrowsWhenUsed) {
  auto counter = std::make_unique<Counter>();
  const Ref<Counter> ref = counter.get();
  const Ref<Tracked> base = ref;
  EXPECT_EQ(base.As<Counter>(), counter.get());
  counter.reset();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(base);
  EXPECT_THROW(ref->Bump(), std::logic_error);
}

TEST(Callback, IsEqualByOwnerAndMethod) {
  Counter a, b;
  using Handler = Callback<void(int)>;
  EXPECT_EQ(Handler(&a, &Counter::Add), Handler(&a, &Counter::Add));
  EXPECT_NE(Handler(&a, &Counter::Add), Handler(&b, &Counter::Add));
  // Bump takes no argument while the handler's signature passes an int, so this also shows that a
  // method may leave the arguments out.
  EXPECT_NE(Handler(&a, &Counter::Add), Handler(&a, &Counter::Bump));
}

TEST(Callback, IsSkippedOnceItsOwnerIsGone) {
  auto owner = std::make_unique<Counter>();
  const Callback<int()> answer(owner.get(), [] { return 42; });
  EXPECT_EQ(answer(), 42);
  owner.reset();
  EXPECT_FALSE(answer);
  // A skipped call still has to return something, and that is the value-initialized result, 0 for
  // an int.
  EXPECT_EQ(answer(), 0);
}

TEST(Callback, SurvivesBeingDestroyedWithItsOwnerWhileItRuns) {
  struct Holder : Tracked {
    Action action;
  };
  auto holder = std::make_unique<Holder>();
  std::string seen;
  // The 100 characters outgrow a string's inline buffer, so reading them after the reset needs the
  // closure itself to be kept alive until the call returns.
  holder->action = {holder.get(), [&, text = std::string(100, 'x')] {
                      holder.reset();
                      seen = text;
                    }};
  holder->action();
  EXPECT_EQ(seen.size(), 100u);
}

TEST(Event, ListenersMayBeRemovedAndAddedDuringDispatch) {
  Event<void(int)> event;
  Counter first, removed, added, last;
  event.Add(&first, [&] {
    event.RemoveAll(&first);
    event.Remove(&removed, &Counter::Add);
    event.Add(&added, &Counter::Add);
  });
  event.Add(&removed, &Counter::Add);
  event.Add(&last, &Counter::Add);
  // The first listener changes the list during this dispatch: one still waiting is dropped, and
  // one newly added waits for the next dispatch. So last gets 1 + 10 = 11, but added gets just the
  // 10.
  event(1);
  event(10);
  EXPECT_EQ(removed.total, 0);
  EXPECT_EQ(added.total, 10);
  EXPECT_EQ(last.total, 11);
}

TEST(Event, MayBeDestroyedByAListener) {
  auto event = std::make_unique<Event<>>();
  Counter counter;
  event->Add(&counter, [&] { event.reset(); });
  event->Add(&counter, &Counter::Bump);
  (*event)();
  EXPECT_EQ(counter.total, 0);
}

TEST(PerRun, StartsAfreshInTheNextRun) {
  PerRun<Counter>().Bump();
  Provide(std::make_shared<Counter>());
  EndRun();
  EXPECT_EQ(PerRun<Counter>().total, 0);
  EXPECT_THROW(Use<Counter>(), std::logic_error);
}

}  // namespace
}  // namespace engine
