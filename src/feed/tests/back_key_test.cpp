#include "feed/comments/ui_comment_popup.h"
#include "feed/tests/feed_fixture.h"

namespace Trovi {
namespace {

// A popup's own Show puts it on the back-key stack: the key closes the comments, and then the feed below them.
TEST_F(FeedTest, TheBackKeyClosesTheCommentsAndThenTheFeed) {
  server.Reply("AI725", R"({"result": "ok", "result_text": "", "comments": []})", Sandbox::kAlways);
  OpenFeed(3, 0);
  app->WaitFor("UIFullVideoListPopUp");
  UICommentPopUp::Open(1000);
  app->WaitFor("UICommentPopUp");
  app->WaitForIdle();
  for (const char* popup : {"UICommentPopUp", "UIFullVideoListPopUp"}) {
    SCOPED_TRACE(popup);
    app->Back();
    app->WaitUntilGone(popup, 5);
  }
}

}  // namespace
}  // namespace Trovi
