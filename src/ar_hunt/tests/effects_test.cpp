/*
 * Exercises the effect pool and the animation timelines that drive it. The pool tests share a
 * fixture that writes small templates, loads a scene holding an EffectManager, then plays and
 * stops effects while watching the idle and playing counts. The timeline tests need no scene: they
 * parse XML, choose a clip with Play, and pass positions to AnimatorUpdate, which hands due
 * entries to the OnAniEvent handler. Play has to come before AnimatorUpdate, since it fills the
 * list of pending entries that a pass consumes.
 */
#include <clocale>

#include <gmock/gmock.h>

#include "ar_hunt/effects/effect_base.h"
#include "ar_hunt/effects/effect_manager.h"
#include "ar_hunt/module.h"
#include "ar_hunt/timeline/ani_event_data_component.h"
#include "ar_hunt/timeline/ani_event_process.h"
#include "core/module.h"
#include "core/util/util.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/world/particle_system.h"
#include "platform/files.h"
#include "support/driver.h"
#include "support/temp_folder.h"

namespace Trovi {
namespace {

using enum AniEventBase::EVENT_TYPE;
using Entry = AniEventDataComponent::Entry;

// A scene with a pool that warms up one template, and three effects it can load.
class EffectPoolTest : public testing::Test {
 protected:
  // The templates and the scene refer to their scripts by name, so both modules are registered
  // before anything is loaded.
  EffectPoolTest() {
    RegisterCoreModule();
    RegisterArHuntModule();
    driver.Template(R"(import kit3d
        Group3D { Particles { count: 3; life: 0.3; playOnEnable: false } })",
                    "effect/spark");
    // A looping effect never runs out of particles, so it stays in the playing count until a test
    // stops, destroys or clears it.
    driver.Template(R"(import kit3d
        Group3D { Particles { count: 3; life: 0.3; loop: true; playOnEnable: false } })",
                    "effect/loop");
    // Its animator says "end" a second after it starts, long after its particles died.
    driver.Template(R"(import kit3d
        Animator {
          script: "AniEventProcess"
          Particles { count: 3; life: 0.2; playOnEnable: false }
          Clip { name: "Idle"; duration: 1; events: [{ time: 1, name: "OnEvent", text: "2,end" }] }
        })",
                    "effect/timed");
    // The cache list names just "effect/spark", so that template starts with one idle instance
    // while the others are loaded by their first Play. The carrier at x 3 and its hand at y 1 give
    // the hand the world position (3, 1, 0).
    driver.Template(R"(import kit3d
      Group {
        Group { objectName: "Effects"; script: "EffectManager"; property string cacheList: "effect/spark" }
        Group3D { objectName: "Carrier"; script: "AniEventProcess"; x: 3; Group3D { objectName: "Hand"; y: 1 } }
      })",
                    "scenes/EffectScene");
    // Loading takes several frames, and the pool is taken from the loaded scene, so the instance
    // is fetched after the load reports that it is done.
    const auto load = Scenes::Load("EffectScene");
    driver.WaitUntil([&] { return load->IsDone(); });
    pool = EffectManager::Instance();
  }

  // The kind of record decides what Play does: this one starts the particles, whereas a plain
  // EffectParamBase merely makes the object active. It is passed by pointer.
  Ref<SceneObject> Play(const std::string& name) { return pool->Play(name, &ParticlePullSystem::Param()); }
  static Ref<EffectBase> Effect(const Ref<SceneObject>& object) { return object->GetComponent<EffectBase>(); }

  // Declared before the pool reference, so the engine is up before the constructor's body runs and
  // is torn down after the reference is gone.
  Driver driver;
  Ref<EffectManager> pool;
};

