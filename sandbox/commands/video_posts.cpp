// What the video maker sends: the list of background tracks, each track's MP3, and the upload of a finished video,
// which is listed at once in the feed, on the uploader's page and under its hashtag.

#include "base/cipher.h"
#include "base/files.h"
#include "base/text.h"
#include "commands/families.h"
#include "world/hashtags.h"
#include "world/sounds.h"
#include "world/videos.h"

namespace sandbox {
namespace {

// The folder of the data folder where uploaded clips are kept, served like the built ones.
constexpr const char* kUploadedClips = "/clips/";

// The source_url built here points under the address that ServeTrack answers, so the app lists the
// tracks first and then fetches an MP3 by its link.
Json GetVideoSoundList(Call& call) {
  Json rows = Json::array();
  for (const Json& sound : Sounds(call.world)) {
    rows.push_back({{"id", sound.at("id")},
                    {"title", sound.at("title")},
                    {"source_url", call.world.Url(SoundPath(sound))},
                    {"album_name", sound.at("album_name")},
                    {"album_image_url", call.world.Url(AlbumPicturePath(sound))},
                    {"singer_name", sound.at("singer_name")}});
  }
  return {{"sounds", rows}};
}

// The requested name is compared with the known tracks before it becomes part of a path, so a name
// that matches none of them opens no file. A listed track whose MP3 can't be read ends in NotFound
// as well.
Response ServeTrack(Call& call, const std::string& name) {
  for (const Json& sound : Sounds(call.world)) {
    if (name != sound.at("file").get<std::string>() + ".mp3") continue;
    std::optional<std::string> bytes = ReadFile(call.world.Setup().clip_folder + "/sounds/" + name);
    if (bytes) return ServeBytes(call.request, std::move(*bytes), "audio/mpeg");
  }
  return NotFound();
}

// Gives a reference into the request's own part, not a copy, so the result must not outlive the
// call. A wrong file name and wrong leading bytes get the same refusal.
const std::string& UploadedFile(Call& call, std::string_view key, std::string_view file_name,
                                bool (*looks_right)(const std::string&)) {
  const Field& part = call.File(key);
  if (part.file_name != file_name || !looks_right(part.value)) {
    throw Refusal{"error", "업로드한 파일을 확인해 주세요."};
  }
  return part.value;
}

// The size test comes first because compare throws when its start lies past the end of the string.
// The four letters are expected at bytes 4 to 7, after the box's length.
bool LooksLikeMp4(const std::string& bytes) { return bytes.size() > 12 && bytes.compare(4, 4, "ftyp") == 0; }
bool LooksLikePng(const std::string& bytes) { return bytes.starts_with("\x89PNG\r\n"); }

bool UploadFlag(Call& call, std::string_view key) {
  const std::string& flag = call.Text(key);
  if (flag != "Y" && flag != "N") throw Refusal{"bad_request", std::string(key) + " 값을 확인해 주세요."};
  return flag == "Y";
}

// The first "#tag" of the memo that names a known hashtag, or null.
const Json* MemoHashtag(World& world, const std::string& memo) {
  // Each pass resumes at the next '#', so an unknown tag doesn't end the search. In "hi #a#b" the
  // first mark is 3 and the name ends at 5, giving "a"; if that is unknown, the mark at 5 gives
  // "b".
  for (size_t mark = memo.find('#'); mark != std::string::npos; mark = memo.find('#', mark + 1)) {
    const size_t end = memo.find_first_of(" \t\r\n#", mark + 1);
    const std::string name = memo.substr(mark + 1, end == std::string::npos ? std::string::npos : end - mark - 1);
    if (const Json* tag = FindBy(Hashtags(world), "name", name)) return tag;
  }
  return nullptr;
}

// One above the highest number now listed, so 1 when there are no videos. Deleting the newest
// video frees its number for the next upload, which is why a deletion must also clear that number
// from the members' likes.
int64_t NextVideoNumber(World& world) {
  int64_t highest = 0;
  for (const Json& video : Videos(world)) highest = std::max<int64_t>(highest, video.at("idx"));
  return highest + 1;
}

Json UploadVideo(Call& call) {
  const std::string& clip = UploadedFile(call, "video_file", "fileUpload.mp4", LooksLikeMp4);
  const std::string& thumbnail = UploadedFile(call, "thumb_file", "thumbnailUpload.png", LooksLikePng);
  for (const char* key : {"video_filename", "thumb_filename", "snapshot_filename", "mentions", "stickers"})
    call.Text(key);
  const int64_t sound = call.Integer("sound_id");
  // -1 means that no track was chosen and is let through without a lookup; any other number must
  // belong to a known track.
  if (sound != -1 && !FindSound(call.world, sound)) throw Refusal{"error", "없는 사운드입니다."};
  if (call.Integer("width") <= 0 || call.Integer("height") <= 0) throw Refusal{"error", "영상 크기를 확인해 주세요."};

  Json& member = call.Member();
  const int64_t idx = NextVideoNumber(call.world);
  // The player fetches a clip by its address alone, so the address is what keeps a secret video secret.
  const std::string name = "upload" + RandomHex(16);
  const std::string folder = call.world.Setup().data_folder + kUploadedClips;
  WriteFile(folder + name + ".mp4", clip);
  WriteFile(folder + name + ".jpg", thumbnail);  // served with its own type, image/png

  const std::string& memo = call.Text("memo");
  const Json* tag = MemoHashtag(call.world, memo);
  Json video = {{"idx", idx},
                {"mb_no", member.at("no")},
                {"memo", memo},
                {"tag", tag ? tag->at("name") : Json("")},
                {"tag_id", tag ? tag->at("id") : Json(0)},
                {"clip", name},
                {"posted_at", call.world.Now()},
                {"like_cnt", 0},
                {"share_cnt", 0},
                {"view_cnt", 0},
                {"lat", call.Real("lat")},
                {"lng", call.Real("lng")},
                {"secret", UploadFlag(call, "secret_flag")},
                {"comments_allowed", UploadFlag(call, "comment_flag")},
                {"displayed", UploadFlag(call, "display_flag")},
                {"sound_id", sound},
                {"width", call.Integer("width")},
                {"height", call.Integer("height")},
                {"comments", Json::array()}};
  Json& videos = Videos(call.world);
  // The front insertion keeps the stored list newest first. Inserting into the array can move its
  // elements, so no reference to another video may be held across this line.
  videos.insert(videos.begin(), std::move(video));
  return {{"video_idx", idx}};
}

}  // namespace

void AddVideoPostCommands(Routes& routes) {
  routes.ForMembers(699, UploadVideo);
  routes.ForMembers(743, GetVideoSoundList);
  routes.AddAddress("/sounds/", ServeTrack);
}

}  // namespace sandbox
