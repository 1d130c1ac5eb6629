/*
 * Runs whole scene switches frame by frame and checks what the player and the listeners meet on
 * the way. The fixture's `heard` list is shared: it takes the name of each scene as it loads, and
 * the `Note` callbacks add to the same list, so one comparison proves the order of loads,
 * callbacks and events. `ChangeScene` only asks for a switch, so a test steps the driver until
 * `IsSwitching` is false before it looks at the outcome. The later tests cover the managers: how
 * each kind is made, found, and lost with its object or its scene.
 */
#include <algorithm>
#include <stdexcept>

#include "core/popup/notices.h"
#include "core/popup/popup_list_manager.h"
#include "core/scene/application_pause_manager.h"
#include "core/scene/loading_scene_ctl.h"
#include "core/scene/scene_controller.h"
#include "core/singleton.h"
#include "core/tests/frame_test.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"

namespace Trovi {
namespace {

using testing::ElementsAre;

class SceneSwitchTest : public FrameTest {
 protected:
  SceneSwitchTest() {
    for (const char* scene : {"MainScene", "PibboFindTokenScene", "SplashScene_new"}) DefineScene(scene);
    Scenes::OnLoaded().Add(this, [this](const std::string& scene) { heard.push_back(scene); });
  }
  // One wait covers queued switches too, since `IsSwitching` stays true until the last of them is
  // over.
  void WaitForSwitch() {
    driver.WaitUntil([&] { return !scenes->IsSwitching(); });
  }

  Ref<SceneController> scenes = SceneController::GetInstance();
};

TEST_F(SceneSwitchTest, ASwitchIsCoveredFromStartToEnd) {
  const auto listener = scenes->Object()->AddComponent<Component>();
  scenes->AddEventListener(SceneController::S_START_SWITCH_SCENE_EVENT, listener, Note("start"));
  scenes->AddEventListener(SceneController::S_SWITCH_SCENE_EVENT, listener, Note("end"));
  driver.Show(R"(Page { title: "지도"; EmptyState { anchors.centerIn: parent; text: "떠나는 장면" } })");
  const auto kept = driver.Show("Canvas {}");
  kept->KeepAcrossScenes();
  // Width differs from the Fit expected at the end, so the canvas check passes only if the switch
  // itself has changed the match.
  kept->Require<Canvas>()->SetMatch(Canvas::Match::Width);
  driver.Wait(0.5);
  scenes->ChangeScene(SCENE_GENRE::PibboForQuillvane_FINDAR, Note("callback"));
  driver.WaitForText("AR 찾기 로딩 중입니다 !");

  const auto overlay = LoadingSceneCTL::GetInstance();
  const auto picture = overlay->Child<RawImage>("img_curSceneCapture");
  EXPECT_TRUE(picture->GetTexture());
  std::vector<float> bar;
  // One frame per turn, so the cover and its progress are checked in each remaining frame and not
  // just at the ends.
  for (; scenes->IsSwitching(); driver.Step()) {
    ASSERT_TRUE(overlay->IsActiveAndEnabled());
    bar.push_back(overlay->GetLoadingProgressValue());
    if (bar.size() == 12) driver.Shot("scene-switch");
  }
  // The progress may stand still but not go back, must be seen between 0.36 and 0.54, and is at 1
  // by the last frame that still counts as switching.
  EXPECT_TRUE(std::ranges::is_sorted(bar));
  EXPECT_THAT(bar, testing::Contains(testing::FloatNear(0.45f, 0.09f)));
  EXPECT_EQ(bar.back(), 1);
  EXPECT_FALSE(overlay->IsActiveAndEnabled());
  EXPECT_FALSE(picture->GetTexture());
  // The caller's callback runs once the target scene has loaded, but before the listeners hear the
  // end event.
  EXPECT_THAT(heard, ElementsAre("start", "LoadingScene", "PibboFindTokenScene", "callback", "end"));
  EXPECT_EQ(scenes->_currentScene(), SCENE_GENRE::PibboForQuillvane_FINDAR);
  // LoadingScene was loaded in between, yet it is not what counts as the previous scene.
  EXPECT_EQ(scenes->_prvScene(), SCENE_GENRE::MainScene_New);
  EXPECT_EQ(kept->Require<Canvas>()->GetMatch(), Canvas::Match::Fit);
  overlay->SetInit();
  EXPECT_EQ(overlay->GetLoadingProgressValue(), 0);
}

// The reference is 720 by 1440: a screen narrower than that shape is matched by its width, a wider one by its height.
TEST_F(SceneSwitchTest, ASwitchFitsEachCanvasToTheScreensTighterSide) {
  const auto kept = driver.Show("Canvas {}");
  kept->KeepAcrossScenes();
  const auto canvas = kept->Require<Canvas>();
  struct Case {
    Vector2 screen;
    Canvas::Match before;
    float scale;
  };
  // Each case begins with the match that gives the wrong scale. At 540 by 1440 the height would
  // give 1440 / 1440 = 1, while the width gives 540 / 720 = 0.75. At 900 by 1440 the width would
  // give 900 / 720 = 1.25, while the height gives 1.
  for (const auto& [screen, before, scale] :
       {Case{{540, 1440}, Canvas::Match::Height, 0.75f}, Case{{900, 1440}, Canvas::Match::Width, 1.f}}) {
    driver.Resize(screen);
    canvas->SetMatch(before);
    scenes->ChangeScene(SCENE_GENRE::MainScene);
    WaitForSwitch();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), scale) << screen.x;
  }
}

