/*
 * Exercises templates from loading to input: how they compile and build, how the items made from
 * them are measured, placed, cloned and drawn, and which handler the pointer reaches. Most tests
 * define a small template through the Driver, instantiate or show it, and compare positions with
 * figures worked out from its layout. The loader tests instead create a TemplateLoader of their
 * own on the engine that the driver's templates use, so they control when it compiles and builds.
 * Templates reached by the pointer need something that blocks it or handles it.
 */
#include <algorithm>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/qt/frame_costs.h"
#include "engine/qt/qt_visual.h"
#include "engine/qt/template_loader.h"
#include "engine/scene/screen.h"
#include "engine/scene/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "support/driver.h"
#include "support/near.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

// At this size a canvas unit is a pixel.
class TemplateTest : public testing::Test {
 protected:
  // Gives "nothing" where no object takes the pointer, so a miss compares as plainly as a hit.
  std::string NameAt(Vector2 point) {
    const Ref<SceneObject> object = PointerEvents::ObjectAt(point);
    return object ? object->Name() : "nothing";
  }

  Driver driver{{.screenSize = {720, 1440}}};
};

// The column starts hidden, and its two entries are 100 and 50 high with 10 between them. Tests
// use these figures and the nested Inner.
constexpr char kColumn[] = R"(Canvas {
  ColumnLayout { objectName: "Column"; spacing: 10; visible: false
    Item { implicitWidth: 200; implicitHeight: 100
      Rectangle { objectName: "First"; anchors.fill: parent; color: "red" } }
    Text { objectName: "Second"; text: "가"; Layout.preferredHeight: 50; Layout.fillWidth: true
      Item { objectName: "Inner"; width: parent.width } } } })";

// A missing child throws, naming both the template and the child. The other four mistakes are
// reported as faults, which are expected beforehand in the order the calls below raise them; a
// missing or broken template also gives null.
TEST_F(TemplateTest, FaultsNameTheTemplate) {
  const Ref<SceneObject> object = SceneObject::Instantiate(driver.Template("Item {}", "ui/Lonely"));
  EXPECT_THAT([&] { object->Child("Ok_Btn"); },
              ThrowsMessage<std::logic_error>(AllOf(HasSubstr("ui/Lonely"), HasSubstr("Ok_Btn"))));

  for (const char* fault :
       {"no template ui/Absent", "ui/Broken is wrong", "Warns.qml", "unregistered component Nobody"}) {
    driver.ExpectFault(fault);
  }
  EXPECT_FALSE(SceneObject::Instantiate("ui/Absent"));
  EXPECT_FALSE(SceneObject::Instantiate(driver.Template("Item { colour: 1 }", "ui/Broken")));
  SceneObject::Instantiate(driver.Template("Item { width: nothing.here }", "ui/Warns"));
  SceneObject::Instantiate(driver.Template(R"(Group { script: "Nobody" })"));
}

// No frame is stepped here, so each size must be right as soon as it is read. The height is 100 +
// 10 + 50 = 160. The column thus spans 80 to -80 about its centre, and First, in its top 100, has
// its centre at 30.
TEST_F(TemplateTest, HiddenItemsHaveTheirSizesAtOnce) {
  const Ref<SceneObject> screen = SceneObject::Instantiate(driver.Template(kColumn));
  const Ref<RectTransform> column = screen->Child<RectTransform>("Column");
  EXPECT_FALSE(column->Object()->ActiveSelf());
  EXPECT_THAT(column->Size(), IsNear(Vector2(200, 160)));
  EXPECT_THAT(screen->Child("First")->LocalPosition(), IsNear(Vector2(0, 30)));
  screen->Child<RectTransform>("Second")->SetHeight(90);
  EXPECT_THAT(column->Size(), IsNear(Vector2(200, 200)));
  screen->Child("Second")->SetSiblingIndex(0);
  // A hidden entry gives up its spacing as well as its height, even when it comes first: 100 is
  // left, not 110.
  screen->Child("Second")->SetActive(false);
  EXPECT_THAT(column->Size(), IsNear(Vector2(200, 100)));
}