TEST_F(EffectPoolTest, HandsOutIdleEffectsLastInFirstOutWhateverTheCaseOfTheName) {
  EXPECT_TRUE(pool->IsParticle("EFFECT/SPARK"));
  EXPECT_EQ(pool->IdleCount("effect/spark"), 1u);
  // An empty or unknown name yields a null reference, and the failed lookup must not leave the
  // name registered as a particle.
  EXPECT_FALSE(Play(""));
  EXPECT_FALSE(Play("effect/none"));
  EXPECT_FALSE(pool->IsParticle("effect/none"));

  const Ref<SceneObject> first = Play("Effect/Spark");
  // The one warmed instance is already out, so this call has to create another; different
  // spellings of the name still share one count.
  const Ref<SceneObject> second = Play("effect/spark");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(pool->PlayingCount("effect/spark"), 2u);
  // The second is stopped before the first, so the first lies on top of the idle stack and is the
  // one the next Play returns. A queue would return the second.
  Effect(second)->Stop();
  Effect(first)->Stop();
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_EQ(Play("effect/spark"), first);

  // A template file keeps its capitals, which the lower-cased name that no cache list names still finds.
  ASSERT_TRUE(Play("Effect/TeleportVideoParticles"));
  EXPECT_TRUE(pool->IsParticle("effect/teleportvideoparticles"));
}

// If the second Stop put the effect on the idle stack again, the count would be 2 and two later
// callers would receive the same object.
TEST_F(EffectPoolTest, AnEffectStoppedTwiceIsHandedOutOnce) {
  const Ref<SceneObject> effect = Play("effect/spark");
  Effect(effect)->Stop();
  Effect(effect)->Stop();
  EXPECT_EQ(pool->IdleCount("effect/spark"), 1u);
  const Ref<SceneObject> again = Play("effect/spark");
  EXPECT_EQ(again, effect);
  // The single idle instance is out again, so this call must produce a different object.
  EXPECT_NE(Play("effect/spark"), again);
}

TEST_F(EffectPoolTest, AnEffectDestroyedWithItsParentLeavesThePool) {
  const Ref<SceneObject> parent = SceneObject::Create("Follower");
  const Ref<SceneObject> effect = Play("effect/loop");
  // Parenting the effect to a foreign object takes its lifetime out of the pool's hands:
  // destroying the parent destroys the effect too.
  effect->SetParent(parent);
  parent->Destroy();
  // Destruction is given a frame to complete before the reference is tested; a reference to a
  // destroyed object then reads as false.
  driver.Step();
  EXPECT_FALSE(effect);
  EXPECT_EQ(pool->PlayingCount("effect/loop"), 0u);
  // Clear runs after an effect has vanished by itself, so it must cope with that and still forget
  // the untouched "effect/spark".
  pool->Clear();
  driver.Step();
  EXPECT_FALSE(pool->IsParticle("effect/spark"));
}

// Any other record only shows the effect; Clear takes the effects that still play as well as the idle ones.
TEST_F(EffectPoolTest, AnotherRecordShowsTheEffectWithoutRestartingItAndClearTakesThePlayingOnes) {
  const EffectBase::EffectParamBase other;
  const Ref<SceneObject> shown = pool->Play("effect/spark", &other);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(shown->ActiveSelf());
  // The template has playOnEnable off, so becoming active starts no particles. One that is alive
  // here would mean that Play had started it despite the record's type.
  EXPECT_FALSE(shown->GetComponentInChildren<ParticleSystem>()->IsAlive());
  const Ref<SceneObject> looping = Play("effect/loop");
  ASSERT_TRUE(looping);
  pool->Clear();
  driver.Step();
  EXPECT_FALSE(shown);
  EXPECT_FALSE(looping);
  EXPECT_FALSE(pool->IsParticle("effect/loop"));
}

TEST_F(EffectPoolTest, AnEffectReturnsWhenItsParticlesDieOrItsTimelineEnds) {
  const Ref<SceneObject> plain = Play("effect/spark");
  const Ref<SceneObject> timed = Play("effect/timed");
  const Ref<SceneObject> looping = Play("effect/loop");
  // At 0.5 s the spark's 0.3 s particles are dead and it has returned. The timed effect's
  // particles died at 0.2 s, but its "end" event comes at 1 s, so it is still out.
  driver.Wait(0.5);
  EXPECT_FALSE(plain->ActiveSelf());
  EXPECT_TRUE(timed->ActiveSelf());
  // This brings the total to 1.2 s, past the timed effect's event at 1 s. The looping effect has
  // neither an end event nor particles that run out.
  driver.Wait(0.7);
  EXPECT_FALSE(timed->ActiveSelf());
  EXPECT_TRUE(looping->ActiveSelf());
  EXPECT_EQ(pool->IdleCount("effect/timed"), 1u);
}