TEST_F(SceneSwitchTest, SwitchesTakeTurnsEvenOnAStoppedClock) {
  // With the scale at 0, a switch that waited on scaled time would never end.
  Time::SetScale(0);
  for (auto scene : {SCENE_GENRE::MainScene, SCENE_GENRE::MainScene, SCENE_GENRE::SplashScene_new}) {
    scenes->ChangeScene(scene);
  }
  WaitForSwitch();
  // Three requests make two switches: the repeated MainScene loads nothing, and SplashScene_new
  // waits until the first switch is over.
  EXPECT_THAT(heard, ElementsAre("LoadingScene", "MainScene", "LoadingScene", "SplashScene_new"));
  EXPECT_EQ(scenes->_prvScene(), SCENE_GENRE::MainScene);
}

TEST_F(SceneSwitchTest, AThrowingCallbackEndsOnlyItself) {
  const auto listener = scenes->Object()->AddComponent<Component>();
  scenes->AddEventListener(SceneController::S_SWITCH_SCENE_EVENT, listener, Note("end"));
  driver.ExpectFault("callback broke");
  scenes->ChangeScene(SCENE_GENRE::MainScene, {this, [] { throw std::runtime_error("callback broke"); }});
  // Asked for while the first switch is still under way, so it also proves that the throw does not
  // hold up the queue. The first "end" below shows that the listeners are still told.
  scenes->ChangeScene(SCENE_GENRE::SplashScene_new);
  WaitForSwitch();
  EXPECT_THAT(heard, ElementsAre("LoadingScene", "MainScene", "end", "LoadingScene", "SplashScene_new", "end"));
  EXPECT_EQ(scenes->_currentScene(), SCENE_GENRE::SplashScene_new);
}

// The loading scene has no popups: a failed reply's notice waits for the next scene, and the back key asks nothing.
TEST_F(SceneSwitchTest, ANoticeRaisedBetweenScenesIsShownByTheNext) {
  PopupListManager::GetInstance();
  scenes->ChangeScene(SCENE_GENRE::MainScene);
  driver.WaitUntil([] { return Scenes::CurrentName() == "LoadingScene"; });
  ShowNoticeOnTop("현재 네트워크 가 불안정합니다.", Note("confirmed"));
  // Pressed while LoadingScene is current. The question it would otherwise raise must not turn up
  // later in MainScene either, which is checked after the switch.
  driver.Back();
  WaitForSwitch();
  driver.WaitForText("현재 네트워크 가 불안정합니다.");
  EXPECT_FALSE(driver.Sees("이전 씬 으로 돌아가시겠습니까 ?"));
  driver.Tap("확인");
  EXPECT_THAT(heard, ElementsAre("LoadingScene", "MainScene", "confirmed"));
}

struct CountedKeepAlive : KeepAlive {
  void Stop() override { ++stops; }
  int stops = 0;
};

TEST_F(SceneSwitchTest, TenMinutesAwayRestartTheApp) {
  const auto keepAlive = std::make_shared<CountedKeepAlive>();
  Provide<KeepAlive>(keepAlive);
  SceneObject::Create("Pause")->AddComponent<ApplicationPauseManager>();
  // The limit is inclusive: 599 seconds away change nothing, and 600 stop the keep-alive once and
  // lead to SplashScene_new. The stop is counted before the wait, so it has to come with the
  // return and not with the end of the switch.
  driver.Pause(599);
  EXPECT_FALSE(scenes->IsSwitching());
  EXPECT_EQ(keepAlive->stops, 0);
  driver.Pause(600);
  EXPECT_EQ(keepAlive->stops, 1);
  WaitForSwitch();
  EXPECT_EQ(Scenes::CurrentName(), "SplashScene_new");
}

