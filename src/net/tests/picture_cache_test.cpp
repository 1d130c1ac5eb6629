/*
 * Tests two picture caches and the controls that show pictures from them. HeldHttp keeps each
 * request's callback instead of sending anything, and Answer, Fail and Respond pass a reply to it
 * and run the app until idle, so a test decides the order in which downloads end. The scene's
 * SnapShotDownloadManager counts references by address and serves UrlPicture;
 * QuarnoImageLoaderManager serves the QuarnoImageLoader thumbnails. Asker and Hearer record what
 * each cache calls back. The last test uses the plain AppTest fixture and downloads from the test
 * server instead.
 */
#include <gmock/gmock.h>

#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "net/images/quarno_image_loader.h"
#include "net/images/quarno_image_loader_manager.h"
#include "net/images/snapshot_download_manager.h"
#include "net/images/url_picture.h"
#include "platform/http.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using testing::ElementsAre;
using Status = QuarnoImageLoader::LOAD_STATUS;

// Keeps every request open until the test answers it.
struct HeldHttp : Http {
  // Records the address and stores the callback under it. If the address already has an entry, the
  // older callback moves to `earlier`, where a test can still answer it. Answered entries are not
  // erased, so asking again after an answer adds to `earlier` too. The returned HttpCall is empty,
  // so a cancelled download shows only in the state of its callback.
  HttpCall Send(HttpRequest request, Done done) override {
    asked.push_back(request.url);
    if (const auto held = open.find(request.url); held != open.end()) earlier.push_back(std::move(held->second));
    open[request.url] = std::move(done);
    return {};
  }
  std::vector<std::string> asked;
  std::map<std::string, Done> open;
  std::vector<Done> earlier;  // of an address asked for again while open
};

// Its handler is bound to the object, so an Asker that is destroyed is no longer called. `then`
// runs after the address is recorded, which lets a test call back into the cache from inside a
// callback.
struct Asker : Tracked {
  SnapShotDownloadManager::OnDownloadComplete Handler() { return {this, &Asker::Completed}; }
  void Completed(const SnapShotDownloadManager::DownLoadCompleteData& data) {
    answers.push_back(data.URL);
    then();
  }
  std::vector<std::string> answers;
  Action then;
};

class PictureCache : public AppTest {
 protected:
  void SetUp() override {
    Provide<Http>(http);
    cache = SnapShotDownloadManager::OfScene();
  }

  void Respond(const std::string& url, const HttpResponse& response) {
    // An address that was never asked for throws here. The callback is taken out of the map before
    // it runs, since it may ask for the same address and so write to this very entry.
    http->open.at(url).Take()(response);
    app->WaitForIdle();
  }
  void Answer(const std::string& url, int width = 2, int height = 2) {
    Respond(url, {.body = Texture::Create(width, height)->EncodePng()});
  }
  void Fail(const std::string& url) { Respond(url, {.error = "HTTP 404"}); }
  // Reads the entry for the whole-size picture; one pooled for a box is kept apart and does not
  // show here. An address that is not pooled throws.
  int References(const std::string& url) { return cache->PullList().at(url).RefCount; }

  template <class T>
  Ref<T> ShowControl(const std::string& control) {
    return app->Show("Canvas { " + control + R"( { objectName: "It"; width: 100; height: 100 } })")->Child<T>("It");
  }

  std::shared_ptr<HeldHttp> http = std::make_shared<HeldHttp>();
  Ref<SnapShotDownloadManager> cache;
  Asker first, second;
};