// The pivot is the middle of the left edge. Centred on the screen, the 200 wide bar begins at 360
// - 100 = 260, at half the height.
TEST_F(TemplateTest, CodeMovesTurnsAndScalesAnItemAboutItsPivot) {
  const Ref<SceneObject> bar = driver
                                   .Show(R"(Canvas {
    Rectangle { objectName: "Bar"; property point pivot: Qt.point(0, 0.5); property bool blocksPointer: true
      color: "red"; width: 200; height: 20; anchors.centerIn: parent } })")
                                   ->Child("Bar");
  EXPECT_THAT(bar->Position(), IsNear(Vector2(260, 720)));
  // The place counts from the parent's centre, so the pivot goes to (360, 820). Doubled in length
  // and turned a quarter, the bar rises 400 from there to 1220. A point at 1200 is therefore on it
  // and one at 800 below it, for the pointer and for the drawn pixel alike.
  bar->SetLocalPose({{0, 100}, Quaternion::Euler({0, 0, 90}), {2, 1, 1}});
  EXPECT_THAT(bar->LocalToWorld({200, 0}), IsNear(Vector2(360, 1220)));
  EXPECT_EQ(NameAt({360, 1200}), "Bar");
  EXPECT_EQ(NameAt({360, 800}), "nothing");
  EXPECT_EQ(Screen::Capture()->GetPixel(360, 1200), Color::Rgb(0xFF0000));

  // The pivot stays put as the width changes. The bar now reaches 820 + 50 * 2 = 920, so 1200 is
  // clear of it.
  bar->GetComponent<RectTransform>()->SetWidth(50);
  EXPECT_THAT(bar->Position(), IsNear(Vector2(360, 820)));
  EXPECT_EQ(NameAt({360, 1200}), "nothing");
}

TEST_F(TemplateTest, ACanvasFitsTheWindowAndSortsGlobally) {
  constexpr char kCover[] = "Canvas { property bool blocksPointer: true }";
  const Ref<SceneObject> outer = driver.Show(kCover);
  const Ref<SceneObject> inner = SceneObject::Instantiate(driver.Template(kCover), outer);
  // The order holds across all canvases, not just within the parent: at -1 the inner canvas lies
  // beneath the outer one that contains it.
  inner->GetComponent<Canvas>()->SetSortingOrder(-1);
  EXPECT_EQ(PointerEvents::ObjectAt({5, 5}), outer);
  inner->GetComponent<Canvas>()->SetSortingOrder(1);
  EXPECT_EQ(PointerEvents::ObjectAt({5, 5}), inner);
  // Hiding the outer canvas hides the inner one with it, though that one sorts higher.
  outer->SetActive(false);
  EXPECT_EQ(NameAt({5, 5}), "nothing");

  // The smaller of width / 720 and height / 1440 sets the scale, so at least 720 by 1440 units
  // fit. Both windows give 0.5: 360 by 840 becomes 720 by 1680, and 405 by 720 becomes 810 by
  // 1440.
  driver.Resize({360, 840});
  EXPECT_THAT(inner->GetComponent<RectTransform>()->Size(), IsNear(Vector2(720, 1680)));
  driver.Resize({405, 720});
  EXPECT_THAT(inner->GetComponent<RectTransform>()->Size(), IsNear(Vector2(810, 1440)));
}

TEST_F(TemplateTest, ClonesAndMovedPartsOutliveTheirTemplate) {
  const Ref<SceneObject> screen = driver.Show(kColumn);
  const Ref<SceneObject> other = driver.Show("Canvas {}");
  screen->Child("Column")->SetActive(true);
  // Changed before cloning, so the clone must copy the item as it now is and not the template's
  // own text.
  screen->Child("Second")->Set("text", "나");
  const Ref<SceneObject> clone = screen->Child("Second")->Clone(screen->Child("Column"));
  EXPECT_EQ(driver.TextOf("Column"), "나\n나");
  EXPECT_TRUE(clone->Find("Inner"));

  const Vector3 place = clone->Position();
  // The true keeps the clone where it stands on the screen while its parent changes. It leaves the
  // first screen before that is destroyed, and has to stay in place and visible afterwards.
  clone->SetParent(SceneObject::Create("Holder", other), true);
  screen->Destroy();
  driver.Step();
  EXPECT_THAT(clone->Position(), IsNear(place));
  EXPECT_THAT(driver.VisibleTexts(), testing::ElementsAre("나"));
}

