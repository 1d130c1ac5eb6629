/*
 * Shows controls described in text on a page, works them through Driver or their own setters, and
 * compares the events heard with an exact list. The fixture keeps the page and one log: Show
 * builds the page, Record adds listeners that append to the log, and TakeHeard empties it between
 * steps. As recorded events share that log, a test checks their order across widgets and also that
 * nothing more was reported. Show has to come first, since controls are looked up on the page it
 * sets.
 */
#include <gmock/gmock.h>

#include "engine/qt/screen_reader.h"
#include "engine/ui/button.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "support/driver.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Widgets : public testing::Test, public Tracked {
 protected:
  void Show(const std::string& controls) {
    page = driver.Show("Canvas { ColumnLayout { width: 720\n" + controls + "} }");
    driver.Step();
  }

  // The value goes through a stream, so a bool is logged as 0 or 1: toggle A going off gives "A
  // 0". The name is captured by value because the listener outlives the caller's string.
  template <class T>
  void Record(Event<void(T)>& event, const std::string& name) {
    event.Add(this, [this, name](T value) {
      std::ostringstream line;
      line << name << ' ' << value;
      heard.push_back(line.str());
    });
  }
  void Record(Event<>& event, const std::string& name) {
    event.Add(this, [this, name] { heard.push_back(name); });
  }
  // Leaves the log empty, so the next check sees only what came after; tests that read heard
  // directly check everything since recording began.
  std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

  Rect Area(std::string_view name) { return page->Child<RectTransform>(name)->ScreenRect(); }

  // Three tabs, A being on.
  Ref<ToggleGroup> ShowTabs() {
    // Alone sits among the tabs and is on, yet is no member of the group: the indices are A 0, B 1
    // and C 2, and 3 selects nothing.
    Show(R"(Tabs { objectName: "Tabs"
                   Tab { objectName: "A"; isOn: true } Tab { objectName: "B" } Tab { objectName: "C" }
                   CheckBox { objectName: "Alone"; isOn: true } })");
    for (const char* name : {"A", "B", "C", "Alone"}) Record(page->Child<Toggle>(name)->OnValueChanged, name);
    const Ref<ToggleGroup> group = page->Child<ToggleGroup>("Tabs");
    Record(group->OnSelected, "selected");
    return group;
  }

  Ref<InputField> RecordField(const std::string& name) {
    const Ref<InputField> field = page->Child<InputField>(name);
    Record(field->OnValueChanged, "changed");
    Record(field->OnEndEdit, "ended");
    Record(field->OnSubmit, "submitted");
    return field;
  }

  Driver driver;
  Ref<SceneObject> page;
  std::vector<std::string> heard;
};

TEST_F(Widgets, TextDrawsItsOwnTagsAndNoOthers) {
  Show(R"(Label { objectName: "Line" })");
  const Ref<Text> text = page->Child<Text>("Line");

  text->SetText("<img src=\"nowhere.png\"><b>닉</b>");
  EXPECT_EQ(driver.TextOf("Line"), "<img src=\"nowhere.png\"><b>닉</b>");
  const float plainHeight = text->PreferredHeight();

  // Known tags vanish from what is drawn while the unknown one stays as text, and Value still
  // returns the string as it was set.
  text->SetText("<color=red><b></color> <size=90>7</size>");
  EXPECT_EQ(driver.TextOf("Line"), "<b> 7");
  EXPECT_EQ(text->Value(), "<color=red><b></color> <size=90>7</size>");
  // The drawn text alone would not show that the size was applied; the height of the line does.
  EXPECT_GT(text->PreferredHeight(), 2 * plainHeight);

  text->SetPlainText("<size=90>7");
  EXPECT_EQ(driver.TextOf("Line"), "<size=90>7");
  EXPECT_EQ(text->Value(), "<size=90>7");

  // A single word without spaces, so it can only take more lines by being broken inside.
  text->SetText(std::string(120, 'w'));
  EXPECT_GT(text->LineCount(), 2);
}