TEST_F(SceneSwitchTest, OnlyRunLongManagersOutliveTheirScene) {
  struct OfScene : MonoSingleton<OfScene> {};
  struct OfRun : MonoDontDestroySingleton<OfRun> {};
  SceneObject::Create("Manager")->AddComponent<OfScene>();
  EXPECT_TRUE(OfScene::Instance());
  // `IsNull` only looks, whereas `Instance` on a run-long manager makes one if there is none. The
  // order matters here: calling `Instance` first would create the object that the next line
  // expects not to find.
  EXPECT_TRUE(OfRun::IsNull());
  EXPECT_FALSE(SceneObject::FindAnywhere("OfRun"));
  const auto ofRun = OfRun::Instance();
  Enter("MainScene");
  EXPECT_FALSE(OfScene::Instance());
  EXPECT_EQ(OfRun::Instance(), ofRun);

  ofRun->Object()->Destroy();
  driver.Step();
  EXPECT_TRUE(OfRun::IsNull());
  const auto again = OfRun::Instance();
  EXPECT_NE(again, ofRun);
  EXPECT_EQ(again->Object()->Name(), "OfRun");
}

struct SceneManager : MonoSingleton<SceneManager> {};
struct RunManager : MonoDontDestroySingleton<RunManager> {};
struct PlainManager : NormalSingleton<PlainManager> {};

// A scene manager takes the slot as it wakes, so the second displaces the first. The slot is
// emptied when either of them goes, even the one that no longer holds it: after `first` is
// destroyed, `Instance` gives nothing although `second` still lives.
TEST_F(SceneSwitchTest, TheLastManagerToWakeAnswersAndEitherEndEmptiesTheSlot) {
  const auto first = SceneObject::Create("First")->AddComponent<SceneManager>();
  const auto second = SceneObject::Create("Second")->AddComponent<SceneManager>();
  EXPECT_EQ(SceneManager::Instance(), second);
  first->Object()->Destroy();
  driver.Step();
  EXPECT_FALSE(SceneManager::Instance());

  EXPECT_EQ(RunManager::Instance()->Object()->Name(), "RunManager");
  const auto plain = PlainManager::Instance();
  EXPECT_EQ(PlainManager::Instance(), plain);
  PlainManager::Destroy();
  // A reference kept from before `Destroy` turns empty, so a holder has to ask `Instance` again,
  // which makes a new manager.
  EXPECT_FALSE(plain);
  EXPECT_TRUE(PlainManager::Instance());
}

// A scene manager added to a sleeping object is not reached until the object wakes.
TEST_F(SceneSwitchTest, AManagerIsReachedFromTheMomentItWakes) {
  const auto object = SceneObject::Create("Asleep");
  // Has to come before `AddComponent`, because on an active object the manager would wake, and
  // register, at once.
  object->SetActive(false);
  const auto manager = object->AddComponent<SceneManager>();
  EXPECT_FALSE(SceneManager::Instance());
  object->SetActive(true);
  EXPECT_EQ(SceneManager::Instance(), manager);
}

// A run manager's Awake can already reach it; one placed by hand is not registered, so a second one is made beside it.
struct SelfReaching : MonoDontDestroySingleton<SelfReaching> {
  void Awake() override { reached = Instance(); }
  Ref<SelfReaching> reached;
};

// `placed` wakes unregistered, so its `Awake` makes a second manager through `Instance`. That
// one's own `Awake` asks `Instance` too and must get itself. Were it stored only after waking,
// each new manager would make another without end.
TEST_F(SceneSwitchTest, ARunManagerIsStoredBeforeItWakes) {
  const auto placed = SceneObject::Create("Placed")->AddComponent<SelfReaching>();
  ASSERT_TRUE(placed->reached);
  EXPECT_NE(placed->reached, placed);
  EXPECT_EQ(placed->reached->reached, placed->reached);
  EXPECT_EQ(SelfReaching::Instance(), placed->reached);
  EXPECT_EQ(SelfReaching::Instance()->Object()->Name(), "SelfReaching");
}

TEST_F(SceneSwitchTest, ArtIsScaledByTheScreensShape) {
  const auto canvas = driver.Show(R"(Canvas {
    Item { objectName: "Wide"; property string script: "AceptScaleChange"; property size resolution: Qt.size(360, 1440) }
    Item { objectName: "Same"; property string script: "AceptScaleChange"; property size resolution: Qt.size(720, 1440) }
    Item { objectName: "Unset"; property string script: "AceptScaleChange"; property size resolution: Qt.size(0, 0) } })");
  // Art of 360 by 1440 is half as wide for its height as art of 720 by 1440, which needs no
  // scaling, so it is scaled by 2. A size of 0 by 0 has no shape to compare and leaves the scale
  // at 1.
  for (const auto& [art, scale] : {std::pair{"Wide", 2.f}, {"Same", 1.f}, {"Unset", 1.f}}) {
    EXPECT_EQ(canvas->Child(art)->LocalScale(), Vector3(scale, scale, scale)) << art;
  }
}

}  // namespace
}  // namespace Trovi
