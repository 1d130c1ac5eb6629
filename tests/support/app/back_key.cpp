/*
 * Takes each popup through opening, settling and one back press, and names it in the trace of a
 * failure.
 */
#include "support/app/back_key.h"

#include <gtest/gtest.h>

namespace Trovi {

void ExpectTheBackKeyClosesEach(AppRig& rig, const std::vector<PopupOpening>& openings) {
  for (const auto& [popup, open] : openings) {
    SCOPED_TRACE(popup);
    open();
    rig.app->WaitFor(popup);
    rig.app->WaitForIdle();
    rig.app->Back();
    rig.app->WaitUntilGone(popup, 5);
    EXPECT_FALSE(rig.app->SeesText("종료하시겠습니까"));
  }
}

}  // namespace Trovi