// The pool tells the sizes apart, and calls back with the address.
TEST_F(PictureCache, APictureAskedForToCoverABoxIsPooledApartFromItsWholeSize) {
  // A miss returns null and starts the download; the handler hears when it ends.
  EXPECT_FALSE(cache->Get("a", first.Handler(), {10, 10}));
  Answer("a", 40, 20);
  const TexturePtr small = cache->Get("a", first.Handler(), {10, 10});
  ASSERT_TRUE(small);
  // Covering a 10 by 10 box takes the larger of 10/40 and 10/20, so 40 by 20 is halved to 20 by
  // 10.
  EXPECT_EQ(std::pair(small->Width(), small->Height()), std::pair(20, 10));

  EXPECT_FALSE(cache->Get("a", second.Handler()));
  Answer("a", 40, 20);
  const TexturePtr whole = cache->Get("a", second.Handler());
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->Width(), 40);
  EXPECT_THAT(first.answers, ElementsAre("a"));
  EXPECT_THAT(second.answers, ElementsAre("a"));

  // One reference comes from the download that `second` waited for and one from the Get that found
  // the picture pooled. The two releases below name the box, so they leave this count alone.
  EXPECT_EQ(References("a"), 2);
  for (int i = 0; i < 2; ++i) cache->Release("a", first.Handler(), {10, 10});
  EXPECT_EQ(References("a"), 2);
  cache->Release("a", second.Handler());
  EXPECT_EQ(References("a"), 1);
}

TEST_F(PictureCache, AskersShareOneDownloadAndCountOneReferenceEach) {
  // An empty address is neither looked up nor released nor downloaded, even with an entry under
  // it: the count stays 1, and the requests at the end of the test name only "a".
  cache->PullList()[""] = {Texture::Create(1, 1), 1};  // as a reply without an address can leave it
  EXPECT_FALSE(cache->Get("", first.Handler()));
  cache->Release("", first.Handler());
  EXPECT_EQ(References(""), 1);
  // `first` asks twice while the download runs, but is called back once and counted once.
  for (Asker* asker : {&first, &first, &second}) EXPECT_FALSE(cache->Get("a", asker->Handler()));
  // This Asker dies at the end of the statement, so it is neither called nor counted, which leaves
  // two references after the answer.
  cache->Get("a", Asker().Handler());  // gone before the answer
  Answer("a");
  EXPECT_THAT(first.answers, ElementsAre("a"));
  EXPECT_THAT(second.answers, ElementsAre("a"));
  EXPECT_EQ(References("a"), 2);

  // Unlike joining a running download, each Get that finds the picture pooled adds a reference,
  // even for the same asker.
  EXPECT_TRUE(cache->Get("a", first.Handler()));
  EXPECT_EQ(References("a"), 3);
  // Five releases against three references: the count stops at 0 and does not go negative.
  for (int i = 0; i < 5; ++i) cache->Release("a", first.Handler());
  EXPECT_EQ(References("a"), 0);
  EXPECT_THAT(http->asked, ElementsAre("a"));
}

TEST_F(PictureCache, RunsFourDownloadsAtATimeAndSkipsThoseGivenUp) {
  for (const char* url : {"a", "b", "c", "d", "e", "f", "g"}) cache->Get(url, first.Handler());
  // "a" is already running and goes on without its asker, while "e" is still queued and is
  // dropped. That is why "f" takes the slot "a" frees.
  cache->Release("a", first.Handler());
  cache->Release("e", first.Handler());
  EXPECT_THAT(http->asked, ElementsAre("a", "b", "c", "d"));

  Answer("a");
  EXPECT_EQ(References("a"), 0);
  EXPECT_THAT(http->asked, ElementsAre("a", "b", "c", "d", "f"));
  // A failure frees its slot just as a success does. The asker hears an empty address, and that is
  // its only callback here because "a" was released before it came.
  Fail("b");
  EXPECT_EQ(http->asked.back(), "g");
  EXPECT_THAT(first.answers, ElementsAre(""));
}

