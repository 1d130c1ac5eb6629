/*
 * Opens the splash over expansion files kept in plain folders under the app's data folder, and
 * checks its path labels, its wait for the main file and the change to the loading picture.
 * Storage is laid out and provided as ExpansionFiles before the splash opens, because the labels
 * are read a moment after that. The timed steps depend on the waits before them, so changing one
 * delay shifts what the later checks see.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "platform/files.h"
#include "startup/older/download_obb.h"
#include "startup/older/expansion_files.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

class OlderSplashTest : public AppTest {
 protected:
  void SetUp() override { ASSERT_TRUE(LoadTables()); }

  // A phone whose shared storage is `root`; an empty root has none.
  void Phone(const std::string& root) {
    // The package name and the 7 have to match the folder and file names that ObbFolder and Put
    // build, such as main.7.com.trovi.app.obb; otherwise the files put there are not found.
    files = std::make_shared<FolderExpansionFiles>(root, "com.trovi.app", 7);
    Provide<ExpansionFiles>(files);
  }
  std::string Storage() { return Use<DataFolders>().persistent + "/storage"; }
  std::string ObbFolder() { return Storage() + "/Android/obb/com.trovi.app"; }
  void Put(const std::string& kind) {
    Files::CreateFolder(ObbFolder());
    Files::WriteText(ObbFolder() + "/" + kind + ".7.com.trovi.app.obb", "obb");
  }
  Ref<SceneObject> Open() {
    const auto splash = SceneObject::Instantiate("ui/prefab/older/UIOlderSplash");
    // Short enough to stay ahead of the first check at 0.5 s, yet it counts towards the waits that
    // follow.
    app->Skip(0.1);
    return splash;
  }
  std::string Label(const Ref<SceneObject>& splash, std::string_view name) {
    return splash->Child<Text>(name)->Value();
  }

  std::shared_ptr<FolderExpansionFiles> files;
};

TEST_F(OlderSplashTest, WithTheMainFileThePictureComesAfterTheCheckAndTheDelay) {
  Files::CreateFolder(Storage());
  Phone(Storage());
  Put("main");
  // Counted before opening, so that the comparison at the end measures just the requests made from
  // here on.
  const int versionChecks = server.Count("AI002");
  const auto splash = Open();
  // Its canvas is scaled by whichever side of the screen is the narrower against the canvas's own shape.
  EXPECT_NE(splash->Require<Canvas>()->GetMatch(), Canvas::Match::Fit);
  EXPECT_EQ(Label(splash, "MainPath"), "Main = .../main.7.com.trovi.app.obb");
  EXPECT_EQ(Label(splash, "PatchPath"), "Patch = ... NOT AVAILABLE");
  EXPECT_EQ(Label(splash, "ProgressMessage"), "");  // the status line speaks only of missing storage
  // With the 0.1 s from Open this makes 2.4 s, just under the 2.5 s at which the picture is due;
  // the next 0.3 s brings it to 2.7 s.
  app->Wait(2.3);                                   // 0.5 s to the first check, then 2 s
  EXPECT_FALSE(splash->GetComponent<SplashCTL>()->IsShowingPicture());
  app->Wait(0.3);
  app->WaitForIdle();
  EXPECT_TRUE(splash->GetComponent<SplashCTL>()->IsShowingPicture());
  EXPECT_NE(splash->Child<RawImage>("img_loading")->GetTexture(), nullptr) << "the loading picture was found";
  EXPECT_EQ(server.Count("AI002"), versionChecks + 1);
}

TEST_F(OlderSplashTest, WithoutTheMainFileItWaitsUntilTheFileArrives) {
  Files::CreateFolder(Storage());
  Phone(Storage());
  // A patch file alone must not end the wait.
  Put("patch");
  const auto splash = Open();
  EXPECT_EQ(Label(splash, "MainPath"), "Main = ... NOT AVAILABLE");
  EXPECT_EQ(Label(splash, "PatchPath"), "Patch = .../patch.7.com.trovi.app.obb");
  app->Skip(30);
  EXPECT_FALSE(splash->GetComponent<SplashCTL>()->IsShowingPicture());
  Put("main");
  // Room for the next check to notice the file and for the 2 s delay after it.
  app->Wait(3);
  EXPECT_TRUE(splash->GetComponent<SplashCTL>()->IsShowingPicture());
}

TEST_F(OlderSplashTest, WithoutStorageItSaysSoAndWaitsForNothing) {
  Phone("");
  const auto splash = Open();
  app->Skip(5);
  EXPECT_EQ(Label(splash, "ProgressMessage"), "External storage is not available!");
  // AlreadyLogged tells the two outcomes without a picture apart: it stays false without storage,
  // and is true when storage exists but the layout has no main label.
  EXPECT_FALSE(splash->GetComponent<DownloadObb>()->AlreadyLogged());
  EXPECT_FALSE(splash->GetComponent<SplashCTL>()->IsShowingPicture());
}

// The wait hangs on the main file's label: a layout without it only names the patch file.
TEST_F(OlderSplashTest, WithoutTheMainFileLabelItNamesThePatchFileAndWaitsForNothing) {
  Files::CreateFolder(Storage());
  Phone(Storage());
  // The main file is present, so a missing picture can come from nothing but the missing label.
  Put("main");
  const auto splash = app->Show(R"(Canvas {
    script: "DownloadObb SplashCTL"
    Picture { objectName: "img_loading" }
    Heading { objectName: "ProgressMessage" }
    Caption { objectName: "PatchPath" }
    SecondaryButton { objectName: "PatchButton"; text: "추가 파일 받기" }
  })");
  app->Skip(5);
  EXPECT_EQ(Label(splash, "PatchPath"), "Patch = ... NOT AVAILABLE");
  EXPECT_TRUE(splash->GetComponent<DownloadObb>()->AlreadyLogged());
  EXPECT_FALSE(splash->GetComponent<SplashCTL>()->IsShowingPicture());
}

TEST_F(OlderSplashTest, TheFetchButtonCopiesFromTheStoreAndTheWaitEnds) {
  Files::CreateFolder(Storage());
  const std::string store = Use<DataFolders>().persistent + "/store";
  Files::CreateFolder(store);
  Files::WriteText(store + "/main.7.com.trovi.app.obb", "obb");
  // The last argument is the folder to fetch from. The obb folder is not created here, so the file
  // found there at the end must have come from the button's copy.
  Provide<ExpansionFiles>(std::make_shared<FolderExpansionFiles>(Storage(), "com.trovi.app", 7, store));
  const auto splash = Open();
  app->Tap("추가 파일 받기");
  app->Wait(3);
  EXPECT_TRUE(Files::Exists(ObbFolder() + "/main.7.com.trovi.app.obb"));
  EXPECT_TRUE(splash->GetComponent<SplashCTL>()->IsShowingPicture());
}

}  // namespace
}  // namespace Trovi