// In Qt Quick 3D forward is negative z, so the nose at -2 - 1 = -3 lies 3 ahead, which is positive
// z on the engine's side. The holder's quarter turn about y swings that to x = 3, and its own
// place adds the height of 1. Qt's scene position must agree on x.
TEST_F(TemplateTest, NodesShareTheTreeAndAreLeftHanded) {
  const Ref<SceneObject> holder = SceneObject::Create("Holder");
  holder->SetLocalPose({{0, 1, 0}, Quaternion::Euler({0, 90, 0})});
  const Ref<SceneObject> figure = SceneObject::Instantiate(driver.Template(R"(import QtQuick3D
        Node { Node { z: -2; Node { objectName: "Nose"; z: -1 } } })"),
                                                           holder);
  EXPECT_THAT(figure->Child("Nose")->Position(), IsNear(Vector3(3, 1, 0)));
  EXPECT_THAT(figure->Child("Nose")->Get("scenePosition")[0].AsFloat(), testing::FloatNear(3, 0.01));
}

// What is wanted soon is made a slice of each frame at a time, and not at all once nobody waits for it.
TEST_F(TemplateTest, ATemplateMadeLaterComesOverFramesWhileItIsWanted) {
  // Forty pairs of nodes make each copy costly enough that 200 of them cannot come in one frame.
  std::string nodes;
  for (int each = 0; each < 40; ++each) nodes += "Node { Node {} } ";
  const std::string path = driver.Template("import QtQuick3D\nNode { " + nodes + "Node { objectName: \"Tip\" } }");
  const Ref<SceneObject> parent = SceneObject::Create("Parent");
  constexpr size_t kCopies = 200;
  Tracked owner;
  std::vector<Ref<SceneObject>> made;
  for (size_t each = 0; each < kCopies; ++each) {
    SceneObject::InstantiateLater(path, parent, {&owner, [&](Ref<SceneObject> copy) { made.push_back(copy); }});
  }
  // Nothing is made inside the call itself, and the first frame makes some at most, never all.
  EXPECT_TRUE(made.empty());
  driver.Step();
  EXPECT_LT(made.size(), kCopies);
  driver.WaitUntil([&] { return made.size() == kCopies; });
  EXPECT_EQ(made.front()->Parent(), parent);
  EXPECT_TRUE(made.back()->Find("Tip"));

  // Three requests must never call back: one whose owner goes, one whose parent goes and one for a
  // template that does not exist. Ordinary requests stand between them, so skipping one must not
  // hold up the rest.
  auto leaving = std::make_unique<Tracked>();
  const Ref<SceneObject> doomed = SceneObject::Create("Doomed");
  int unwanted = 0;
  SceneObject::InstantiateLater(path, parent, {leaving.get(), [&] { ++unwanted; }});
  for (int each = 0; each < 8; ++each) {
    SceneObject::InstantiateLater(path, parent, {&owner, [&](Ref<SceneObject> copy) { made.push_back(copy); }});
  }
  SceneObject::InstantiateLater(path, doomed, {&owner, [&] { ++unwanted; }});
  driver.ExpectFault("no template ui/Absent");
  SceneObject::InstantiateLater("ui/Absent", parent, {&owner, [&] { ++unwanted; }});
  // They come in the order asked for, so this one's arrival says that every one before it has had its turn.
  bool last = false;
  SceneObject::InstantiateLater(path, parent, {&owner, [&] { last = true; }});
  // Both go while their requests are still waiting, before any frame could serve them.
  leaving.reset();
  doomed->Destroy();
  driver.WaitUntil([&] { return last; });
  EXPECT_EQ(unwanted, 0);
  // The 200 from before, the eight in the loop and the last one. The request whose owner left had
  // the same parent, so a copy made for it would show here even though nobody was told.
  EXPECT_EQ(parent->ChildCount(), kCopies + 9);
}

