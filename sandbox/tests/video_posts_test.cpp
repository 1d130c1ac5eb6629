/*
 * Checks the sound tracks offered for videos and the upload of a clip: how it is listed, served,
 * kept over a restart, hidden when secret and refused when a part is wrong. Upload builds the
 * request with its fields already parsed, and the fixture's own Send hands it to the server, while
 * the inherited Send and Post carry the ordinary commands. The state lists the newest video first,
 * so a fresh upload is read at index 0.
 */
#include "base/text.h"
#include "pictures/easel.h"
#include "tests/fixture.h"

namespace sandbox {
namespace {

constexpr int64_t kPostTag = 3;  // 몬스터, in data/hashtags.json

// The server checks only the signature of a thumbnail.
std::string PngBytes() { return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + "thumbnail"; }
// A real clip from the build's output, so the clips must have been generated before these tests
// run.
std::string ClipBytes() { return ReadFile(BuildFolder() + "/sandbox/clips/clip01.mp4").value(); }

class VideoPosts : public SandboxTest {
 protected:
  // The upload as the video maker sends it, with one field replaced or left out.
  Request Upload(const std::map<std::string, std::string>& changes = {}, const std::string& leftOut = "") {
    // The session and the device are read at the time of the call, so an upload goes out as
    // whoever is logged in then.
    Request request{"POST", "/api/qv_api.php", {{"Cookie", "PHPSESSID=" + session}, {"DeviceID", device}}, {}};
    // Set by hand, because the fields are filled in directly and no multipart body is written or
    // parsed.
    request.multipart = true;
    std::vector<Field> fields = {{"api_code", "AI699"},
                                 {"return_type", "json"},
                                 {"video_file", clip, "fileUpload.mp4", "video/mp4"},
                                 {"thumb_file", thumbnail, "thumbnailUpload.png", "image/png"},
                                 {"video_filename", "0302202663907408000000000.mp4"},
                                 {"thumb_filename", "0302202663907408000000000.png"},
                                 {"snapshot_filename", "0302202663907408000000000.png"},
                                 {"lng", "126.97798000"},
                                 {"lat", "37.56647000"},
                                 {"secret_flag", "N"},
                                 {"comment_flag", "Y"},
                                 {"display_flag", "Y"},
                                 {"memo", " 오늘의 산책 #몬스터 #산책"},
                                 {"mentions", "[]"},
                                 {"stickers", "[]"},
                                 {"width", "720"},
                                 {"height", "1280"},
                                 {"sound_id", "12"}};
    for (Field& field : fields) {
      // Replaces the value alone. The file name and the declared type stay, so HTML sent as
      // video_file still claims to be video/mp4 and has to be refused for its bytes. A key that
      // matches no field changes nothing.
      if (changes.contains(field.key)) field.value = changes.at(field.key);
      if (field.key != leftOut) request.fields.push_back(field);
    }
    return request;
  }

  // A Send declared here hides the inherited ones of that name, so the using line below brings
  // them back.
  Json Send(const Request& request) { return Json::parse(server->Handle(request).body); }
  using SandboxTest::Send;

