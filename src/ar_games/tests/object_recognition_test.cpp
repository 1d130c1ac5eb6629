#include <algorithm>
#include <filesystem>
#include <set>

#include <gmock/gmock.h>

#include "api/map.h"
#include "ar_games/recognition/cloud_reco_behaviour.h"
#include "ar_games/recognition/data_set_copy.h"
#include "ar_games/recognition/image_tracker.h"
#include "ar_games/recognition/object_recognition_scene_manager.h"
#include "ar_games/recognition/object_trackable_event_handler.h"
#include "ar_games/recognition/recognition_frames.h"
#include "ar_games/recognition/recognition_states.h"
#include "ar_games/recognition/store_data_set.h"
#include "ar_games/recognition/store_token/ui_store_token_popup.h"
#include "ar_games/recognition/trovi_cloud_error_handler.h"
#include "ar_hunt/effects/effect_base.h"
#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "core/scene/scene_controller.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "engine/world/camera.h"
#include "engine/world/particle_system.h"
#include "engine/world/renderer.h"
#include "main/battery/battery_manager.h"
#include "net/command/web_net_manager.h"
#include "platform/ar_camera.h"
#include "platform/desktop/media_file_camera.h"
#include "platform/files.h"
#include "support/app/app_test.h"
#include "support/log_watch.h"
#include "support/test_clips.h"
#include "support/tracking_camera.h"

namespace Trovi {
namespace {

using Manager = ObjectRecognitionSceneManager;
using State = Manager::RECOGNITION_STATE;

TEST(RecognitionRules, TheResultRecordIsCompactJsonWithTheByteAsANumber) {
  EXPECT_EQ(Manager::ResultJson({"77", 1}), R"({"mining_session_id":"77","image_pass_result":1})");
  EXPECT_EQ(Manager::ResultJson({"77", 0}), R"({"mining_session_id":"77","image_pass_result":0})");
  EXPECT_EQ(Manager::ResultJson({"", 0}), R"({"mining_session_id":null,"image_pass_result":0})");
}

// A target's status changes as the camera reports them: found from detected on, lost otherwise, and a log line only for
// a find and for the step from tracked to no pose.
TEST(RecognitionRules, StatusChangesBecomeFoundAndLost) {
  SceneObject::Root();
  struct Case {
    TrackableStatus previous, next;
    const char* heard;
    const char* logged;  // the end of the log line, or nothing
  };
  const Case cases[] = {{TrackableStatus::NO_POSE, TrackableStatus::DETECTED, "found", " found"},
                        {TrackableStatus::LIMITED, TrackableStatus::EXTENDED_TRACKED, "found", " found"},
                        {TrackableStatus::TRACKED, TrackableStatus::LIMITED, "lost", nullptr},
                        {TrackableStatus::TRACKED, TrackableStatus::NO_POSE, "lost", " lost"},
                        {TrackableStatus::LIMITED, TrackableStatus::NO_POSE, "lost", nullptr}};
  for (const Case& c : cases) {
    const LogWatch log;
    ObjectTrackableEventHandler handler;
    std::string heard;
    handler.TrackingFoundMsg = Action::Unowned([&] { heard = "found"; });
    handler.TrackingLostMsg = Action::Unowned([&] { heard = "lost"; });
    handler.OnTrackableStateChanged(c.previous, c.next);
    EXPECT_EQ(heard, c.heard) << static_cast<int>(c.next);
    EXPECT_EQ(handler.NewStatus(), c.next);
    EXPECT_EQ(handler.PreviousStatus(), c.previous);
    EXPECT_EQ(log.Logged("Trackable "), c.logged != nullptr) << static_cast<int>(c.next);
    EXPECT_TRUE(c.logged == nullptr || log.Logged(c.logged)) << static_cast<int>(c.next);
  }
}

// The bakery's event of the sandbox, started from its product list with the chosen product's picture in view.
class ObjectRecognitionTest : public AppTest {
 protected:
  void SetUp() override {
    SignIn();
    BatteryManager::Instance()->Data().battery_quantity = 10;
    RecognitionFrames::Held().reset();
  }
  void TearDown() override { RecognitionFrames::Held().reset(); }

  // Picks the product at `index` of the bakery's list and starts its hunt.
  void StartHunt(int index) {
    auto& api = GetApi<API::GetStoreProductList>();
    api.RequestData().st_no = 13;
    api.RequestData().evt_idx = 103;
    api.RequestData().spot_idx = 7;
    Ref<UIStoreTokenPopUp> popup;
    api.CompleteMsg = {this, [&popup](const API::GetStoreProductListResponse& reply) {
                         UIStoreTokenPopUp::Param().StoreProductListResponse = reply;
                         popup = ShowPopup<UIStoreTokenPopUp>(UIStoreTokenPopUp::Param());
                       }};
    api.Request();
    app->WaitUntil([&] { return popup != nullptr && popup->IconsLoaded(); });
    popup->ClickCell(index);
    app->Tap("Start_Btn");
    app->WaitUntil([&] { return (game = Manager::Instance()) != nullptr; });
  }