// Where runs need not repeat, a frame's slice is a few milliseconds, however much is waiting. The slices are timed
// by the thread's own clock here, so that a busy machine taking the processor away mid-slice counts for nothing.
TEST_F(TemplateTest, ATemplateBuiltOnTheClockTakesAFewMillisecondsOfEachFrame) {
  // Instantiated merely to reach the QML engine, which the loader below shares.
  const Ref<SceneObject> anyTemplate = SceneObject::Instantiate(driver.Template("Item {}"));
  TemplateLoader loader(*qmlEngine(QtVisual::Of(anyTemplate.Get())->Source()), "", QQmlComponent::Asynchronous);
  std::string nodes;
  for (int each = 0; each < 40; ++each) nodes += "Node { Node {} } ";
  loader.Define("Many", "import QtQuick3D\nNode { " + nodes + "}");
  // Compiled at once, so that the slices timed below hold building and no compiling.
  ASSERT_TRUE(loader.Preload("Many", true));
  constexpr int kCopies = 400;
  int built = 0;
  for (int each = 0; each < kCopies; ++each) {
    // The callback has no owner to end it, so what it captures has to outlive the loader's work;
    // the counter stays in scope until the test ends.
    loader.BuildLater("Many", Callback<void(std::optional<Blueprint>&)>::Unowned(
                                  [&](std::optional<Blueprint>& blueprint) { built += blueprint ? 1 : 0; }));
  }
  EXPECT_EQ(built, 0);
  int slices = 0;
  double longest = 0;
  // Bounds the loop by processor time, so that a loader that stops making progress fails the count
  // below and does not hang.
  const double givenUp = ThreadCpuSeconds() + 30;
  while (built < kCopies && ThreadCpuSeconds() < givenUp) {
    const double started = ThreadCpuSeconds();
    loader.BuildSome();
    longest = std::max(longest, ThreadCpuSeconds() - started);
    ++slices;
  }
  EXPECT_EQ(built, kCopies);
  // The limit leaves some slack above a few milliseconds, for a build that is under way when a
  // slice runs out. More than two slices shows that the work was really divided.
  EXPECT_LT(longest, 0.015);
  EXPECT_GT(slices, 2);
}

// A template compiled aside is still loading as the call returns; one asked for at once, even while it compiles
// aside, is ready, so that the first scene of a run is drawn in the frame after it is asked for.
TEST_F(TemplateTest, ATemplateCompilesAsideOrAtOnceAsAsked) {
  const Ref<SceneObject> anyTemplate = SceneObject::Instantiate(driver.Template("Item {}"));
  const platform::TempFolder folder;
  for (const char* name : {"Aside", "Asked", "Now"}) {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a loader reads it.
    std::ofstream(folder / (std::string(name) + ".qml")) << "import QtQuick\nItem { Item {} }\n";
  }
  TemplateLoader loader(*qmlEngine(QtVisual::Of(anyTemplate.Get())->Source()), QString::fromStdString(folder.Path()),
                        QQmlComponent::Asynchronous);
  // Preload answers whether the template is ready now. Asked is requested twice: first aside,
  // which leaves it loading, then at once, which must finish the load already begun.
  EXPECT_FALSE(loader.Preload("Aside"));
  EXPECT_FALSE(loader.Preload("Asked"));
  EXPECT_TRUE(loader.Preload("Asked", true));
  EXPECT_TRUE(loader.Preload("Now", true));
  EXPECT_TRUE(loader.Build("Now"));
  // Qt's loading thread compiles it in real time, which the stepped clock's frames outrun.
  ASSERT_TRUE(driver.WaitInRealTime([&] { return loader.Preload("Aside"); }));
  EXPECT_TRUE(loader.Build("Aside"));
}

// One built later that nothing has compiled yet compiles aside first, taking none of the caller's frame; every build
// asked for comes, a broken one's with nothing. Builds made a slice at a time finish in no set order.
TEST_F(TemplateTest, ATemplateBuiltLaterCompilesAsideFirst) {
  const Ref<SceneObject> anyTemplate = SceneObject::Instantiate(driver.Template("Item {}"));
  const platform::TempFolder folder;
  std::ofstream(folder / "Later.qml") << "import QtQuick\nItem { Item {} }\n";
  std::ofstream(folder / "Broken.qml") << "import QtQuick\nItem { colour: 1 }\n";
  TemplateLoader loader(*qmlEngine(QtVisual::Of(anyTemplate.Get())->Source()), QString::fromStdString(folder.Path()),
                        QQmlComponent::Asynchronous);
  std::vector<std::string> built;
  // Notes the name when a blueprint arrives and adds "failed" when it comes empty. The name is
  // captured by value, as the parameter is gone by the time the callback runs.
  const auto note = [&](std::string name) {
    return Callback<void(std::optional<Blueprint>&)>::Unowned(
        [&built, name](std::optional<Blueprint>& blueprint) { built.push_back(blueprint ? name : name + " failed"); });
  };
  loader.BuildLater("Later", note("first"));
  // Still not ready straight after BuildLater, which shows that the call did not wait for the
  // compiling.
  EXPECT_FALSE(loader.Preload("Later"));
  driver.ExpectFault("Broken is wrong");
  loader.BuildLater("Broken", note("broken"));
  loader.BuildLater("Later", note("second"));
  // Nothing else calls this loader, so BuildSome is called here on each try until all three builds
  // have answered, the broken one among them.
  ASSERT_TRUE(driver.WaitInRealTime([&] {
    loader.BuildSome();
    return built.size() == 3;
  }));
  EXPECT_THAT(built, UnorderedElementsAre("first", "broken failed", "second"));
}