TEST_F(Widgets, AButtonClicksOnlyWhenReleasedOverItAndInteractable) {
  Show(R"(PrimaryButton { objectName: "Ok"; text: "확인" })");
  const Ref<Button> button = page->Child<Button>("Ok");
  Record(button->OnPress, "press");
  Record(button->OnRelease, "release");
  Record(button->OnClick, "click");

  driver.Tap("확인");
  EXPECT_THAT(TakeHeard(), ElementsAre("press", "release", "click"));
  // The finger is 200 above its start when it lifts, off the button: the release is still
  // reported, but no click.
  driver.Drag("Ok", {0, -200});
  EXPECT_THAT(TakeHeard(), ElementsAre("press", "release"));
  button->SetInteractable(false);
  driver.TapAt(Area("Ok").Center());
  EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(Widgets, AButtonHiddenWhileHeldLetsGo) {
  Show(R"(PrimaryButton { objectName: "Ok" })");
  Record(page->Child<Button>("Ok")->OnRelease, "release");
  // Only the press is posted, never its release, so the button is still held when the page is
  // hidden.
  Input::PostPointer(Input::Button::Primary, Area("Ok").Center(), true);
  driver.Step(2);
  EXPECT_TRUE(page->Child("Ok")->Get("pressed").AsBool());

  // No step follows, so the button has to let go within SetActive itself.
  page->SetActive(false);
  EXPECT_FALSE(page->Child("Ok")->Get("pressed").AsBool());
  EXPECT_THAT(heard, ElementsAre("release"));
}

TEST_F(Widgets, InAGroupTheToggleGoingOffReportsFirst) {
  const Ref<ToggleGroup> group = ShowTabs();
  driver.Tap("B");
  EXPECT_THAT(TakeHeard(), ElementsAre("A 0", "B 1", "selected 1"));

  // B is already on and may not be switched off, the silent selection moves to C, and index 3 is
  // out of range: none of the three reports anything.
  driver.Tap("B");
  group->SelectWithoutNotify(2);
  group->Select(3);
  EXPECT_THAT(TakeHeard(), IsEmpty());
  EXPECT_EQ(group->SelectedIndex(), 2);

  group->SetAllowSwitchOff(true);
  // With C off nothing is selected: the index becomes -1, and the group's own event stays silent.
  driver.Tap("C");
  EXPECT_THAT(TakeHeard(), ElementsAre("C 0"));
  EXPECT_EQ(group->SelectedIndex(), -1);
}

TEST_F(Widgets, AListenerMayChooseAnotherToggle) {
  const Ref<ToggleGroup> group = ShowTabs();
  // Runs inside the outer Select(1), when B is already on but has not reported. The inner call
  // turns B off and C on, and the outer one must then drop its stale "B 1" and "selected 1".
  page->Child<Toggle>("A")->OnValueChanged.Add(this, [&] { group->Select(2); });
  group->Select(1);
  EXPECT_THAT(heard, ElementsAre("A 0", "B 0", "C 1", "selected 2"));
  EXPECT_EQ(group->SelectedIndex(), 2);
}

TEST_F(Widgets, SettersWorkOnWhatHasNeverBeenShown) {
  Show(R"(Panel { visible: false
                  RadioGroup { objectName: "Group"; Radio { objectName: "A"; isOn: true } Radio { objectName: "B" } }
                  Field { objectName: "Code"; contentType: "Digits" }
                  Slider { objectName: "Level" }
                  objectName: "Hidden" })");
  Record(page->Child<Toggle>("A")->OnValueChanged, "A");
  Record(page->Child<Slider>("Level")->OnValueChanged, "level");
  const Ref<InputField> field = RecordField("Code");
  // The second round sets the same values and must add nothing. The field compares after
  // filtering, as 12-3 is kept as 123, and the slider after clamping, as 7 becomes 1.
  for (int twice = 0; twice < 2; ++twice) {
    page->Child<Toggle>("B")->SetIsOn(true);
    field->SetText("12-3");
    page->Child<Slider>("Level")->SetValue(7);
  }
  field->SetTextWithoutNotify("4");
  // Showing the panel must not report again what was set while it was hidden.
  page->Child("Hidden")->SetActive(true);
  EXPECT_THAT(heard, ElementsAre("A 0", "changed 123", "level 1"));
}

TEST_F(Widgets, AFieldFiltersTypingAndSubmitsOnEnter) {
  Show(R"(Field { objectName: "Nick"; characterLimit: 3; placeholder: "닉네임" })");
  const Ref<InputField> field = RecordField("Nick");
  driver.Type("Nick", "고양이들");
  EXPECT_EQ(driver.TextOf("Nick"), "고양이");
  driver.Press(Key::Enter);
  // The four syllables arrive as one edit, cut to the limit of 3, so there is a single change; the
  // end of editing comes before the submission.
  EXPECT_THAT(heard, ElementsAre("changed 고양이", "ended 고양이", "submitted 고양이"));
  EXPECT_FALSE(field->IsFocused());
}

TEST_F(Widgets, AListenerMayRewriteWhatIsTyped) {
  Show(R"(Field { objectName: "Amount" })");
  const Ref<InputField> field = RecordField("Amount");
  // SetText reports a change and so calls this listener again; the second call sets the text
  // already there, which reports nothing and ends the recursion.
  field->OnValueChanged.Add(this, [&] { field->SetText("1,000"); });
  driver.Type("Amount", "1000");
  EXPECT_THAT(heard, ElementsAre("changed 1000", "changed 1,000"));
  EXPECT_EQ(driver.TextOf("Amount"), "1,000");
}