  void Hold(const std::string& picture, float degrees, float covered) {
    RecognitionFrames::Held() = RecognitionFrames::HeldPicture{
        picture, {.centre = {320, 240}, .scale = 0.6f, .degrees = degrees, .covered = covered}};
  }

  // The camera hunt of the first product, its cloud search under way.
  Ref<CloudRecoBehaviour> StartCloudSearch() {
    StartHunt(0);
    const Ref<CloudRecoBehaviour> cloud = SceneObject::FindAnywhere<CloudRecoBehaviour>();
    if (!cloud) return nullptr;
    WaitForState(State::TRACKING_STATE);
    app->WaitUntil([&] { return server.Count("/cloud/recognize") >= 2; }, 10);
    EXPECT_TRUE(cloud->CloudRecoEnabled());
    return cloud;
  }

  void WaitForState(State state, double seconds = 30) {
    app->WaitUntil([&] { return game && game->CurStateType() == state; }, seconds);
  }

  // Waits for the cloud error's notice, which names its status in words under the table's title, and closes it.
  void ExpectCloudError(const std::string& title, const std::string& words, const std::string& message = {}) {
    app->WaitForText(words, 20);
    EXPECT_TRUE(app->SeesText(title)) << words;
    if (!message.empty()) {
      EXPECT_TRUE(app->SeesText(message)) << words;
    }
    app->Tap(UINoticePopUp::CONFIRM);
  }

  // What the results sent so far carried, as the sandbox deciphered them.
  int ResultsSent() const { return server.Count("AI322"); }

  // The picture of the win panel's reward.
  Ref<Image> RewardIcon() const { return game->MainCanvas->Find("Item_Back")->GetComponentInChildren<Image>(); }

  // Where the tap target of the hunted product stands on the screen.
  Vector2 TapTargetPoint() const {
    const Vector3 point = Camera::Main()->WorldToScreen(
        game->Targets().at(Manager::Statics().ProductData.st_prd_img_name).ARRayObject->Position());
    EXPECT_GT(point.z, 0);
    return {point.x, point.y};
  }