// 600 over 60 seconds is 10 a second, so 30 seconds in x is near 300. The tolerance of 1 allows
// for a tenth of a second, taken up by the frames stepped first.
TEST_F(TemplateTest, TemplateAnimationsRunOnTheSteppedClock) {
  const Ref<SceneObject> item = driver.Show("Item { NumberAnimation on x { from: 0; to: 600; duration: 60000 } }");
  driver.Step(2);
  driver.Skip(30);
  EXPECT_NEAR(item->Get("x").AsFloat(), 300, 1);
}

// Takes vertical drags only, as a list does.
class Listener : public Component, public PressHandler, public DragHandler, public DropHandler {
 public:
  std::string heard;

 private:
  void OnPointerDown(const PointerEvent&) override { heard += "down "; }
  void OnPointerUp(const PointerEvent&) override { heard += "up "; }
  void OnPointerClick(const PointerEvent&) override { heard += "click "; }
  // Of the two objects that carry this component, the one named List takes drags, and then only
  // without sideways movement. The row never does, so a drag that begins on it has to pass to the
  // list.
  bool AcceptsDrag(Vector2 movement) const override { return Object()->Name() == "List" && movement.x == 0; }
  void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
  void OnEndDrag(const PointerEvent&) override { heard += "end "; }
  void OnDrop(const PointerEvent&) override { heard += "drop "; }
};

TEST_F(TemplateTest, ThePointerGoesToTheNearestHandlerUntilADragTakesIt) {
  RegisterComponents<Listener>();
  const Ref<SceneObject> screen = driver.Show(R"(Canvas {
    Item { objectName: "List"; property string script: "Listener"; anchors.fill: parent
      Item { objectName: "Row"; property string script: "Listener"; width: 720; height: 100
        Item { property bool blocksPointer: true; anchors.fill: parent } } } })");
  const Ref<Listener> list = screen->Child<Listener>("List");
  const Ref<Listener> row = screen->Child<Listener>("Row");
  // The innermost item blocks the pointer but handles nothing, so the press goes up to the row,
  // the nearest handler, and does not reach the list.
  driver.Tap("Row");
  EXPECT_EQ(std::exchange(row->heard, {}), "down up click ");
  // A slanted drag is refused by both, yet it has moved too far to count as a click.
  driver.Drag("Row", {500, -500});
  EXPECT_EQ(std::exchange(row->heard, {}), "down up ");
  EXPECT_EQ(list->heard, "");
  // The list takes this one over, so the row gets its up without a click. The pointer is released
  // 30 below the row's middle, still within its 100, so the row also hears the drop.
  driver.Drag("Row", {0, -30});
  EXPECT_EQ(std::exchange(row->heard, {}), "down up drop ");
  EXPECT_EQ(std::exchange(list->heard, {}), "begin end ");

  // A shorter move than the threshold is still a tap.
  PointerEvents::SetDragThreshold(40);
  // With the threshold at 40, the same 30 that was a drag above is now a click, and the list hears
  // nothing.
  driver.Drag("Row", {0, -30});
  EXPECT_EQ(std::exchange(row->heard, {}), "down up click ");
  EXPECT_EQ(list->heard, "");

  // A canvas sorted above covers the row, and the driver refuses to tap what the pointer could not
  // reach.
  driver.Show("Canvas { sortingOrder: 1; property bool blocksPointer: true }");
  EXPECT_THROW(driver.Tap("Row"), std::runtime_error);
}

}  // namespace
}  // namespace engine