// A timeline on a part that is switched off never plays, so the effect does not wait for its "end".
TEST_F(EffectPoolTest, ATimelineOnAPartThatIsOffIsNotWaitedFor) {
  driver.Template(R"(import kit3d
      Group3D {
        Particles { count: 3; life: 0.2; playOnEnable: false }
        Animator {
          visible: false; script: "AniEventProcess"
          Clip { name: "Idle"; duration: 1; events: [{ time: 1, name: "OnEvent", text: "2,end" }] }
        }
      })",
                  "effect/hidden_timeline");
  const Ref<SceneObject> effect = Play("effect/hidden_timeline");
  ASSERT_TRUE(effect);
  // The particles last 0.2 s and would free the effect soon after. If the pool waited for the
  // hidden animator's event, the object would stay active past the limit.
  driver.WaitUntil([&] { return !effect->ActiveSelf(); }, 3);
  EXPECT_EQ(pool->IdleCount("effect/hidden_timeline"), 1u);
}

// A part of an effect that its caller destroyed is gone from it: the effect still goes back to the pool, and plays
// again with what is left.
TEST_F(EffectPoolTest, AnEffectThatLostAPartStillReturnsAndPlaysAgain) {
  driver.Template(R"(import kit3d
      Group3D {
        Particles { objectName: "Kept"; count: 3; life: 0.2; playOnEnable: false }
        Group3D { objectName: "Lost"; Particles { count: 3; life: 0.2; playOnEnable: false }
          Animator { Clip { name: "Idle"; duration: 1 } } }
      })",
                  "effect/two_parts");
  const Ref<SceneObject> effect = Play("effect/two_parts");
  ASSERT_TRUE(effect);
  // This removes a particle system and an animator together, both of which belonged to the effect
  // when it was started. Neither may be waited for or restarted from now on.
  Util::GetChildObject(effect, "Lost")->Destroy();
  driver.WaitUntil([&] { return !effect->ActiveSelf(); }, 3);
  // The same object must come back, which shows that it was returned to the pool rather than
  // discarded for being incomplete.
  ASSERT_EQ(Play("effect/two_parts"), effect);
  EXPECT_TRUE(Util::GetChildObject(effect, "Kept")->GetComponent<ParticleSystem>()->IsAlive());
}

TEST_F(EffectPoolTest, AnEffectEventPlaysAtTheCarrierOrOnItsDummyAndIgnoresWhatItCannotRead) {
  const Ref<AniEventProcess> process = SceneObject::FindAnywhere("Carrier")->GetComponent<AniEventProcess>();
  process->OnEvent("1,0,1,Hand,effect/loop");
  ASSERT_EQ(pool->PlayingCount("effect/loop"), 1u);
  // The hand has no children in the scene, so its first child is the effect just played. Its
  // position equals the hand's own, (3, 1, 0), so it sits there without an offset.
  const Ref<SceneObject> onHand = SceneObject::FindAnywhere("Hand")->Children().at(0);
  EXPECT_EQ(onHand->Position(), Vector3(3, 1, 0));
  // No such dummy: the carrier itself holds it.
  process->OnEvent("1,0,1,Foot,effect/loop");
  // The two children are the hand from the scene and the effect that fell back to the carrier.
  EXPECT_EQ(SceneObject::FindAnywhere("Carrier")->Children().size(), 2u);
  // The shorter form names no dummy, just the effect, and brings the playing count to 3.
  process->OnEvent("1,1,effect/loop");
  EXPECT_EQ(pool->PlayingCount("effect/loop"), 3u);
  // These texts are empty, cut short, not numeric where a number belongs, or name an effect that
  // does not exist. Each must leave the count at 3.
  for (const char* text : {"", "x", "3,1", "1", "1,0,1", "1,0,1,Hand", "1,0,x,Hand,effect/loop", "1,1,effect/none"}) {
    process->OnEvent(text);
  }
  EXPECT_EQ(pool->PlayingCount("effect/loop"), 3u);
}