  Ref<Manager> game;
};

TEST_F(ObjectRecognitionTest, TheProductTurnedAndPartlyCoveredInTheDrawnStreetIsFoundTappedAndReportedOnce) {
  Hold("strawberry_cake", 30, 1 / 3.f);
  StartHunt(0);
  EXPECT_EQ(Manager::Statics().ProductData.st_prd_img_name, "strawberry_cake");
  WaitForState(State::START_BUTTON_STATE);
  // Every target of the set has its object, named in order, with its mascot hidden and its tap target up; only the
  // search arms one.
  ASSERT_EQ(game->Targets().size(), 3u);
  EXPECT_EQ(game->Targets().at("choco_muffin").TrackingObject->Name(), "1:DynamicImageTarget-choco_muffin");
  std::set<std::string> numbers;
  for (const auto& [name, target] : game->Targets()) {
    const std::string objectName = target.TrackingObject->Name();
    numbers.insert(objectName.substr(0, objectName.find(':')));
    EXPECT_THAT(objectName, testing::EndsWith(":DynamicImageTarget-" + name));
    EXPECT_FALSE(target.TrackingObject->ActiveSelf()) << name;
    EXPECT_TRUE(target.ARRayObject->ActiveSelf()) << name;
    EXPECT_FALSE(target.ARCommonAnim->Enabled()) << name;
    EXPECT_TRUE(std::ranges::none_of(target.ARCommonRendererArray, [](const Ref<Renderer>& r) { return r->Enabled(); }))
        << name;
  }
  EXPECT_EQ(numbers, (std::set<std::string>{"1", "2", "3"}));
  EXPECT_TRUE(platform::Files::Exists(DataSetCopy::XmlPath("TroviStoreProducts")));

  WaitForState(State::TRACKING_SUCCESS_STATE, 10);
  // The product must stay in view for its tap target, so the card's ask still holds.
  EXPECT_EQ(app->TextOf("Hint_Text"), "상품을 화면 가운데에 비춰 주세요");
  auto* success = static_cast<TrackingSuccessState*>(game->StateOf(State::TRACKING_SUCCESS_STATE));
  EXPECT_EQ(success->CurDirectState(), TrackingSuccessState::DIRECT_STATE::RAY_STATE);
  EXPECT_EQ(ResultsSent(), 0);

  // The tap target stands on the picture, before the camera.
  app->TapAt(TapTargetPoint());
  app->WaitUntil([&] { return success->CurDirectState() == TrackingSuccessState::DIRECT_STATE::CLICK_STATE; }, 5);
  app->WaitFor("Exit_Img", 15);
  EXPECT_EQ(ResultsSent(), 1);
  EXPECT_THAT(success->WinMessage(), testing::MatchesRegex("축하합니다!\r\n[1-5]TMQ를 획득하셨습니다!"));
  EXPECT_TRUE(app->Sees("ResultWinBackGround_Img"));
  // The reward shows the token's own picture, brought up from clear.
  app->WaitUntil([&] { return RewardIcon()->GetSprite().GetTexture() != nullptr; }, 10);
  EXPECT_EQ(RewardIcon()->GetColor().a, 1);

  // Leaving now sends nothing more.
  app->Tap("Back_Btn");
  app->Tap(UINoticePopUp::YES);
  app->WaitUntil([] { return Manager::Instance() == nullptr; });
  EXPECT_EQ(ResultsSent(), 1);
}

// The picture leaves the view and comes back while the player is asked to tap, and again once the mascot is out; the
// server grants a coupon and tokens.
TEST_F(ObjectRecognitionTest, ALostPictureHidesTheTapEffectAndTheMascotAndACouponIsShownBeforeTokens) {
  Hold("strawberry_cake", 0, 0);
  StartHunt(0);
  WaitForState(State::TRACKING_SUCCESS_STATE, 20);
  const Ref<SceneObject> tapTarget = game->Targets().at("strawberry_cake").ARRayObject;
  // Drawn and giving out sparkles: a system switched on again with nothing coming out of it shows nothing.
  const auto effectShown = [&] {
    const auto systems = tapTarget->GetComponentsInChildren<ParticleSystem>();
    return !systems.empty() && std::ranges::all_of(systems, [](const Ref<ParticleSystem>& system) {
      return system->Enabled() && system->IsEmitting();
    });
  };
  app->WaitUntil(effectShown, 5);
  RecognitionFrames::Held().reset();
  app->WaitUntil([&] { return !effectShown(); }, 5);
  Hold("strawberry_cake", 0, 0);
  app->WaitUntil(effectShown, 5);

  server.PatchReply("AI322",
                    R"({"is_coupon": 1, "is_token": 1, "coupon_info": {"cp_title": "딸기 케이크", "cp_image": ""}})");
  app->TapAt(TapTargetPoint());
  // The mascot that came out hides in the same way while the picture is out of view.
  const Manager::TrackingObjectData& target = game->Targets().at("strawberry_cake");
  const auto mascotShown = [&] {
    return target.ARCommonObject->Find("Model")->ActiveSelf() &&
           std::ranges::all_of(target.ARCommonRendererArray,
                               [](const Ref<Renderer>& renderer) { return renderer->Enabled(); });
  };
  app->WaitUntil(mascotShown, 5);
  RecognitionFrames::Held().reset();
  app->WaitUntil([&] { return !mascotShown(); }, 5);
  Hold("strawberry_cake", 0, 0);
  app->WaitUntil(mascotShown, 5);

  app->WaitFor("Exit_Img", 15);
  auto* success = static_cast<TrackingSuccessState*>(game->StateOf(State::TRACKING_SUCCESS_STATE));
  EXPECT_EQ(success->WinMessage(), "축하합니다!\r\n딸기 케이크 쿠폰을 획득하셨습니다!");
}

// A finger that misses and another that meets the tap target in one frame: the second brings the mascot out. The
// server grants neither tokens nor a coupon, so the panel keeps its own message and shows no picture.
TEST_F(ObjectRecognitionTest, ASecondFingerOnTheTapTargetCountsAndAWinOfNothingShowsNoPicture) {
  Hold("strawberry_cake", 0, 0);
  StartHunt(0);
  WaitForState(State::TRACKING_SUCCESS_STATE, 20);
  auto* success = static_cast<TrackingSuccessState*>(game->StateOf(State::TRACKING_SUCCESS_STATE));
  server.PatchReply("AI322", R"({"is_coupon": 0, "is_token": 0, "token_count": ""})");
  const Vector2 miss{8, Screen::Size().y / 2};
  for (const bool held : {true, false}) {
    Input::PostPointer(Input::Button::Primary, miss, held);
    Input::PostPointer(Input::Button::Secondary, TapTargetPoint(), held);
    app->Step();
  }
  EXPECT_EQ(success->CurDirectState(), TrackingSuccessState::DIRECT_STATE::CLICK_STATE);
  app->WaitFor("Exit_Img", 15);
  EXPECT_EQ(ResultsSent(), 1);
  EXPECT_EQ(success->WinMessage(), "축하합니다!");
  EXPECT_FALSE(RewardIcon()->GetSprite());
  EXPECT_EQ(RewardIcon()->GetColor().a, 0);
}

// Two fingers on the tap target in one frame: the first brings the mascot out, and the tap target, gone with it,
// takes no second tap, so the mascot's effect plays once.
TEST_F(ObjectRecognitionTest, TwoFingersOnTheTapTargetBringTheMascotOutOnce) {
  Hold("strawberry_cake", 0, 0);
  StartHunt(0);
  WaitForState(State::TRACKING_SUCCESS_STATE, 20);
  auto* success = static_cast<TrackingSuccessState*>(game->StateOf(State::TRACKING_SUCCESS_STATE));
  for (const bool held : {true, false}) {
    Input::PostPointer(Input::Button::Primary, TapTargetPoint(), held);
    Input::PostPointer(Input::Button::Secondary, TapTargetPoint(), held);
    app->Step();
  }
  EXPECT_EQ(success->CurDirectState(), TrackingSuccessState::DIRECT_STATE::CLICK_STATE);
  const Ref<SceneObject> target = game->Targets().at("strawberry_cake").TrackingObject;
  EXPECT_EQ(target->GetComponentsInChildren<ParticlePullSystem>(false).size(), 1u);
  app->WaitFor("Exit_Img", 15);
  EXPECT_EQ(ResultsSent(), 1);
}

// A refused result shows its notice and no outcome: neither the win nor the lose panel nor the way out comes. After a
// find the back button still leads out, reporting 0 first.
TEST_F(ObjectRecognitionTest, ARefusedResultShowsItsNoticeAndNoPanel) {
  constexpr char refusal[] = "잠시 후 다시 시도해 주세요.";
  const auto expectNoOutcome = [&] {
    Confirm(refusal);
    app->Skip(5);
    EXPECT_FALSE(app->Sees("ResultWinBackGround_Img"));
    EXPECT_FALSE(app->Sees("ResultLoseBackGround_Img"));
    EXPECT_FALSE(app->Sees("Exit_Img"));
  };

  Hold("strawberry_cake", 0, 0);
  StartHunt(0);
  WaitForState(State::TRACKING_SUCCESS_STATE, 20);
  server.Refuse("AI322", "error", refusal);
  app->TapAt(TapTargetPoint());
  expectNoOutcome();
  EXPECT_EQ(ResultsSent(), 1);
  app->Tap("Back_Btn");
  app->Tap(UINoticePopUp::YES);
  app->WaitUntil([] { return Manager::Instance() == nullptr && Scenes::CurrentName() == "MainScene"; });
  EXPECT_EQ(ResultsSent(), 2);
  EXPECT_EQ(server.LastRequest("AI322").entry["deciphered"]["data"]["image_pass_result"].AsInt(), 0);

  RecognitionFrames::Held().reset();
  game = nullptr;
  SceneController::GetInstance()->ChangeScene(SCENE_GENRE::ObjectRecognitionScene);
  app->WaitUntil([&] { return (game = Manager::Instance()) != nullptr; });
  WaitForState(State::TRACKING_STATE);
  server.Refuse("AI322", "error", refusal);
  app->Skip(61);
  WaitForState(State::TRACKING_TIME_OUT_STATE, 1);
  EXPECT_EQ(app->TextOf("Time_Text"), "0") << "the clock ends at 0 as the time runs out";
  expectNoOutcome();
  EXPECT_EQ(ResultsSent(), 3);
}

// The clock shows the whole seconds left, 60 at first and 1 in the last; a find stops it where it stands and closes
// the back question left open.
TEST_F(ObjectRecognitionTest, TheCountdownShowsTheWholeSecondsLeftAndAFindFreezesIt) {
  StartHunt(0);
  WaitForState(State::TRACKING_STATE);
  auto* search = static_cast<TrackingState*>(game->StateOf(State::TRACKING_STATE));
  double searched = 0;
  for (const auto& [seconds, shown] : {std::pair{0.5, "60"}, {1.5, "59"}, {30.5, "30"}, {59.5, "1"}}) {
    app->Skip(seconds - searched);
    searched = seconds;
    EXPECT_EQ(search->TimeText(), shown) << seconds;
  }
  game->BackBtnClick();
  ASSERT_TRUE(FindOpenPopup<UINoticePopUp>());
  game->Targets().at("strawberry_cake").TrackingObject->GetComponent<ObjectTrackableEventHandler>()->OnTrackingFound();
  EXPECT_EQ(game->CurStateType(), State::TRACKING_SUCCESS_STATE);
  app->Step();
  EXPECT_FALSE(FindOpenPopup<UINoticePopUp>()) << "the back question no longer applies";
  app->Skip(2);
  EXPECT_EQ(game->CurStateType(), State::TRACKING_SUCCESS_STATE);
  EXPECT_EQ(app->TextOf("Time_Text"), "1");
}

TEST_F(ObjectRecognitionTest, TheIntroWaitsForTheDeviceTrackerAndTheFocusIsSetAtStartAndResume) {
  const auto camera = std::make_shared<TrackingCamera>();
  Provide<platform::ArCamera>(camera);
  StartHunt(1);
  EXPECT_EQ(camera->focusSettings, 1);
  app->Wait(3);
  EXPECT_EQ(game->CurStateType(), State::INIT_DEVICE_STATE);
  EXPECT_TRUE(app->Sees("InitDeviceBackGround_Img"));
  EXPECT_FALSE(game->LoadDataSet);
  EXPECT_EQ(camera->trackerStarts, 0);

  camera->trackerReady = true;
  WaitForState(State::START_BUTTON_STATE);
  EXPECT_EQ(camera->trackerStarts, 1);
  EXPECT_TRUE(game->LoadDataSet);
  app->Pause(1);
  EXPECT_EQ(camera->focusSettings, 2);
}

// With no camera at all, no start ever comes: the scene goes on as with one that runs, and does not wait for good.
TEST_F(ObjectRecognitionTest, WithoutACameraTheDataSetLoadsAndTheIntroComes) {
  Provide<platform::ArCamera>(nullptr);
  StartHunt(0);
  WaitForState(State::START_BUTTON_STATE);
  EXPECT_TRUE(game->LoadDataSet);
  EXPECT_EQ(game->Targets().size(), 3u);
}

// The intro shows the product's icon, then the start sign, and asks nothing of the player.
TEST_F(ObjectRecognitionTest, TheIntroShowsTheProductForThreeSecondsThenTheStartSignForTwo) {
  StartHunt(0);
  WaitForState(State::START_BUTTON_STATE);
  EXPECT_FALSE(app->Sees("InitDeviceBackGround_Img"));
  for (const char* name : {"BigItem_Img", "SmallItem_Img"}) {
    EXPECT_TRUE(game->MainCanvas->Child<Image>(name)->GetSprite().GetTexture()) << name;
  }
  struct Moment {
    double after;  // seconds into the intro
    bool icon, sign;
    State state;
  };
  double waited = 0;
  for (const Moment& m :
       {Moment{0.1, true, false, State::START_BUTTON_STATE}, Moment{2.9, true, false, State::START_BUTTON_STATE},
        Moment{3.1, false, true, State::START_BUTTON_STATE}, Moment{4.9, false, true, State::START_BUTTON_STATE},
        Moment{5.1, false, false, State::TRACKING_STATE}}) {
    app->Wait(m.after - waited);
    waited = m.after;
    EXPECT_EQ(app->Sees("IconBackGround_Img"), m.icon) << m.after;
    EXPECT_EQ(app->Sees("StartBack_Img"), m.sign) << m.after;
    EXPECT_EQ(game->CurStateType(), m.state) << m.after;
  }
  EXPECT_FALSE(app->Sees("StartBackGround_Img"));
  EXPECT_TRUE(app->Sees("Play_Group"));
}

// A media file in place of the camera: the product, turned, in a filmed frame.
TEST_F(ObjectRecognitionTest, TheProductIsFoundInAMediaFile) {
  platform::TestClips clips;
  const std::string picture = *Resources::Locate("Icon/TroviStoreProducts/choco_muffin.jpg");
  clips.Make("shelf.avi", "-loop 1 -framerate 10 -i '" + picture +
                              "' -vf scale=280:280,rotate=0.35:ow=640:oh=480:c=gray -t 3 -c:v mjpeg -q:v 3");
  Provide<platform::ArCamera>(std::make_shared<platform::MediaFileCamera>(clips / "shelf.avi"));
  StartHunt(1);
  WaitForState(State::TRACKING_STATE);
  app->WaitInRealTime([&] { return game->CurStateType() == State::TRACKING_SUCCESS_STATE; }, 10);
  EXPECT_EQ(game->CurStateType(), State::TRACKING_SUCCESS_STATE);
  EXPECT_TRUE(game->Targets().at("choco_muffin").TrackingObject->ActiveSelf());
  // The cloud is sent the filmed frames too, and names the muffin in them.
  const Ref<SceneObject> cloudTarget = SceneObject::Root().Find("CloudImageTarget");
  app->WaitInRealTime(
      [&] {
        const Ref<ImageTrackable> named = cloudTarget->GetComponent<ImageTrackable>();
        return named && named->TrackableName == "choco_muffin";
      },
      10);
  ASSERT_TRUE(cloudTarget->GetComponent<ImageTrackable>());
  EXPECT_EQ(cloudTarget->GetComponent<ImageTrackable>()->TrackableName, "choco_muffin");
  EXPECT_FALSE(SceneObject::FindAnywhere<CloudRecoBehaviour>()->CloudRecoEnabled())
      << "the first result ends the search";
}

TEST_F(ObjectRecognitionTest, AnotherProductIsRefusedAndTheSearchEndsAsATimeOut) {
  Hold("croissant", 0, 0);
  StartHunt(0);
  WaitForState(State::TRACKING_STATE);
  app->Skip(30);
  EXPECT_EQ(game->CurStateType(), State::TRACKING_STATE);
  app->Skip(31);
  WaitForState(State::TRACKING_TIME_OUT_STATE, 1);
  EXPECT_EQ(app->TextOf("Time_Text"), "0");
  app->WaitFor("Exit_Img", 10);
  EXPECT_TRUE(app->Sees("ResultLoseBackGround_Img"));
  EXPECT_EQ(ResultsSent(), 1);
  // The back button has no say after the time-out; the exit leaves without a word more.
  game->BackBtnClick();
  EXPECT_FALSE(FindOpenPopup<UINoticePopUp>());
  app->Tap("Exit_Btn");
  app->WaitUntil([] { return Manager::Instance() == nullptr; });
  EXPECT_EQ(ResultsSent(), 1);
}

// A copy left damaged by an earlier run is made again, and a product the set lacks ends the search at once.
TEST_F(ObjectRecognitionTest, ADamagedCopyIsMadeAgainAndAProductWithoutATargetEndsAsATimeOut) {
  const std::string folder = DataSetCopy::VersionFolder("TroviStoreProducts");
  platform::Files::CreateFolder(folder);
  platform::Files::WriteText(folder + "/TroviStoreProducts.dat", "cut short");
  platform::Files::WriteText(folder + "/TroviStoreProducts.xml", "<DataSet/>");
  server.PatchReply("AI300", R"({"product_list": [{"tk_prd_idx": 9, "st_prd_idx": 9, "st_prd_name": "빵",
      "st_prd_symbol": "TMQ", "st_prd_remainder_token": "5", "st_prd_img_name": "baguette", "st_prd_max_token": "1"}]})");
  StartHunt(0);
  WaitForState(State::START_BUTTON_STATE);
  EXPECT_TRUE(DataSetCopy::IsUsable("TroviStoreProducts"));
  EXPECT_EQ(game->Targets().size(), 3u);
  WaitForState(State::TRACKING_TIME_OUT_STATE, 10);
  app->WaitFor("Exit_Img", 10);
  EXPECT_EQ(ResultsSent(), 1);
}