// Given up while it runs, a download goes on and pools its picture unheld; whoever asks meanwhile waits for a download
// of their own, which the first one's end leaves alone.
TEST_F(PictureCache, ADownloadGivenUpWhileRunningPoolsUnheldAndALaterAskerGetsItsOwn) {
  cache->Get("a", first.Handler());
  cache->Release("a", first.Handler());
  cache->Get("a", second.Handler());
  EXPECT_THAT(http->asked, ElementsAre("a", "a"));

  ASSERT_EQ(http->earlier.size(), 1u);
  // `open` holds the second request's callback by now, so the first is answered through `earlier`.
  http->earlier[0].Take()({.body = Texture::Create(2, 2)->EncodePng()});
  app->WaitForIdle();
  EXPECT_EQ(References("a"), 0);
  EXPECT_TRUE(second.answers.empty());
  Answer("a");
  EXPECT_THAT(second.answers, ElementsAre("a"));
  EXPECT_TRUE(first.answers.empty());
  EXPECT_EQ(References("a"), 1);
}

TEST_F(PictureCache, ACallbackMayAskAgainAndRelease) {
  // Runs while the failure of "a" is being reported, so the new request must start a download of
  // its own and not join the one that has just ended.
  first.then = Action::Unowned([&] { cache->Get("a", second.Handler()); });
  cache->Get("a", first.Handler());
  // A reply without an error whose body is no picture counts as a failure, reported with an empty
  // address.
  Respond("a", {.body = ToBytes("<html>")});
  EXPECT_THAT(first.answers, ElementsAre(""));
  EXPECT_THAT(http->asked, ElementsAre("a", "a"));

  // `second` asked first and is told first. It releases `first` before its turn comes, so `first`
  // hears nothing more and no reference remains.
  second.then = Action::Unowned([&] {
    cache->Release("a", second.Handler());
    cache->Release("a", first.Handler());
  });
  cache->Get("a", first.Handler());
  Answer("a");
  EXPECT_THAT(first.answers, ElementsAre(""));
  EXPECT_EQ(References("a"), 0);
}

TEST_F(PictureCache, AFullPoolFreesWhatNobodyHolds) {
  for (int i = 0; i < 49; ++i) cache->PullList()[std::to_string(i)] = {Texture::Create(1, 1), 1};
  // Weak, so that the test itself does not keep the picture alive.
  const std::weak_ptr<Texture> released = cache->PullList().at("7").Texture;
  cache->Release("7", first.Handler());
  app->Step();
  EXPECT_FALSE(released.expired());

  // With 49 entries a released picture stays pooled; the fiftieth makes the next step free it,
  // which brings the pool back to 49.
  cache->PullList()["49"] = {Texture::Create(1, 1), 1};
  app->Step();
  EXPECT_TRUE(released.expired());
  EXPECT_EQ(cache->PullList().size(), 49u);
}

TEST_F(PictureCache, AUrlPictureShowsOnlyItsLatestAddressAndLetsGo) {
  const auto picture = ShowControl<UrlPicture>("UrlPicture");
  const auto image = picture->GetComponent<RawImage>();
  picture->SetUrl("old");
  picture->SetUrl("new");
  // The answers come in the reverse order of the requests. The widths, 3 and 5, tell which picture
  // is shown: the late "old" is pooled unheld and does not replace "new".
  Answer("new", 3);
  Answer("old", 5);
  ASSERT_TRUE(image->GetTexture());
  EXPECT_EQ(image->GetTexture()->Width(), 3);
  EXPECT_EQ(References("old"), 0);

  picture->SetUrl("flaky");
  // The former picture is released as soon as the address changes, before the next one arrives.
  EXPECT_EQ(References("new"), 0);
  Fail("flaky");
  EXPECT_FALSE(image->GetTexture());
  // A failed address is not remembered, so setting it again starts a new download.
  picture->SetUrl("flaky");
  Answer("flaky");
  // "old" has been in the pool since its late answer, so it shows within the call.
  picture->SetUrl("old");
  EXPECT_EQ(image->GetTexture()->Width(), 5);

  // Follows the picture through both owners: destroying the control drops its reference but leaves
  // the picture pooled, and destroying the cache frees it.
  const std::weak_ptr<Texture> shown = picture->GetTexture();
  picture->Object()->Destroy();
  app->Step();
  EXPECT_EQ(References("old"), 0);
  cache->Object()->Destroy();
  app->Step(2);
  EXPECT_TRUE(shown.expired());
}

