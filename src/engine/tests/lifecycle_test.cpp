/*
 * Tests the order in which a frame runs hooks, routines, tweens and destruction, and how scenes
 * and background work fit between frames. Probe components write each hook they receive into a
 * journal, which the tests compare as one string; TakeJournal empties it, so each comparison
 * covers what happened since the last. Time moves only as the Driver steps it, except where the
 * tests measure real time.
 */
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/background.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"
#include "engine/tests/probe.h"
#include "engine/ui/pointer_events.h"
#include "support/driver.h"

namespace engine {
namespace {

class Clickable : public Component, public PressHandler {
 public:
  // `clicked` must be set before a tap, as calling an empty std::function throws.
  void OnPointerClick(const PointerEvent&) override { clicked(); }
  std::function<void()> clicked;
};

class LifecycleTest : public testing::Test {
 protected:
  // Templates name components by text in `script`, so the types are registered before any template
  // is made.
  LifecycleTest() { RegisterComponents<Probe, Clickable>(); }

  // A parent with one active child and one hidden child, whose hooks stay silent until it is
  // activated.
  Ref<SceneObject> MakeFamily() {
    return SceneObject::Instantiate(driver.Template(R"(
      Group { objectName: "a"; script: "Probe"
        Group { objectName: "b"; script: "Probe" }
        Group { objectName: "off"; script: "Probe"; visible: false } })"));
  }
  // `act` is run with each journal entry, from inside the hook, and so can change the tree or
  // throw there. TearDown clears it before the driver member is destroyed, so that hooks run by
  // that no longer reach a finished test's lambda.
  static void During(std::function<void(Probe&, const std::string&)> act) { PerRun<Probe::Journal>().during = act; }
  void TearDown() override { During(nullptr); }

  Driver driver;
};

TEST_F(LifecycleTest, HooksRunInOrder) {
  const Ref<SceneObject> a = MakeFamily();
  EXPECT_EQ(Probe::TakeJournal(), "a.Awake a.Enable b.Awake b.Enable ");
  driver.Step();
  // Each phase goes through the whole family before the next begins.
  EXPECT_EQ(Probe::TakeJournal(), "a.Start b.Start a.Update b.Update a.Late b.Late ");

  a->Child("off")->SetActive(true);
  a->SetActive(false);
  driver.Step();
  // "off" wakes when first activated, but is inactive again by the frame, so it gets neither Start
  // nor Update.
  EXPECT_EQ(Probe::TakeJournal(), "off.Awake off.Enable a.Disable b.Disable off.Disable ");

  a->Destroy();
  // Destroy takes effect in the next frame; until then the reference holds. No Disable follows,
  // since all three were disabled already.
  EXPECT_TRUE(a);
  driver.Step();
  EXPECT_EQ(Probe::TakeJournal(), "a.Destroy b.Destroy off.Destroy ");
  EXPECT_FALSE(a);
}

TEST_F(LifecycleTest, AFrameRunsItsPhasesInOrder) {
  const Ref<Probe> probe = SceneObject::Create("p")->AddComponent<Probe>();
  const auto routine = [](Ref<Probe> probe) -> Routine {
    co_await NextFrame();
    probe->Note("Routine");
    co_await EndOfFrame();
    probe->Note("EndOfFrame");
  };
  probe->StartRoutine(routine(probe));
  Tween::Run(probe, 1, {probe, [&] { probe->Note("Tween"); }});
  CallNextFrame({probe, [&] { probe->Note("IO"); }});
  // Asked for before the frame, yet the object goes through every phase, because destruction comes
  // last.
  probe->Object()->Destroy();
  // Drops the Awake and Enable of the setup, leaving just the frame.
  Probe::TakeJournal();
  driver.Step();
  EXPECT_EQ(Probe::TakeJournal(), "p.IO p.Start p.Update p.Routine p.Tween p.Late p.EndOfFrame p.Disable p.Destroy ");
}

TEST_F(LifecycleTest, HooksMayChangeTheTree) {
  During([](Probe& probe, const std::string& entry) {
    // "b" is switched off before its own turn to wake, so it leaves no entry at all.
    if (entry == "a.Awake") probe.Child("b")->SetActive(false);
    if (entry == "a.Update") probe.Object()->Destroy();
    // An object made and destroyed inside a Destroy hook still gets its full end, without ever
    // having started.
    if (entry == "a.Destroy") SceneObject::Create("heir")->AddComponent<Probe>()->Object()->Destroy();
  });
  MakeFamily();
  driver.Step(2);
  EXPECT_EQ(Probe::TakeJournal(),
            "a.Awake a.Enable a.Start a.Update a.Late a.Disable a.Destroy "
            "heir.Awake heir.Enable heir.Disable heir.Destroy ");
}

TEST_F(LifecycleTest, AnExceptionEndsOnlyTheHookThatThrew) {
  driver.ExpectFault("boom");
  MakeFamily();
  During([](Probe&, const std::string& entry) {
    if (entry == "a.Update") throw std::runtime_error("boom");
  });
  driver.Step();
  // The entry is written before the throw, so a.Update is there. "b" is still updated, and "a"
  // itself goes on to its Late.
  EXPECT_TRUE(Probe::TakeJournal().ends_with("a.Update b.Update a.Late b.Late "));
}

TEST_F(LifecycleTest, ASceneIsReplacedFromInsideAClickHandler) {
  driver.Template(R"(Group { Group { objectName: "next"; script: "Probe" } })", "scenes/Next");
  const Ref<SceneObject> kept = SceneObject::Create("kept");
  kept->KeepAcrossScenes();
  const Ref<SceneObject> screen = driver.Show(R"(Canvas {
    Item { objectName: "Go"; property string script: "Clickable"; property bool blocksPointer: true; anchors.fill: parent } })");
  // The function that runs here belongs to the scene it replaces, so that scene has to outlast the
  // call; by the time Tap returns it is gone.
  screen->Child<Clickable>("Go")->clicked = [] { Scenes::Load("Next"); };
  driver.Tap("Go");
  EXPECT_FALSE(screen);
  EXPECT_TRUE(kept);
  EXPECT_EQ(Scenes::CurrentName(), "Next");
  EXPECT_EQ(Probe::TakeJournal(), "next.Awake next.Enable ");
}

TEST_F(LifecycleTest, AHeldBackSceneWaitsAtNineTenths) {
  driver.Template("Group {}", "scenes/Next");
  const Ref<SceneObject> old = SceneObject::Create("old");
  const int arrivals = Scenes::Arrivals();
  const auto load = Scenes::Load("Next", Scenes::Activation::HeldBack);
  // Ten frames are ample for an empty template, so what keeps the load at 0.9 is the missing
  // permission. The old scene lives on and no arrival is counted until AllowActivation and one
  // more frame.
  driver.Step(10);
  EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
  EXPECT_TRUE(old);
  EXPECT_TRUE(Scenes::IsLoading());
  EXPECT_EQ(Scenes::Arrivals(), arrivals);
  load->AllowActivation();
  driver.Step();
  EXPECT_TRUE(load->IsDone());
  EXPECT_FALSE(old);
  EXPECT_FALSE(Scenes::IsLoading());
  EXPECT_EQ(Scenes::Arrivals(), arrivals + 1);
}

TEST_F(LifecycleTest, BackgroundWorkReportsOnlyToALivingOwner) {
  Tracked living;
  auto gone = std::make_unique<Tracked>();
  int sum = 0;
  for (Tracked* owner : {&living, gone.get()}) {
    RunInBackground<int>([] { return 7; }, {owner, [&](int value) { sum += value; }});
  }
  // The owner goes before any frame has passed, so its report cannot have been delivered yet. Its
  // work may still run, but the sum is 7 and not 14.
  gone.reset();
  driver.WaitForIdle();
  EXPECT_EQ(sum, 7);
}

// A real-time host hears of each awaited answer from the thread that ends it and hands the answers over between
// frames, in the order they came; what else has finished, even before them, waits for the frame.
TEST_F(LifecycleTest, AwaitedAnswersAreHandedOverBetweenFramesAndTheRestAtTheFrame) {
  // Atomic, as the waker is called on the thread that finishes the work.
  std::atomic<int> wakes = 0;
  Background::SetWaker([&] { ++wakes; });
  std::vector<std::string> order;
  const PendingWork brief, first = PendingWork::Awaited(), second = PendingWork::Awaited();
  std::thread([&] {
    brief.Finish([&] { order.push_back("brief"); });
    first.Finish([&] { order.push_back("first"); });
    second.Finish([&] { order.push_back("second"); });
  }).join();
  // Two and not three: the plain `brief` wakes nobody, though it finished first. Its callback
  // waits for the step below.
  EXPECT_EQ(wakes, 2);
  Background::DeliverAwaited();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  driver.Step();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "brief"}));
  // The waker refers to the local `wakes`, so it must be gone before the test returns.
  Background::SetWaker(nullptr);
}