// A set that the app does not hold: the copy and the load say so, the intro still runs, and the search, with no target
// to arm, ends as a time-out.
TEST_F(ObjectRecognitionTest, ADataSetTheAppLacksIsLoggedAndTheIntroStillLeadsToATimeOut) {
  StartHunt(0);
  WaitForState(State::START_BUTTON_STATE);
  game->ExitClick();
  app->WaitUntil([] { return Manager::Instance() == nullptr && Scenes::CurrentName() == "MainScene"; });
  ASSERT_EQ(ResultsSent(), 0);

  const LogWatch log;
  Manager::Statics().DataSetName = "MissingProducts";
  game = nullptr;
  SceneController::GetInstance()->ChangeScene(SCENE_GENRE::ObjectRecognitionScene);
  app->WaitUntil([&] { return (game = Manager::Instance()) != nullptr; });
  WaitForState(State::START_BUTTON_STATE);
  EXPECT_TRUE(game->LoadDataSet);
  EXPECT_TRUE(game->Targets().empty());
  EXPECT_TRUE(log.Logged("the app holds no MissingProducts.dat"));
  EXPECT_TRUE(log.Logged("the app holds no MissingProducts.xml"));
  EXPECT_TRUE(log.Logged("the data set MissingProducts did not load"));
  WaitForState(State::TRACKING_TIME_OUT_STATE, 10);
  app->WaitFor("Exit_Img", 10);
  EXPECT_TRUE(app->Sees("ResultLoseBackGround_Img"));
  EXPECT_EQ(ResultsSent(), 1);
}