// A member's own picture changes in place: the one shown stays until the next arrives, and goes once that fails. The
// same address asked for again joins its download, or takes the pooled picture, and is held once.
TEST_F(PictureCache, AUrlPictureKeepingWhatItShowsSwapsOnlyOnArrival) {
  const auto picture = ShowControl<UrlPicture>("UrlPicture");
  const auto image = picture->GetComponent<RawImage>();
  // A width of 0 stands for no picture at all.
  const auto width = [&] { return image->GetTexture() ? image->GetTexture()->Width() : 0; };
  picture->SetUrlKeepingShown("old");
  picture->SetUrlKeepingShown("old");
  Answer("old", 3);
  EXPECT_THAT(http->asked, ElementsAre("old"));
  EXPECT_EQ(References("old"), 1);
  picture->SetUrlKeepingShown("new");
  EXPECT_EQ(width(), 3);
  Answer("new", 5);
  EXPECT_EQ(width(), 5);
  EXPECT_EQ(References("old"), 0);
  // Swaps the pooled picture for one of another width, so that 6 on screen proves it was taken
  // from the pool. The count stays 1 because the reference held before is given back.
  const TexturePtr pooled = Texture::Create(6, 6);
  cache->PullList().at("new").Texture = pooled;
  picture->SetUrlKeepingShown("new");
  EXPECT_EQ(width(), 6);
  EXPECT_EQ(References("new"), 1);

  picture->SetUrlKeepingShown("flaky");
  EXPECT_EQ(width(), 6);
  Fail("flaky");
  EXPECT_EQ(width(), 0);
  picture->SetUrlKeepingShown("new");
  // An empty address clears the picture at once; there is no arrival to wait for.
  picture->SetUrlKeepingShown("");
  EXPECT_EQ(width(), 0);
}

TEST_F(PictureCache, AThumbnailWaitsFadesInAndRetriesAfterAFailure) {
  const auto loader = ShowControl<QuarnoImageLoader>("Thumbnail");
  const auto image = loader->Child<RawImage>("img_thumbnail");
  loader->Object()->Set("sizeOption", 5);
  loader->StartLoadThumbnail("a");
  // The progress icon comes only after a delay, somewhere between 0.3 and 0.5, so a quick download
  // does not flash it.
  app->Wait(0.3);
  EXPECT_FALSE(app->Sees("img_progressIcon"));
  app->Wait(0.2);
  EXPECT_TRUE(app->Sees("img_progressIcon"));
  Fail("a");
  EXPECT_FALSE(app->Sees("img_progressIcon"));
  EXPECT_TRUE(app->Sees("img_failLoadingIcon"));

  loader->StartLoadThumbnail("a");
  app->Wait(0.5);
  EXPECT_TRUE(app->Sees("img_progressIcon"));
  Answer("a", 50, 25);
  // The picture starts its fade on arrival and has reached full white half a second of app time
  // later.
  EXPECT_NE(image->GetColor(), Color::White());
  app->Wait(0.5);
  EXPECT_EQ(image->GetColor(), Color::White());
  // The picture is enlarged to fit the 100 by 100 control in its own proportions: 50 by 25 doubles
  // to 100 by 50.
  EXPECT_EQ(image->GetComponent<RectTransform>()->Size(), Vector2(100, 50));

  // A recycled cell that comes back to the same row: from the cache, without a fade.
  loader->ReadyDataLoadingUI();
  loader->StartLoadThumbnail("a");
  EXPECT_EQ(loader->Status(), Status::LOADED);
  EXPECT_EQ(image->GetColor(), Color::White());
  EXPECT_THAT(http->asked, ElementsAre("a", "a"));
}