  const std::string clip = ClipBytes();
  // PngBytes passes the length 16 because its literal holds zero bytes; converted as a plain C
  // string it would stop after the eight bytes of the signature.
  const std::string thumbnail = PngBytes();
};

TEST_F(VideoPosts, TheTrackListNamesEachTrackWithItsMp3AndAlbumPicture) {
  const Easel easel;
  const Json reply = Send("AI743");
  ASSERT_EQ(reply.at("result"), "ok");
  const Json& sounds = reply.at("sounds");
  ASSERT_EQ(sounds.size(), 5u);
  std::set<std::string> titles;
  for (const Json& sound : sounds) {
    titles.insert(sound.at("title"));
    EXPECT_FALSE(sound.at("singer_name").get<std::string>().empty());
    EXPECT_FALSE(sound.at("album_name").get<std::string>().empty());
    // The list gives whole addresses but Get takes a path, so the host is cut off. It is 21
    // characters long, the number used for the album picture below.
    const std::string mp3 =
        sound.at("source_url").get<std::string>().substr(std::string("http://127.0.0.1:8720").size());
    const Response track = Get(mp3);
    EXPECT_EQ(track.status, 200) << mp3;
    EXPECT_EQ(track.content_type, "audio/mpeg");
    EXPECT_GT(track.body.size(), 20000u) << mp3;
    // An MP3 file starts with an ID3 tag or straight with a frame, whose first byte is 0xFF. The
    // cast is needed because a signed char would hold that byte as -1 and never equal 0xFF.
    EXPECT_TRUE(track.body.starts_with("ID3") || static_cast<unsigned char>(track.body[0]) == 0xFF) << mp3;
    const std::string album = sound.at("album_image_url").get<std::string>().substr(21);
    EXPECT_TRUE(Get(album).body.starts_with("\x89PNG")) << album;
  }
  // Titles gathered in a set still number five, so no track is listed twice.
  EXPECT_EQ(titles.size(), 5u);
  // A path that climbs out of the sounds folder must not reach the state file.
  EXPECT_EQ(Get("/sounds/../state.json").status, 404);
  EXPECT_EQ(Get("/sounds/nothing.mp3").status, 404);
}

// The upload is kept and listed at once: first on my page, in the public list and under its tag, with the chosen
// track as its sound, and its clip and thumbnail are served as they came.
TEST_F(VideoPosts, AnUploadIsListedAtOnceWithItsClipThumbnailTagAndSound) {
  const Json reply = Send(Upload());
  ASSERT_EQ(reply.at("result"), "ok") << reply;
  const int64_t idx = reply.at("video_idx");

  const Json mine = SandboxTest::Send("AI276", {{"limit", "5"}, {"last_regdate", ""}, {"last_idx", "0"}});
  const Json& first = mine.at("videos").at(0);
  EXPECT_EQ(first.at("idx"), idx);
  // The memo comes back as it was sent, with its leading space.
  EXPECT_EQ(first.at("memo"), " 오늘의 산책 #몬스터 #산책");
  EXPECT_EQ(first.at("sound").at("title"), "도시의 불빛");
  // The upload sends its flags as Y and N, while the lists answer with the words "true" and
  // "false".
  EXPECT_EQ(first.at("comment_flag"), "true");
  EXPECT_EQ(first.at("secret_flag"), "false");
  const Json tagged = SandboxTest::Send(
      "AI735", {{"tag_id", std::to_string(kPostTag)}, {"limit", "3"}, {"last_regdate", ""}, {"last_idx", "0"}});
  // The tag was not sent as a field: it comes from the #몬스터 in the memo.
  EXPECT_EQ(tagged.at("videos").at(0).at("idx"), idx);

  const Response video = Get("/contents/live/" + first.at("video_url").get<std::string>());
  EXPECT_EQ(video.status, 200);
  EXPECT_EQ(video.body, clip);
  const Response thumb = Get(first.at("thumb_url").get<std::string>());
  EXPECT_EQ(thumb.content_type, "image/png");
  EXPECT_EQ(thumb.body, thumbnail);

  // A restart keeps it.
  server.reset();
  // The old server is let go before a new one starts, so the clip fetched next cannot come from
  // the first one's memory.
  Start();
  EXPECT_EQ(Get("/contents/live/" + first.at("video_url").get<std::string>()).body, clip);
}

TEST_F(VideoPosts, ASecretUploadWithNoSoundIsTheUploadersOnly) {
  // A sound_id of -1 means no sound and is accepted, unlike the unknown 99 in the last test. The
  // memo's tag is not a known one, so the video is stored with tag 0 and not refused.
  const int64_t idx = Send(Upload({{"secret_flag", "Y"}, {"sound_id", "-1"}, {"memo", "#없는태그"}})).at("video_idx");
  const Json mine = SandboxTest::Send("AI701", {{"idx", std::to_string(idx)}});
  EXPECT_EQ(mine.at("result"), "ok");
  EXPECT_EQ(Read("state").at("videos").at(0).at("tag_id"), 0);
  EXPECT_EQ(Read("state").at("videos").at(0).at("secret"), true);
}

// The player fetches a clip by its address alone, so an upload's name cannot be counted up to or guessed, and no list,
// detail or search hands a secret one's to another member; a public upload plays for anyone, as the built clips do.
TEST_F(VideoPosts, AnUploadsAddressCannotBeGuessedAndASecretOneReachesNoOtherMember) {
  const std::string open = std::to_string(Send(Upload()).at("video_idx").get<int64_t>());
  const std::string secret = std::to_string(Send(Upload({{"secret_flag", "Y"}})).at("video_idx").get<int64_t>());
  const Json videos = Read("state").at("videos");
  // The secret video was uploaded second and the newest comes first, so it is at 0 and the public
  // one at 1.
  const std::string secret_clip = videos.at(0).at("clip"), open_clip = videos.at(1).at("clip");
  EXPECT_NE(secret_clip, open_clip);
  for (const std::string& clip : {secret_clip, open_clip}) {
    EXPECT_GE(clip.size(), std::string("upload").size() + 16) << clip;  // at least 64 random bits in hex
    EXPECT_EQ(Get("/contents/live/videos/" + clip + ".mp4").body, ClipBytes()) << clip;
  }
  for (const std::string& idx : {open, secret}) {
    // The upload's number is known to whoever sees a list, so a name made from it must lead
    // nowhere, for the clip and for its picture.
    EXPECT_EQ(Get("/contents/live/videos/upload" + idx + ".mp4").status, 404) << idx;
    EXPECT_EQ(Get("/clips/upload" + idx + ".jpg").status, 404) << idx;
  }
  // The file really is on the disk, so the 404 comes from the server turning down such a name and
  // not from a missing file.
  WriteFile(folder + "/clips/upload7.mp4", ClipBytes());  // as an older server named its uploads
  EXPECT_EQ(Get("/contents/live/videos/upload7.mp4").status, 404);

  Control("member", {{"id", "other@trovi.example"}, {"password", "other1234!"}});
  device = "other phone";
  LogIn("other@trovi.example", "other1234!");
  // Done before the lists are asked for, so that those of followed members have the player's
  // uploads to choose from.
  ASSERT_EQ(SandboxTest::Result("AI714", {{"mb_no", "1"}}), "ok");
  const Form dated = {{"limit", "50"}, {"last_regdate", ""}, {"last_idx", "0"}};
  // insert leaves a key that is already there as it is, so the additions must be new keys, as they
  // are below.
  const auto with = [](Form form, const Form& more) {
    form.insert(more.begin(), more.end());
    return form;
  };
  // Some commands appear twice because they answer two forms, one with a dated cursor and one with
  // limits alone, and either could give the secret clip away.
  const std::vector<std::pair<std::string, Form>> asked = {
      {"AI402", {{"sort_type", "RAND"}, {"end_cursor", ""}}},
      {"AI405", {{"mb_No", "1"}, {"end_cursor", ""}, {"limit", "50"}}},
      {"AI407", {{"mb_No", "1"}, {"end_cursor", ""}, {"limit", "50"}}},
      {"AI723", dated},
      {"AI723", {{"recently_limit", "50"}, {"random_limit", "50"}, {"favorite_limit", "50"}}},
      {"AI732", dated},
      {"AI735", with(dated, {{"tag_id", std::to_string(kPostTag)}})},
      {"AI740", with(dated, {{"mb_no", "1"}})},
      {"AI740", {{"mb_no", "1"}, {"limit", "50"}}},
      {"AI742", {{"tag_id", std::to_string(kPostTag)}, {"limit", "50"}}},
      {"AI759", {{"limit", "50"}}},
      {"AI762", {{"data_type", "latest"}, {"page", "1"}, {"limit", "50"}}},
      {"AI762", {{"data_type", "follow"}, {"page", "1"}, {"limit", "50"}}},
      {"AI764", {{"data_type", "user"}, {"mb_no", "1"}, {"page", "1"}, {"limit", "50"}}},
      {"AI765", {{"tag_id", std::to_string(kPostTag)}, {"page", "1"}, {"limit", "50"}}},
      {"AI702", {{"keyword", "몬스터"}}},
      {"AI703", {{"keyword", "산책"}, {"limit", "50"}, {"last_mb_no", "0"}}},
      {"AI726", {{"mb_no", "1"}}}};
  // Guards against an empty success: if no list showed the player's uploads at all, the secret
  // one's absence would prove nothing.
  bool open_seen = false;
  for (const auto& [code, form] : asked) {
    const std::string reply = Post(code, form).body;
    EXPECT_EQ(Json::parse(reply).at("result"), "ok") << code << " " << reply;
    // The raw reply is searched, so the name is caught in whatever field it turns up.
    EXPECT_EQ(reply.find(secret_clip), std::string::npos) << code << " " << Dump(form);
    open_seen = open_seen || reply.find(open_clip) != std::string::npos;
  }
  EXPECT_TRUE(open_seen);
  // Knowing the secret video's number does not help either.
  EXPECT_EQ(SandboxTest::Result("AI701", {{"idx", secret}}), "error");
  EXPECT_EQ(SandboxTest::Result("AI701", {{"idx", open}}), "ok");
}

TEST_F(VideoPosts, RefusesAnUploadThatIsNotWhatTheMakerSends) {
  struct Case {
    std::map<std::string, std::string> changes;
    std::string leftOut;
  };
  // Each case spoils one part of an otherwise good upload: bytes without the right signature, a
  // sound that does not exist, a flag that is neither Y nor N, a width of zero, or a field left
  // out.
  const std::vector<Case> cases = {
      {{{"video_file", "<html>not a video</html>"}}, ""},
      {{{"thumb_file", "GIF89a"}}, ""},
      {{{"sound_id", "99"}}, ""},
      {{{"secret_flag", "true"}}, ""},
      {{{"width", "0"}}, ""},
      {{}, "thumb_file"},
      {{}, "memo"},
      {{}, "sound_id"},
  };
  SandboxTest::Send("AI701", {{"idx", "46"}});  // the state's videos exist from the first use
  const size_t before = Read("state").at("videos").size();
  for (const Case& test : cases) {
    const Json reply = Send(Upload(test.changes, test.leftOut));
    EXPECT_NE(reply.at("result"), "ok") << test.leftOut << " " << Dump(test.changes);
  }
  // A refusal must come before anything is recorded, so the number of videos stays the same.
  EXPECT_EQ(Read("state").at("videos").size(), before);
}

}  // namespace
}  // namespace sandbox