// The working copy over three runs: the first copies the set; the next, of the same version, copies nothing; after an
// update the older version's copy goes and the set is copied again.
TEST_F(ObjectRecognitionTest, TheDataSetIsCopiedOncePerAppVersion) {
  const std::string name(StoreDataSet::NAME);
  const std::string folder = DataSetCopy::VersionFolder(name);
  const std::string older = DataSetCopy::DataSetFolder(name) + "/0.0.1";
  // The hand-off outlives the scene, so a run after the first opens the scene again with the same product.
  const auto hunt = [&] {
    if (!game) {
      StartHunt(0);
    } else {
      game->ExitClick();
      app->WaitUntil([] { return Manager::Instance() == nullptr && Scenes::CurrentName() == "MainScene"; });
      SceneController::GetInstance()->ChangeScene(SCENE_GENRE::ObjectRecognitionScene);
      app->WaitUntil([&] { return (game = Manager::Instance()) != nullptr; });
    }
    WaitForState(State::START_BUTTON_STATE);
    EXPECT_EQ(game->Targets().size(), 3u);
  };
  ASSERT_FALSE(platform::Files::FolderExists(DataSetCopy::DataSetFolder(name)));
  hunt();
  ASSERT_TRUE(DataSetCopy::IsUsable(name));

  platform::Files::WriteText(folder + "/kept", "");
  const auto copied = std::filesystem::last_write_time(folder + "/" + name + ".dat");
  hunt();
  EXPECT_TRUE(platform::Files::Exists(folder + "/kept"));
  EXPECT_EQ(std::filesystem::last_write_time(folder + "/" + name + ".dat"), copied);

  platform::Files::Remove(folder);
  platform::Files::CreateFolder(older);
  platform::Files::WriteText(older + "/" + name + ".xml", "<DataSet/>");
  hunt();
  EXPECT_FALSE(platform::Files::FolderExists(older));
  EXPECT_TRUE(DataSetCopy::IsUsable(name));
}