// Let go of, or made ready for its row's data, a thumbnail stays shown with its picture painted black.
TEST_F(PictureCache, AThumbnailLetGoOfStaysShownPaintedBlack) {
  const auto loader = ShowControl<QuarnoImageLoader>("Thumbnail");
  const auto image = loader->Child<RawImage>("img_thumbnail");
  const TexturePtr picture = Texture::Create(4, 4);
  for (const auto letGo : {&QuarnoImageLoader::ReleaseThumbnail, &QuarnoImageLoader::ReadyDataLoadingUI}) {
    // Set anew on each pass, so that the second way of letting go also starts from a shown
    // picture.
    loader->UpdateThumbnail(picture);
    ((*loader).*letGo)();
    EXPECT_TRUE(image->Object()->ActiveSelf());
    EXPECT_EQ(image->GetColor(), Color::Black());
    EXPECT_EQ(image->GetTexture(), picture);
  }
}

// One whose picture element is missing from its template says so, instead of throwing at every change.
TEST_F(PictureCache, AThumbnailWithoutItsPictureElementLogsIt) {
  // Attaches the script to a bare Item, which has no img_thumbnail child.
  const auto loader = app->Show(R"(Canvas { Item { objectName: "It"; property string script: "QuarnoImageLoader" } })")
                          ->Child<QuarnoImageLoader>("It");
  loader->UpdateThumbnail(Texture::Create(2, 2));
  EXPECT_TRUE(app->Logged("::Exception QuarnoImageLoader>AssignTexture  img_thumbnail is null gameObject:It"));
}

TEST_F(PictureCache, AThumbnailComesAtTheLeastSizeThatCoversItsBox) {
  const auto loader = ShowControl<QuarnoImageLoader>("Thumbnail");
  const Texture::Cover box = loader->GetComponent<RectTransform>()->PixelBox();
  // With an empty box the sizes expected below would be 0 and prove nothing.
  ASSERT_GT(box.width, 0);
  loader->StartLoadThumbnail("a");
  // Four times the width and twice the height: the larger ratio, 1/2, covers the box, so the
  // result is twice its width and exactly its height.
  Answer("a", box.width * 4, box.height * 2);
  const TexturePtr shown = loader->Child<RawImage>("img_thumbnail")->GetTexture();
  ASSERT_TRUE(shown);
  EXPECT_EQ(std::pair(shown->Width(), shown->Height()), std::pair(box.width * 2, box.height));
}

TEST_F(PictureCache, ThumbnailsShareADownloadThatStopsWithTheLastOfThem) {
  const auto one = ShowControl<QuarnoImageLoader>("Thumbnail"), other = ShowControl<QuarnoImageLoader>("Thumbnail");
  for (const auto& loader : {one, other}) loader->StartLoadThumbnail("a");
  Answer("a");
  EXPECT_EQ(one->Status(), Status::LOADED);
  EXPECT_EQ(other->Status(), Status::LOADED);

  for (const auto& loader : {one, other}) loader->StartLoadThumbnail("b");
  // Being handed a picture directly makes `one` let go of "b", but `other` still waits, so the
  // download must live on.
  one->UpdateThumbnail(Texture::Create(1, 1));
  EXPECT_TRUE(http->open.at("b"));
  other->Object()->Destroy();
  app->Step();
  // The held callback tests false once the download it belongs to is gone.
  EXPECT_FALSE(http->open.at("b"));
  EXPECT_THAT(http->asked, ElementsAre("a", "b"));
}

TEST_F(PictureCache, TheThumbnailCacheEvictsItsOldestBeyondAThousand) {
  const auto thumbnails = QuarnoImageLoaderManager::GetInstance();
  // Asks for 1001 addresses without a receiver. Only "9" and "10" are answered; the rest stay
  // open.
  for (int i = 0; i <= 1000; ++i) thumbnails->LoadImage(std::to_string(i), nullptr);
  Answer("9");
  Answer("10");
  http->asked.clear();
  // "new" pushes out "9", although "9" was asked for just before, so a hit does not renew a
  // picture's age. "10" is still cached, "9" has to be downloaded again, and "0", whose download
  // is still open, is joined without a second request.
  for (const char* url : {"9", "new", "10", "9", "0"}) thumbnails->LoadImage(url, nullptr);
  EXPECT_THAT(http->asked, ElementsAre("new", "9"));
}