TEST_F(Widgets, ASyllableUnderCompositionIsCommittedBeforeAClick) {
  Show(R"(Field { objectName: "One" } MultiLineField { objectName: "Many" } PrimaryButton { objectName: "Ok" })");
  Record(page->Child<Button>("Ok")->OnClick, "click");
  for (const char* name : {"One", "Many"}) {
    RecordField(name);
    driver.Type(name, "한");
    // Leaves the syllable uncommitted. The tap on the button has to commit it and end the editing
    // before the click is reported, so that a click listener reads the whole text.
    ASSERT_TRUE(ScreenReader::Compose("글"));
    driver.Tap("Ok");
    EXPECT_THAT(TakeHeard(), ElementsAre("changed 한", "changed 한글", "ended 한글", "click")) << name;
    EXPECT_EQ(driver.TextOf(name), "한글");
  }
}

TEST_F(Widgets, TabVisitsTheWritableFieldsAndATapPlacesTheCaret) {
  Show(R"(Field { objectName: "Id"; text: "walker" } Field { objectName: "Fixed"; readOnly: true }
          Field { objectName: "Secret"; contentType: "Password"; text: "abc" })");
  // Just inside the left edge, which puts the caret before the w: the composed letter gives
  // awalker, not walkera.
  driver.TapAt({Area("Id").x + 8, Area("Id").Center().y});
  ASSERT_TRUE(ScreenReader::Compose("a"));
  driver.Press(Key::Tab);
  EXPECT_EQ(page->Child<InputField>("Id")->Text(), "awalker");
  EXPECT_TRUE(page->Child<InputField>("Secret")->IsFocused());
  EXPECT_EQ(driver.TextOf("Secret"), "•••");

  // Secret is the last field, so Tab goes round to the first; the read-only one is skipped.
  driver.Press(Key::Tab);
  EXPECT_TRUE(page->Child<InputField>("Id")->IsFocused());
  page->SetActive(false);
  EXPECT_FALSE(InputField::Focused());
}

TEST_F(Widgets, ShiftTabGoesBackAndScrollsToTheField) {
  Show(R"(Scroll { objectName: "Form"; Layout.preferredHeight: 120
                   Field { objectName: "First" } Field { objectName: "Second" } Field { objectName: "Last" } })");
  driver.Tap("First");
  // Posted without a release, so Shift is still down when Tab arrives. Going back from the first
  // field leads to the last, which the 120-high form must scroll into view.
  Input::PostKey(Key::Shift, true);
  driver.Press(Key::Tab);
  EXPECT_TRUE(page->Child<InputField>("Last")->IsFocused());
  EXPECT_TRUE(driver.CanTap("Last"));
}

TEST_F(Widgets, ASliderFollowsTheFingerInWholeSteps) {
  Show(R"(Slider { objectName: "Level"; maxValue: 4; wholeNumbers: true })");
  const Ref<Slider> slider = page->Child<Slider>("Level");
  Record(slider->OnValueChanged, "level");
  Record(slider->OnRelease, "release");
  // The press alone moves the value from 0 to 2, the middle of 0 to 4; the drag then reports each
  // whole step once.
  driver.Drag("Level", {220, 0});
  // The new range clamps 4 to 1, and that counts as a change.
  slider->SetRange(0, 1);
  EXPECT_THAT(heard, ElementsAre("level 2", "level 3", "level 4", "release", "level 1"));
}

TEST_F(Widgets, ADropDownChoosesFromItsSheet) {
  Show(R"(DropDown { objectName: "Region"; placeholder: "지역"; value: -1 })");
  const Ref<DropDown> region = page->Child<DropDown>("Region");
  Record(region->OnValueChanged, "region");
  region->SetOptions({"서울", "부산"});
  EXPECT_EQ(region->Caption(), "");

  driver.Tap("Region");
  driver.Tap("부산");
  EXPECT_EQ(driver.TextOf("Region"), "부산");
  driver.Tap("Region");
  driver.TapAt({200, 600});
  EXPECT_FALSE(region->IsOpen());
  driver.Tap("Region");
  driver.Back();
  EXPECT_FALSE(region->IsOpen());
  region->Open();  // and is still open when the run ends
  // There are only two options, so 9 is no valid index and reports nothing; neither did setting
  // the options or closing the sheet unchosen.
  region->SetValue(9);
  EXPECT_THAT(heard, ElementsAre("region 1"));
}

TEST_F(Widgets, DarknessReachesWhatCodeAddsLater) {
  page = driver.Show("Page { dark: true }");
  // The card is made after the page turned dark, and its label must be white at once, without a
  // step.
  const Ref<SceneObject> cell =
      SceneObject::Instantiate(driver.Template(R"(Card { Label { objectName: "Line" } })"), page);
  EXPECT_EQ(cell->Child<Text>("Line")->GetColor(), Color::White());
}

}  // namespace
}  // namespace engine