// Leaving during the intro reports a failed mining, and the accepted report leads to the main scene.
TEST_F(ObjectRecognitionTest, TheBackButtonDuringTheIntroReportsZeroAndLeavesOnTheReply) {
  StartHunt(0);
  WaitForState(State::START_BUTTON_STATE);
  app->Tap("Back_Btn");
  app->Tap(UINoticePopUp::YES);
  app->WaitUntil([] { return Manager::Instance() == nullptr && Scenes::CurrentName() == "MainScene"; });
  EXPECT_EQ(ResultsSent(), 1);
  const Json sent = server.LastRequest("AI322").entry["deciphered"]["data"];
  EXPECT_EQ(sent["mining_session_id"].AsString(), Manager::Statics().MiningSessionID);
  EXPECT_EQ(sent["image_pass_result"].AsInt(), 0);
}

// Leaving during the intro reports a failed mining and waits for its answer; a refused report keeps the scene.
TEST_F(ObjectRecognitionTest, TheBackButtonReportsZeroOnceAcceptedAndAnEndedSearchClosesItsQuestion) {
  StartHunt(0);
  WaitForState(State::START_BUTTON_STATE);
  server.Refuse("AI322", "error", "잠시 후 다시 시도해 주세요.");
  app->Tap("Back_Btn");
  app->Tap(UINoticePopUp::YES);
  Confirm("잠시 후 다시 시도해 주세요.");
  EXPECT_TRUE(Manager::Instance());
  EXPECT_FALSE(game->ResultSent());

  // The question is still open as the search ends: the ending closes it.
  WaitForState(State::TRACKING_STATE);
  app->Tap("Back_Btn");
  app->WaitFor("UINoticePopUp");
  game->ChangeState(State::TRACKING_TIME_OUT_STATE);
  app->Step();
  EXPECT_FALSE(FindOpenPopup<UINoticePopUp>());
  app->WaitFor("Exit_Img", 10);
  EXPECT_EQ(ResultsSent(), 2);
}