// Hears the thumbnail cache's outcomes, as "name:ok" or "name:" and the error.
struct Hearer : Tracked {
  // Several hearers write to one list, so a test can check the order between them as well as the
  // outcomes.
  explicit Hearer(std::string name, std::vector<std::string>& heard) : name(std::move(name)), heard(heard) {}
  QuarnoImageLoaderManager::OnCompleteDownload Handler() { return {this, &Hearer::Heard}; }
  void Heard(bool success, TexturePtr /*texture*/, const std::string& error) {
    heard.push_back(name + ":" + (success ? "ok" : error));
  }
  std::string name;
  std::vector<std::string>& heard;
};

TEST_F(PictureCache, TheThumbnailCacheTellsEachAskerOnceInTurnAndForgetsOnlyAFailure) {
  const auto thumbnails = QuarnoImageLoaderManager::GetInstance();
  std::vector<std::string> heard;
  Hearer one("one", heard), other("other", heard), late("late", heard);
  // `one` asks twice but is told once, in the place of its first request.
  for (Hearer* asker : {&one, &other, &one}) thumbnails->LoadImage("a", asker->Handler());
  Answer("a");
  EXPECT_THAT(heard, ElementsAre("one:ok", "other:ok"));

  // Letting go of a picture that came keeps it for the next asker, who has it within the call.
  thumbnails->CancelLoadImage("a", one.Handler());
  heard.clear();
  thumbnails->LoadImage("a", late.Handler());
  EXPECT_THAT(heard, ElementsAre("late:ok"));

  heard.clear();
  for (Hearer* asker : {&other, &one}) thumbnails->LoadImage("b", asker->Handler());
  Fail("b");
  EXPECT_THAT(heard, ElementsAre("other:HTTP 404", "one:HTTP 404"));
  // The failed "b" is requested again, whereas "a" was answered from the cache above.
  thumbnails->LoadImage("b", one.Handler());
  EXPECT_THAT(http->asked, ElementsAre("a", "b", "b"));
}

// A receiver whose target went without letting go is named in the log when its picture comes; the others still get it.
// Another asker letting go takes only its own receiver with it.
TEST_F(PictureCache, TheThumbnailCacheNamesAReceiverThatIsGoneAndTellsTheRest) {
  const auto thumbnails = QuarnoImageLoaderManager::GetInstance();
  std::vector<std::string> heard;
  // On the heap so that it can be destroyed while its request is open.
  auto gone = std::make_unique<Hearer>("gone", heard);
  Hearer kept("kept", heard), leaving("leaving", heard);
  // The method and object names travel with the handler, because the log line needs them once the
  // target can no longer be asked.
  thumbnails->LoadImage("a", {gone->Handler(), "Heard", "Gone_Cell"});
  thumbnails->LoadImage("a", kept.Handler());
  thumbnails->LoadImage("a", leaving.Handler());
  gone.reset();
  thumbnails->CancelLoadImage("a", leaving.Handler());
  Answer("a");
  EXPECT_THAT(heard, ElementsAre("kept:ok"));
  EXPECT_TRUE(app->Logged(
      "::Exception QuarnoImageLoaderManager>SuccessLoad target is null methodName:Heard  gameObj.name:Gone_Cell !"));
}

TEST_F(AppTest, FramesGoOnWhileAPictureDownloads) {
  server.Delay("/pictures/", 300);
  HeldPicture picture;
  picture.Load(server.Url() + "/pictures/coupon/coffee.png");
  // Three frames pass with no picture yet, so loading does not block the app.
  app->Step(3);
  EXPECT_FALSE(picture.GetTexture());
  app->WaitUntil([&] { return picture.GetTexture() != nullptr; });
  EXPECT_GT(picture.GetTexture()->Width(), 100);
}

}  // namespace
}  // namespace Trovi