TEST(AniEventTest, SlowMotionAndNodeTextsApplyAndOthersAreIgnored) {
  const Driver engine;
  const Ref<SceneObject> model = SceneObject::Create("Model");
  const Ref<AniEvent> events = model->AddComponent<AniEvent>();
  events->DoEvent("SlowStart,0.25");
  // 0.25 is exact in binary floating point, so the scale can be compared without a tolerance.
  EXPECT_EQ(Time::Scale(), 0.25);
  events->DoEvent("NodeStart,Dummy_Hand");
  EXPECT_EQ(
      static_cast<const AniEvent::AniEventNodeStartData*>(events->Data(AniEvent::EventType::NodeStart))->DummyName,
      "Dummy_Hand");
  EXPECT_EQ(Time::Scale(), 0.25);
  // Names are matched with their case, so "slowend" is no event, and neither the enumerator name
  // "MaxType" nor the number 7 is accepted.
  for (const char* ignored : {"7", "MaxType", "slowend", ""}) events->DoEvent(ignored);
  EXPECT_EQ(Time::Scale(), 0.25);
  // A scale that no float holds is no number: it keeps the last one, rather than make every scaled clock infinite.
  events->DoEvent("SlowStart,1e39");
  EXPECT_EQ(Time::Scale(), 0.25);
  // An event can be given by number as well as by name; this one puts the time scale back to 1.
  events->DoEvent("1");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST(TimelineFile, WhatIsWrittenLoadsBackTheSame) {
  const Driver engine;
  AniEventDataComponent timeline;
  // The input mixes two sets of element names, Ani/Event/EventInfo and Clip/Moment/Info, and has a
  // clip without a name as well as an unknown event type.
  ASSERT_TRUE(timeline.Parse(R"(<?xml version="1.0" encoding="UTF-8"?>
      <AniEvent>
        <Ani Name="Attack"><Event Time="0.1"><EventInfo EventType="Slow_Start" TimeScale="0.3"/></Event>
          <Event Time="0.5"><EventInfo EventType="Node_Start" DummyName="Hand"/><EventInfo EventType="Ani_Attack"/></Event>
          <Event Time="0.7"><EventInfo EventType="Unknown"/></Event></Ani>
        <Clip Name="Idle"><Moment Time="1"><Info EventType="Ani_End"/></Moment></Clip>
        <Ani><Event Time="0"><EventInfo EventType="Ani_End"/></Event></Ani>
      </AniEvent>)"));
  const platform::TempFolder folder;
  timeline.Save(folder / "anievent.xml");
  const std::string written = platform::Files::ReadText(folder / "anievent.xml");
  AniEventDataComponent again;
  ASSERT_TRUE(again.Parse(written));
  // The second writing is compared with the first, not with the input, because loading drops the
  // unknown event and the source's layout is not kept.
  EXPECT_EQ(again.Write(), written);
  EXPECT_TRUE(again.HasClip("Idle"));
  again.Play("Attack");
  // The entry of unknown events was dropped.
  ASSERT_EQ(again.CurAniEventList().size(), 2u);
  // The cast yields null if the event came back as another type, which the next assertion catches
  // before the pointer is used.
  const auto* slow = dynamic_cast<const Trovi::AniSlowStartEvent*>(again.CurAniEventList()[0]->EventList[0].get());
  ASSERT_TRUE(slow);
  EXPECT_FLOAT_EQ(slow->TimeScale(), 0.3f);
  // The Trovi:: prefix selects the class. The bare name is also an enumerator, brought in by the
  // using-enum declaration, and is used that way in the count checks.
  const auto* node = dynamic_cast<const Trovi::AniNodeStartEvent*>(again.CurAniEventList()[1]->EventList[0].get());
  ASSERT_TRUE(node);
  EXPECT_EQ(node->DummyName(), "Hand");
  EXPECT_EQ(again.GetCurAnimEventCount(AniAttackEvent), 1);
}

// Entries fire in file order, once each, and a handler that says stop leaves everything of its pass pending.
TEST(TimelineFile, APassFiresInFileOrderAndAStoppedPassFiresAgain) {
  const Driver engine;
  AniEventDataComponent timeline;
  ASSERT_TRUE(timeline.Parse(R"(<AniEvent><Ani Name="Hit">
        <Event Time="0.5"><EventInfo EventType="Ani_Attack"/></Event>
        <Event Time="0.1"><EventInfo EventType="Ani_End"/></Event>
        <Event Time="0.9"><EventInfo EventType="Game_Result"/></Event></Ani></AniEvent>)"));
  std::vector<std::string> fired;
  bool stopAtEnd = true;
  // The handler returns true to let the pass go on and false to stop it. Here it stops at Ani_End
  // for as long as stopAtEnd is set.
  timeline.OnAniEvent = {&timeline, [&](const AniEventBase& event) {
                           fired.emplace_back(AniEventBase::EVENT_TYPE_NAME[static_cast<size_t>(event.EventType())]);
                           return !(stopAtEnd && event.EventType() == AniEndEvent);
                         }};
  timeline.Play("Hit");
  // Position 0.6 makes the entries at 0.5 and 0.1 due. They fire as written in the file, so the
  // later time comes first.
  timeline.AnimatorUpdate(0.6f);
  EXPECT_EQ(fired, (std::vector<std::string>{"Ani_Attack", "Ani_End"}));
  // All three entries stay pending, including Ani_Attack, whose handler call had returned true:
  // fired entries are removed when the pass completes, not one by one.
  EXPECT_EQ(timeline.CurAniEventList().size(), 3u);

  stopAtEnd = false;
  fired.clear();
  timeline.AnimatorUpdate(0.6f);
  EXPECT_EQ(fired, (std::vector<std::string>{"Ani_Attack", "Ani_End"}));
  ASSERT_EQ(timeline.CurAniEventList().size(), 1u);
  timeline.AnimatorUpdate(0.95f);
  // Nothing is pending by now, so the total stays at 3: two from the repeated pass and Game_Result
  // from the pass at 0.95.
  timeline.AnimatorUpdate(1);
  EXPECT_EQ(fired.back(), "Game_Result");
  EXPECT_EQ(fired.size(), 3u);
  EXPECT_TRUE(timeline.CurAniEventList().empty());
}

// Entries of one time fire in file order, and the count is of events, also of several within one entry.
TEST(TimelineFile, EqualTimesFireInFileOrderAndTheCountIsOfPendingEvents) {
  const Driver engine;
  AniEventDataComponent timeline;
  ASSERT_TRUE(timeline.Parse(R"(<AniEvent><Ani Name="Attack">
        <Event Time="0.3"><EventInfo EventType="Node_Start" DummyName="Hand_L"/>
          <EventInfo EventType="Node_Start" DummyName="Hand_R"/></Event>
        <Event Time="0.3"><EventInfo EventType="Node_Start" DummyName="Chest"/></Event>
        <Event Time="0.8"><EventInfo EventType="Node_Start" DummyName="Head"/></Event></Ani></AniEvent>)"));
  std::vector<std::string> fired;
  timeline.OnAniEvent = {&timeline, [&](const AniEventBase& event) {
                           fired.push_back(static_cast<const Trovi::AniNodeStartEvent&>(event).DummyName());
                           return true;
                         }};
  timeline.Play("Attack");
  // Three entries hold four events: two in the first, one in each of the others.
  EXPECT_EQ(timeline.GetCurAnimEventCount(AniNodeStartEvent), 4);
  timeline.AnimatorUpdate(0.5f);
  EXPECT_EQ(fired, (std::vector<std::string>{"Hand_L", "Hand_R", "Chest"}));
  // The two entries at 0.3 are gone with their three events, leaving just "Head" at 0.8.
  EXPECT_EQ(timeline.GetCurAnimEventCount(AniNodeStartEvent), 1);
  // Choosing a clip that does not exist empties the pending list instead of keeping the previous
  // clip's entries.
  timeline.Play("Unknown");
  EXPECT_EQ(timeline.GetCurAnimEventCount(AniNodeStartEvent), 0);
}

// A handler that starts another clip hands the pass to that clip's entries, from the next position on; what fired of
// the first clip is not looked for among them.
TEST(TimelineFile, AClipStartedByAHandlerTakesThePassOnAtTheNextPosition) {
  const Driver engine;
  AniEventDataComponent timeline;
  ASSERT_TRUE(timeline.Parse(R"(<AniEvent>
        <Ani Name="Attack"><Event Time="0.1"><EventInfo EventType="Ani_Attack"/></Event></Ani>
        <Ani Name="Damage"><Event Time="0.1"><EventInfo EventType="Ani_End"/></Event>
          <Event Time="0.2"><EventInfo EventType="Game_Result"/></Event>
          <Event Time="0.9"><EventInfo EventType="Node_Start" DummyName="Hand"/></Event></Ani></AniEvent>)"));
  std::vector<std::string> fired;
  timeline.OnAniEvent = {&timeline, [&](const AniEventBase& event) {
                           fired.emplace_back(AniEventBase::EVENT_TYPE_NAME[static_cast<size_t>(event.EventType())]);
                           // Play replaces the pending list while AnimatorUpdate is still walking
                           // it, so the walk must not hold on to entries of the old list.
                           if (event.EventType() == AniAttackEvent) timeline.Play("Damage");
                           return true;
                         }};
  timeline.Play("Attack");
  timeline.AnimatorUpdate(0.5f);
  // Ani_Attack fired at position 0, so the pass continues at position 1 of "Damage". That skips
  // Ani_End, though it is due at 0.1, fires Game_Result at 0.2 and leaves the entry at 0.9.
  EXPECT_EQ(fired, (std::vector<std::string>{"Ani_Attack", "Game_Result"}));
  ASSERT_EQ(timeline.CurAniEventList().size(), 2u);
  EXPECT_EQ(timeline.GetCurAnimEventCount(AniNodeStartEvent), 1);
  // A new pass starts from position 0 again, so the skipped Ani_End fires now and just the entry
  // at 0.9 is left.
  timeline.AnimatorUpdate(0.5f);
  EXPECT_EQ(fired.back(), "Ani_End");
  EXPECT_EQ(timeline.CurAniEventList().size(), 1u);
}

// The application takes the desktop's C locale, whose decimal comma must not change what the file's numbers say.
TEST(TimelineFile, NumbersReadWithAPointUnderACommaLocale) {
  const Driver engine;
  // The name is copied into a string because a later setlocale call may overwrite the buffer it
  // returns.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "this machine has no decimal-comma locale";
  AniEventDataComponent timeline;
  const bool read = timeline.Parse(R"(<AniEvent><Ani Name="Attack">
        <Event Time="0.75"><EventInfo EventType="Slow_Start" TimeScale="0.4"/></Event></Ani></AniEvent>)");
  // The locale belongs to the whole process, so it is restored before the first assertion: a
  // failing ASSERT leaves the test at once and would pass the comma on to later tests.
  std::setlocale(LC_NUMERIC, before.c_str());
  ASSERT_TRUE(read);
  timeline.Play("Attack");
  ASSERT_EQ(timeline.CurAniEventList().size(), 1u);
  const Entry* entry = timeline.CurAniEventList()[0];
  // A parser that followed the locale would stop at the point and read 0 here.
  EXPECT_FLOAT_EQ(entry->Time, 0.75f);
  EXPECT_FLOAT_EQ(static_cast<const Trovi::AniSlowStartEvent&>(*entry->EventList[0]).TimeScale(), 0.4f);
}

}  // namespace
}  // namespace Trovi