TEST_F(ObjectRecognitionTest, CloudErrorsShowTheirTablesWordsAndAnUnknownCodeKeepsTheLastError) {
  StartHunt(0);
  const Ref<TroviCloudErrorHandler> handler = game->Object()->AddComponent<TroviCloudErrorHandler>();
  while (Time::FrameCount() < 1200) app->Step();
  const int64_t frame = Time::FrameCount();
  handler->OnUpdateError(-5);
  EXPECT_EQ(handler->ErrorTitle(), "Bad Frame Quality");
  EXPECT_THAT(handler->ErrorMsg(), testing::StartsWith("<color=red>UPDATE ERROR BAD FRAME QUALITY</color>\n\n"));
  EXPECT_THAT(handler->ErrorMsg(), testing::EndsWith("Frame: " + std::to_string(frame)));
  ExpectCloudError("Bad Frame Quality", "UPDATE ERROR BAD FRAME QUALITY");
  const std::string badFrame = handler->ErrorMsg();

  // A code that no table knows keeps the last title, and its own name goes before the last decorated message.
  handler->OnUpdateError(1);
  EXPECT_EQ(handler->ErrorTitle(), "Bad Frame Quality");
  EXPECT_EQ(handler->ErrorMsg(), "<color=red>UPDATE NO REQUEST</color>\n\n" + badFrame);
  ExpectCloudError("Bad Frame Quality", "UPDATE NO REQUEST", "Error Event Received on Frame: " + std::to_string(frame));

  handler->OnInitError(-1);
  EXPECT_EQ(handler->ErrorTitle(), "Network Unavailable");
  EXPECT_EQ(
      handler->ErrorMsg(),
      "<color=red>INIT ERROR NO NETWORK CONNECTION</color>\n\nPlease check your Internet connection and try again.");
}