// A driver that holds its frames for I/O holds each for brief work until that ends, but goes on beside lasting work,
// a frame's time a frame in real time; how long the oldest open work has run is told either way.
TEST(HeldFramesTest, BriefWorkHoldsAFrameAndLastingWorkLetsFramesGoOn) {
  using namespace std::chrono_literals;
  Driver driver({.awaitsIo = true});
  const auto secondsOf = [](const std::function<void()>& act) {
    const auto start = std::chrono::steady_clock::now();
    act();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  {
    // The work stays open until the end of this block, which is what ends it for the checks after
    // it.
    const PendingWork lasting = PendingWork::Lasting();
    EXPECT_TRUE(Background::HasLastingWork());
    const double took = secondsOf([&] { driver.Step(6); });
    // Six frames need at least five frame times between them, about 0.083 s; the upper bound shows
    // that they did not wait for the work to end.
    EXPECT_GE(took, 5 * Time::kFrame);
    EXPECT_LT(took, 5);
    // The work was opened before the stopwatch started, so it has been open at least as long.
    EXPECT_GE(Background::LongestOpen(), took);
  }
  EXPECT_FALSE(Background::HasLastingWork());
  EXPECT_EQ(Background::LongestOpen(), 0);

  RunInBackground([] { std::this_thread::sleep_for(300ms); });
  // The work sleeps 0.3 s; the lower bound leaves room for what passes of it before the stopwatch
  // starts.
  EXPECT_GE(secondsOf([&] { driver.Step(); }), 0.25);
  EXPECT_FALSE(Background::HasLastingWork());
}

}  // namespace
}  // namespace engine
