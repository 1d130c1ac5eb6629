#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "main/shell/ui_toggle_text_color_change.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using ToggleTextColor = AppTest;

// The labels start in the off colour even on a toggle that is on, until told; then they follow the toggle. A label
// hidden as the toggle wakes is none of its labels.
TEST_F(ToggleTextColor, LabelsStartOffUntilToldAndThenFollowTheToggle) {
  const auto root = app->Show(R"(Canvas {
    ToggleArea {
      objectName: "It"; script: "UIToggleTextColorChange"; isOn: true; grouped: false
      property color activeColor: "#5B4BFF"; property color disableColor: "#E5E8EB"
      Caption { objectName: "Label"; text: "홈" }
      Caption { objectName: "Later"; text: "새 소식"; visible: false }
    }
  })");
  const auto toggle = root->Child<Toggle>("It");
  const auto label = root->Child<Text>("Label");
  const auto later = root->Child<Text>("Later");
  const Color on = Color::FromArgb("#5B4BFF", {});
  const Color off = Color::FromArgb("#E5E8EB", {});
  const Color laterColor = later->GetColor();
  EXPECT_EQ(label->GetColor(), off);

  toggle->Object()->GetComponent<UIToggleTextColorChange>()->OnValueChagned(true);
  EXPECT_EQ(label->GetColor(), on);
  toggle->SetIsOn(false);
  EXPECT_EQ(label->GetColor(), off);
  toggle->SetIsOn(true);
  EXPECT_EQ(label->GetColor(), on);
  EXPECT_EQ(later->GetColor(), laterColor);
}

}  // namespace
}  // namespace Trovi