// The service as it refuses: each refusal shows its table's title once; those that will not pass by themselves end the
// search, the others are tried again.
TEST_F(ObjectRecognitionTest, EachRefusalOfTheCloudRecognitionShowsItsError) {
  const Ref<CloudRecoBehaviour> cloud = StartCloudSearch();
  ASSERT_TRUE(cloud);
  EXPECT_FALSE(SceneObject::Root().Find("CloudImageTarget")->GetComponent<ImageTrackable>()) << "nothing is held up";
  // The first is answered already, since a frame goes out only after the one before it came back.
  const SeenRequest sent = server.Requests("/cloud/recognize").front();
  EXPECT_EQ(sent.entry["status"].AsInt(), 200);
  EXPECT_EQ(sent.entry["parts"][sent.entry["parts"].Size() - 1]["content_type"].AsString(), "image/jpeg");

  struct Case {
    const char* patch;
    const char* undo;
    const char* title;
    const char* words;
    const char* message;
    bool ends;
  };
  const Case cases[] = {
      {R"({"cloud_recognition": {"access_key": "rotated"}})", R"({"cloud_recognition": null})", "Authorization Error",
       "UPDATE ERROR AUTHORIZATION FAILED", "access keys are incorrect or have expired", true},
      {R"({"cloud_recognition": {"suspended": true}})", R"({"cloud_recognition": null})", "Authorization Error",
       "UPDATE ERROR PROJECT SUSPENDED", "has been suspended", true},
      {R"({"content": {"rules": {"cloud_sdk_version": 2}}})", R"({"content": {"rules": {"cloud_sdk_version": 1}}})",
       "Unsupported Version", "UPDATE ERROR UPDATE SDK", "unsupported version of Trovi AR Camera.", true},
      {R"({"cloud_recognition": {"down": true}})", R"({"cloud_recognition": null})", "Service Unavailable",
       "UPDATE ERROR SERVICE NOT AVAILABLE", "please try again later", false},
  };
  for (const Case& c : cases) {
    server.PatchState(c.patch);
    ExpectCloudError(c.title, c.words, c.message);
    EXPECT_EQ(cloud->CloudRecoEnabled(), !c.ends) << c.words;
    if (c.ends) {
      // Switched on again before anything changed, the search meets the same refusal and says so again.
      cloud->SetCloudRecoEnabled(true);
      ExpectCloudError(c.title, c.words, c.message);
    }
    server.PatchState(c.undo);
    cloud->SetCloudRecoEnabled(true);
  }
}

// Apart from the refusals above, so that neither half runs for minutes on a busy machine: each frame waits for the
// search's requests in real time.
TEST_F(ObjectRecognitionTest, AWrongClockABadFrameATimeOutAndNoNetworkEachShowTheirError) {
  const Ref<CloudRecoBehaviour> cloud = StartCloudSearch();
  ASSERT_TRUE(cloud);
  server.AdvanceClock(3600);
  ExpectCloudError("Clock Sync Error", "UPDATE ERROR TIMESTAMP OUT OF RANGE");
  server.AdvanceClock(-3600);
  cloud->SetCloudRecoEnabled(true);

  server.Reply("/cloud/recognize", R"({"result": "bad_frame_quality"})", 3);
  app->WaitForText("UPDATE ERROR BAD FRAME QUALITY", 20);
  EXPECT_TRUE(app->SeesText("Error Event Received on Frame: "));
  int bad = 0;
  for (const SeenRequest& request : server.Requests("/cloud/recognize"))
    bad += request.entry["fault"].AsString() == "reply";
  EXPECT_EQ(bad, 3) << "one bad frame or two are no news";
  app->Tap(UINoticePopUp::CONFIRM);

  ShortenTimeOuts(1);
  server.Delay("/cloud/recognize", 3000);
  ExpectCloudError("Request Timeout", "UPDATE ERROR REQUEST TIMEOUT");

  server.Stop();
  ExpectCloudError("Network Unavailable", "UPDATE ERROR NO NETWORK CONNECTION");
  EXPECT_TRUE(cloud->CloudRecoEnabled()) << "the network may come back";
}

TEST_F(ObjectRecognitionTest, AServiceThatCannotStartSaysSoAndNoFrameIsSent) {
  server.Fault("/cloud/init", "status", 1, Json::Object({{"status", 503}}));
  StartHunt(0);
  ExpectCloudError("Service Unavailable", "INIT ERROR SERVICE NOT AVAILABLE",
                   "Failed to initialize app because the service is not available.");
  WaitForState(State::TRACKING_STATE);
  app->Wait(3);
  EXPECT_EQ(server.Count("/cloud/recognize"), 0);
  EXPECT_FALSE(SceneObject::FindAnywhere<CloudRecoBehaviour>()->CloudRecoInitialized());
}

}  // namespace
}  // namespace Trovi
